/*
 * Checks conditions that compare a game statistic with a target, over its whole value and over its
 * gain since the day began. The tests write one statistic through Set and hang a condition on the
 * live tree with Watch, which binds it to the same key. A condition reads the value on being
 * attached and again when it changes, so the order of Set and Watch decides which check a test
 * sees. Tests that go through a table of cases Drop each condition before the next Set, because
 * all cases share the key.
 */
#include "../../interface/CityTest.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/tree/DependencyTree.h"

namespace {

using Engine::DependencyTree::Dependency;
using Engine::DependencyTree::DependencyTree;
using Engine::DependencyTree::Properties;
using TALMOEngine::Currencies;

/// Conditions on a value of the statistics that only these tests write.
class Conditions : public CityTest {
protected:
    static constexpr std::string_view Key = "Probe";

    /// Attached to the started tree, so that it looks at the value at once.
    static Dependency& Watch(Properties properties, std::string_view kind = "GameStatsDependency") {
        DependencyTree& tree = *DependencyTree::Instance();
        properties.Set("key", std::string(Key));
        Dependency* node = nullptr;
        // Nodes can be created and attached only within a mutation. The counter gives each probe a
        // fresh identifier, as the tree refuses one that it already holds.
        tree.Mutate([&] {
            node = &tree.Root().AddChild(tree.CreateDependency(fmt::format("probe_{}", ++probes), std::move(properties),
                                                               fmt::format("Engine.DependencyTree.{}", kind)));
        });
        return *node;
    }
    /// So that it hears no more of the value.
    static void Drop(const Dependency& node) {
        DependencyTree& tree = *DependencyTree::Instance();
        tree.Mutate([&] { tree.Root().RemoveChild(&node); });
    }
    static void Set(Save::Value value) { KVBGameStats::Instance()->SetValue(Key, std::move(value)); }

    static inline int probes = 0;
};

TEST_F(Conditions, CompareEachKindOfValueWithTheTarget) {
    struct Case {
        Save::Value value;
        Properties target;
        bool holds;
        int progress;
    };
    // An exact target outranks a minimum: 5 meets "eq" 5 despite "min" 10. Limits are compared
    // with the full value, while progress is cut to an int: 5,000,000,000 passes 4,000,000,000 but
    // shows 5,000,000,000 - 4,294,967,296 = 705,032,704, and -2.5 shows -2. A currency that the
    // purse lacks counts as 0.
    const Case cases[]{
        {7, {{"min", "10"}}, false, 7},
        {10, {{"min", "10"}}, true, 10},
        {5, {{"eq", "5"}, {"min", "10"}}, true, 5},
        {6, {{"eq", "5"}}, false, 6},
        {0, {{"min", "0"}, {"max", "0"}}, true, 0},
        {1, {{"min", "0"}, {"max", "0"}}, false, 1},
        // The greatest value stands for none.
        {3, {{"eq", "2147483647"}, {"min", "1"}}, true, 3},
        {std::int64_t{5'000'000'000}, {{"min", "4000000000"}}, true, 705'032'704},
        {2.5f, {{"min", "2"}}, true, 2},
        {-2.5, {{"max", "-3"}}, false, -2},
        {1.5_m, {{"max", "1"}}, false, 1},
        {true, {{"eq", "True"}}, true, 1},
        {std::make_shared<Currencies>(Currencies::Cash, 500), {{"sub-key", "Cash"}, {"min", "400"}}, true, 500},
        {std::make_shared<Currencies>(Currencies::Cash, 500), {{"sub-key", "Gold"}, {"min", "1"}}, false, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(
            fmt::format("{} {}", each.value.ToString(), each.target.Find("min") ? *each.target.Find("min") : ""));
        Set(each.value);
        const Dependency& node = Watch(each.target);
        EXPECT_EQ(node.IsAchieved(), each.holds);
        EXPECT_EQ(node.ProgressValue(), each.progress);
        Drop(node);
    }
}

TEST_F(Conditions, FollowTheirValueAndShowTheirTarget) {
    Set(7);
    Dependency& node = Watch({{"min", "600"}, {"value-modifier", "60"}});
    int checks = 0;
    // Subscribed after Watch, so the check made on attaching is not counted.
    const Subscription counting = node.ProgressValueChangedEvent.Subscribe([&](Dependency&, int) { ++checks; });
    EXPECT_FALSE(node.IsAchieved());
    Set(650);
    EXPECT_TRUE(node.IsAchieved());
    EXPECT_EQ(node.ProgressValue(), 650);
    EXPECT_EQ(node.ProgressMaximumValue(), 600);
    // The modifier divides the target for display alone: 600 / 60 gives "10", while the maximum
    // above stays 600.
    EXPECT_EQ(node.TitleArguments().at(0).Translate(), "10");
    // A change of another value is none of its business.
    KVBGameStats::Instance()->SetValue("Other", 1);
    EXPECT_EQ(checks, 1);
}

TEST_F(Conditions, ThatCannotBeCheckedStayAsTheyWere) {
    struct Case {
        Save::Value value;
        Properties target;
        std::string_view complaint;
    };
    const Case cases[]{
        {std::make_shared<Currencies>(Currencies::Cash, 500),
         {{"min", "1"}},
         "GameState property Probe is of type Currencies, but property 'sub-key' is missing."},
        {3, {{"min", "lots"}}, "Unable to check GameStateDependency"},
        {"text", {{"min", "1"}}, "GameState property Probe is of an unsupported type"},
        {true, {}, "Unable to check GameStateDependency"},
    };
    // Empties the log first, since every case expects its complaint to be the sole entry.
    log.Take();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value.ToString());
        Set(each.value);
        const Dependency& node = Watch(each.target);
        EXPECT_FALSE(node.IsAchieved());
        EXPECT_EQ(node.ProgressValue(), 0);
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(std::string(each.complaint))));
        // Left attached, this node would check the next case's value too and could add a second
        // complaint.
        Drop(node);
    }
}

TEST_F(Conditions, ADailyOneCountsFromTheStartOfTheDay) {
    Set(100);
    // The day begins at three in the morning.
    clocks.Advance(TimeSpan::FromHours(16).TotalSeconds());
    // Lets the game run past the start of the day while the value is still 100, which becomes the
    // base: 130 then counts as 30, and 150 as the 50 required.
    Wait(1);
    Set(130);
    const Dependency& node = Watch({{"min", "50"}}, "DailyGameStatsDependency");
    EXPECT_EQ(node.ProgressValue(), 30);
    EXPECT_FALSE(node.IsAchieved());
    Set(150);
    EXPECT_TRUE(node.IsAchieved());
    clocks.Advance(TimeSpan::FromDays(1).TotalSeconds());
    Wait(1);
    // The new day takes 150 as its base, so the count falls back to 0.
    EXPECT_EQ(node.ProgressValue(), 0);

    // The node is still attached and hears this change. A daily condition refuses a bool, though a
    // plain one accepts it.
    Set(true);
    EXPECT_EQ(log.Count("GameState property Probe is of an unsupported type"), 1);
}

} // namespace
