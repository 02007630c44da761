/*
 * Times building and destroying the quest tree, and changing a statistic in a running city. The
 * two groups are separate because the first needs no game started, while the second plays up to
 * the city before it touches the statistics.
 */
#include "bench/Bench.h"

#include "engine/scene/Template.h"
#include "game/content/GameContent.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/tree/DependencyTree.h"
#include "support/Playing.h"

namespace {

using Engine::DependencyTree::DependencyTree;

/// The tree is built from its description whenever the city loads.
void MeasureBuilding(Support::HeadlessEngine& engine) {
    // Read once, outside the timings, so that they cover the tree and not the file.
    const std::string xml = Content::ReadBaked("quests.xml");
    Bench::Report("quests.build_tree",
                  Bench::Timings(20,
                                 [&] {
                                     Engine::Object& tree = Engine::Build(
                                         "Tree", nullptr, [&](Engine::Object& o) { o.Add<DependencyTree>(xml); });
                                     tree.Destroy();
                                     engine.Step();
                                 })
                      .Median(),
                  "ms");
}

/// Every condition hears every change of the statistics, and those that watch it check it.
void MeasureChanges(Support::HeadlessEngine& engine) {
    Support::Playing::StartToCity(engine);
    KVBGameStats& stats = *KVBGameStats::Instance();
    // Counting on through both runs gives every SetValue a new number: setting the same one again
    // would be no change to measure.
    int value = 0;
    Bench::Report("quests.unwatched_change",
                  Bench::Timings(1000, [&] { stats.SetValue("Unwatched", ++value); }).Median() * 1000, "us");
    Bench::Report("quests.watched_change",
                  Bench::Timings(1000, [&] { stats.SetValue("TimesCollected", ++value); }).Median() * 1000, "us");
}

const Bench::Group building("quest_tree", MeasureBuilding);
const Bench::Group changes("quests", MeasureChanges);

} // namespace
