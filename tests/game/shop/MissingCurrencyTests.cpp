/*
 * Spends more than the player owns and reads what the game offers instead: a pack to buy, gold for
 * the missing part, or gold for the whole price. Each test sets a balance, asks for a purchase and
 * acts on the offer through the interface. The callback adds each outcome to one shared list,
 * where a purchase given up shows as "no".
 */
#include "game/economy/stats/KVBGameStats.h"
#include "game/shop/ShopTest.h"

namespace {

using testing::ElementsAre;

class MissingCurrencyTest : public ShopTest {
protected:
    void Spend(const Currencies& price, int maxGold) {
        KVBGameState::Instance()->SpendCurrencies(price, maxGold, [this](bool success, const Currencies& spent) {
            answers.push_back(success ? spent.ToString() : "no");
        });
        Settle();
    }

    std::vector<std::string> answers;
};

TEST_F(MissingCurrencyTest, OffersOnlyTheWaysThatThePlayerCanTake) {
    // A price of 1000 with 250 in hand lacks 750 cash, which costs 8 gold, or 10 for the whole.
    // With 9 gold only the 8 can be paid, and a limit of 0 shuts out both gold ways even with 99
    // in hand.
    const struct {
        int cash, gold;
        Currencies price;
        int maxGold;
        const char* offered;
    } cases[] = {
        {250,
         10,
         {Currencies::Cash, 1000},
         10,
         "Buy a pack 100,000 ($ 1.99) Pay the rest in gold 250+ 8 Pay it all in gold 10"},
        {250, 9, {Currencies::Cash, 1000}, 10, "Buy a pack 100,000 ($ 1.99) Pay the rest in gold 250+ 8"},
        {0, 10, {Currencies::Cash, 100000}, 10, "Buy a pack 280,000 ($ 4.99) Pay it all in gold 10"},
        {250, 99, {Currencies::Cash, 1000}, 0, "Buy a pack 100,000 ($ 1.99)"},
        {5000, 1, Money(1000, 3), 10, "Buy a pack 50 ($ 1.99)"},
        {0, 0, {Currencies::Gold, 4000}, 10, ""},
    };
    for (const auto& expected : cases) {
        Own(expected.cash, expected.gold);
        Spend(expected.price, expected.maxGold);
        EXPECT_EQ(TextOf("Options"), expected.offered);
        Back();
    }
    // Each case answers once, even the last, where nothing is offered.
    EXPECT_EQ(answers, std::vector<std::string>(std::size(cases), "no"));
}

TEST_F(MissingCurrencyTest, GoldPaysForMissingCashOnceHoweverOftenItIsTapped) {
    Own(250, 20);
    Spend({Currencies::Cash, 1000}, 10);
    // Found once, since the second tap must land on the same spot whether or not the button is
    // still there.
    const Vector2 button = Support::Sight::Find("pay_rest_in_gold/Row/Choose").at(0).area.Center();
    Tap(button);
    Tap(button);
    Settle();
    EXPECT_THAT(answers, ElementsAre("{Cash:250,Gold:8}"));
    EXPECT_EQ(std::pair(Cash(), Gold()), std::pair(0, 12));
    EXPECT_EQ(KVBGameStats::Instance()->GoldSpent_CashExchange(), 8);
}

TEST_F(MissingCurrencyTest, APackOrTheBankGivesThePurchaseUp) {
    Own(0, 0);
    Spend({Currencies::Gold, 20}, 0);
    TapOn("buy_pack/Row/Choose");
    TapOn("Buy");
    TapOn("\"OK\"");
    EXPECT_EQ(Gold(), 50);

    Spend({Currencies::Cash, 20}, 0);
    TapOn("Bank");
    EXPECT_TRUE(Sees("cash_pack_1"));
    EXPECT_THAT(answers, ElementsAre("no", "no"));
}

} // namespace
