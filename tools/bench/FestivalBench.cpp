#include "bench/Bench.h"

#include "game/festival/activities/FestivalActivityFactory.h"
#include "game/festival/core/FestivalDirector.h"
#include "game/festival/requirements/FestivalPhaseTransitionRequirementFactory.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace KVBFestivalSystem;

/// The balance file is read, ten years of festivals and their plans, whenever the game scene loads.
void MeasureLoading(Support::HeadlessEngine& /*engine*/) {
    Bench::Report("festivals.read_balance_file", Bench::Timings(20, [] { Properties properties; }).Median(), "ms");
}

/// The director's tick, once a second, during the first festival and between two of them.
void MeasureTicks(Support::HeadlessEngine& engine) {
    Properties properties;
    FestivalDirector director(properties, FestivalActivityFactory::Instance(),
                              FestivalPhaseTransitionRequirementFactory::Instance(), [] { return true; });
    engine.clocks.utcNow = DateTime(2026, 12, 8, 12, 0, 0, DateTimeKind::Utc);
    director.ProgressFestival();
    Bench::Report("festivals.tick_in_festival",
                  Bench::Timings(1000, [&] { director.ProgressFestival(); }).Median() * 1000, "us");
    FestivalDirector idle(properties, FestivalActivityFactory::Instance(),
                          FestivalPhaseTransitionRequirementFactory::Instance(), [] { return true; });
    engine.clocks.utcNow = DateTime(2036, 11, 30, 12, 0, 0, DateTimeKind::Utc);
    Bench::Report("festivals.tick_between", Bench::Timings(1000, [&] { idle.ProgressFestival(); }).Median() * 1000,
                  "us");
}

const Bench::Group loading("festival_file", MeasureLoading);
const Bench::Group ticks("festivals", MeasureTicks);

} // namespace
