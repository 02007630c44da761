/*
 * Checks how bags and quantities are worded for the player, and how experience is taken out of a
 * bag.
 */
#include "game/economy/currencies/KVBUtilities.h"

#include "support/EngineTest.h"

namespace {

using TALMOEngine::Currencies;
using KVBUtilitiesTest = Support::EngineTest;

TEST_F(KVBUtilitiesTest, WordsTheRoundedCashGoldAndExperience) {
    // Amounts are rounded first: 1499.5 shows as 1,500, while 0.4 falls to zero and is left out.
    // The token has no wording here, so "0" remains.
    const std::pair<Currencies, const char*> cases[] = {
        {Currencies{{"Gold", 20}, {"Cash", 1499.5_m}}, "1,500 Cash, 20 Gold"},
        {Currencies{{"Cash", 0.4_m}, {"XP", 3}}, "3 XP"},
        {Currencies{{"Cash", 0.4_m}, {"Token", 3}}, "0"},
    };
    for (const auto& [bag, text] : cases)
        EXPECT_EQ(KVBUtilities::LocalizedString(bag).Translate(), text);
}

TEST(KVBUtilities, QuantitiesFromZeroToOneAreSingular) {
    // The last value lies just above 1 and must still count as one.
    for (const float quantity : {0.0f, 0.5f, 1.0000001f})
        EXPECT_EQ(KVBUtilities::QuantityKey(quantity, "coin"), "coin$1") << quantity;
    for (const int quantity : {-1, 2})
        EXPECT_EQ(KVBUtilities::QuantityKey(quantity, "coin"), "coin$n") << quantity;
}

TEST(KVBUtilities, WithoutXPLeavesAnEntryOfZero) {
    EXPECT_EQ(KVBUtilities::WithoutXPCurrency({{"Cash", 5}, {"XP", 10}}).ToString(), "{Cash:5,XP:0}");
    EXPECT_EQ(KVBUtilities::WithoutXPCurrency({"Cash", 5}).ToString(), "{Cash:5,XP:0.0}");
}

} // namespace
