/*
 * Checks the rules by which a festival wallet earns, spends and limits its currencies. A plain
 * Earn fills up to the soft cap and returns what did not fit, EarnIgnoreSoftCap goes on to the
 * hard cap, and a spend takes everything asked for or nothing. The fixture sets both caps and
 * notes each balance change as text, so the tests can also tell when no event was raised. Most
 * starting balances are set with EarnIgnoreHardCap, which the soft cap does not hold back.
 */
#include "game/festival/wallet/FestivalWallet.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace KVBFestivalSystem {
namespace {

using Set = FestivalCurrencies;

struct WalletTest : testing::Test, Tracked {
    WalletTest() {
        wallet.ApplyCapacities(Set::Parse("token,100,crate,20,citizen,20,battery,20"),
                               Set::Parse("token,25,crate,10,citizen,10,battery,10"));
        // Bound after the caps are applied, so nothing from the set-up is among the changes.
        wallet.BalanceChangedEvent += Bind(this, [this](const Set& old, const Set& now, FestivalWallet::EarnSource) {
            changes.push_back(old.ToString() + " -> " + now.ToString());
        });
    }

    FestivalWallet wallet;
    std::vector<std::string> changes;
    Support::LogCapture log;
};

TEST_F(WalletTest, AnEarnFillsUpToTheSoftCapAndGivesBackTheRest) {
    wallet.EarnIgnoreHardCap(Set::Parse("token,10"));
    changes.clear();
    // With 10 held and a soft cap of 25, 15 of the 30 fit and 15 come back.
    EXPECT_EQ(wallet.Earn(Set::Parse("token,30")).ToString(), "{token:15}");
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 25);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(wallet.HasEarnedCurrencies());

    // At the cap the whole amount comes back and no event is raised. The same goes for gems, for
    // which this wallet has no cap.
    EXPECT_EQ(wallet.Earn(FestivalCurrency("token", 5)), FestivalCurrency("token", 5));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(wallet.Earn(Set::Parse("gem,7")).ToString(), "{gem:7}");
    EXPECT_EQ(changes.size(), 1u);
}

// Tokens bought with gold lie above the soft cap; earning something else must not take them away.
TEST_F(WalletTest, AnEarnNeverLowersWhatIsHeld) {
    wallet.EarnIgnoreHardCap(Set::Parse("token,40"));
    EXPECT_EQ(wallet.Earn(Set::Parse("crate,1")).ToString(), "{}");
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 40);
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Crate), 1);
    // Each currency is judged by itself: the 40 tokens are over their cap, so all 3 come back,
    // while 1 and 12 crates stop at 10 and return 3.
    EXPECT_EQ(wallet.Earn(Set::Parse("token,3,crate,12")).ToString(), "{token:3,crate:3}");
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 40);
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Crate), 10);
    // Only the hard cap of 100 counts here: 40 and 70 would make 110, so 10 come back.
    EXPECT_EQ(wallet.EarnIgnoreSoftCap(FestivalCurrency("token", 70)), FestivalCurrency("token", 10));
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 100);
    // In the wallet's order, however it was earned: the end's leftovers are listed so.
    EXPECT_EQ(wallet.Balance().ToString(), "{token:100,battery:0,citizen:0,crate:10}");
}

TEST_F(WalletTest, ASpendIsAllOrNothing) {
    wallet.EarnIgnoreHardCap(Set::Parse("token,3"));
    EXPECT_FALSE(wallet.SpendCurrencies(FestivalCurrency("token", 5)));
    EXPECT_EQ(log.Count("[Wallet] Failed to spend currencies. Missing: {token:2}"), 1);
    // The token could be paid but the gem could not, so the token stays too.
    EXPECT_FALSE(wallet.SpendCurrencies(Set::Parse("token,1,gem,1")));
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 3);
    EXPECT_TRUE(wallet.SpendCurrencies(FestivalCurrency("token", 3)));
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 0);
}

TEST_F(WalletTest, CapsRiseWithPhasesAndFallOnlyBelowTheHardCap) {
    wallet.ApplyCapacities(Set::Parse("token,40,crate,20,citizen,20,battery,20"),
                           Set::Parse("token,30,crate,10,citizen,10,battery,10"));
    // The soft cap rose to 30 before, and a later phase that asks for 20 does not lower it.
    wallet.ApplyCapacities(Set::Parse("token,40,crate,20,citizen,20,battery,20"),
                           Set::Parse("token,20,crate,10,citizen,10,battery,10"));
    EXPECT_EQ(wallet.SoftCap().GetValue("token"), 30);

    wallet.EarnIgnoreHardCap(Set::Parse("token,28"));
    // The new hard cap of 25 lies below both the soft cap of 30 and the 28 tokens held, and pulls
    // both down to 25. Battery is not listed, so it loses its caps.
    wallet.ApplyCapacities(Set::Parse("token,25,crate,20,citizen,20"), Set::Parse("token,20,crate,10,citizen,10"));
    EXPECT_EQ(wallet.SoftCap().GetValue("token"), 25);
    EXPECT_EQ(wallet.GetValue(FestivalCurrencyType::Token), 25);
    EXPECT_FALSE(wallet.HardCap().Contains("battery"));
    EXPECT_EQ(wallet.SoftCap().GetValue("battery"), 0);

    int softCapEvents = 0;
    wallet.SoftCapChangedEvent += Bind(this, [&](const Set&, const Set&) { ++softCapEvents; });
    // The soft cap already equals the hard cap, yet each call raises the event, so a listener
    // cannot take the event as proof of a change.
    wallet.IncreaseToHardCap(FestivalCurrencyType::Token);
    wallet.IncreaseToHardCap(FestivalCurrencyType::Token);
    EXPECT_EQ(softCapEvents, 2);
}

TEST_F(WalletTest, GoesThroughTheSaveTree) {
    wallet.EarnIgnoreHardCap(Set::Parse("token,12,crate,3"));
    wallet.SetHasEarnedCurrencies(true);
    const FestivalWallet restored(wallet.Serialize());
    EXPECT_EQ(restored.Balance(), wallet.Balance());
    EXPECT_EQ(restored.SoftCap(), wallet.SoftCap());
    EXPECT_EQ(restored.HardCap(), wallet.HardCap());
    EXPECT_TRUE(restored.HasEarnedCurrencies());
    // An empty record gives a balance without any keys, not one with zeros.
    EXPECT_EQ(FestivalWallet(KVB::StorageDictionary()).Balance().KeyCount(), 0);
}

} // namespace
} // namespace KVBFestivalSystem
