/*
 * Checks OrderedMap against a plain vector of pairs that undergoes the same random operations,
 * then checks its errors. The two are compared after each step, order included.
 */
#include "base/OrderedMap.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(OrderedMap, BehavesLikeAListOfPairsWhileItGrowsAndShrinks) {
    using Entries = std::vector<std::pair<std::string, int>>;
    OrderedMap<std::string, int> map;
    Entries model;
    // The fixed seed makes a failure repeat at the same step.
    std::mt19937 random(1);
    for (int step = 0; step < 6000; ++step) {
        const std::string key = std::to_string(random() % 80);
        const auto found = std::ranges::find(model, key, &Entries::value_type::first);
        const bool isThere = found != model.end();
        ASSERT_EQ(map.Contains(key), isThere);
        // Tides of adding and removing carry it back and forth across the size at which hashing starts.
        if (random() % 20 < (step / 500 % 2 == 0 ? 1 : 19)) {
            ASSERT_EQ(map.Remove(key), isThere);
            if (isThere)
                model.erase(found);
        } else {
            map.Set(key, step);
            (isThere ? *found : model.emplace_back()) = {key, step};
        }
        // Pins the order as well: an overwritten key keeps its place, a new one goes to the end,
        // and a removal closes the gap.
        ASSERT_EQ(Entries(map.begin(), map.end()), model);
    }
}

TEST(OrderedMap, RefusesADuplicateAndAMissingKey) {
    OrderedMap<int, int> map{{1, 10}};
    EXPECT_THROW(map.Add(1, 20), ArgumentError);
    EXPECT_THROW(map.At(2), KeyNotFoundError);
    // The refused Add must not have replaced the value.
    EXPECT_EQ(map.At(1), 10);
}

} // namespace
