/*
 * Checks how a sale is read from its text and how one from the game server runs its course in the
 * city. The fixture points the game at a loopback server that answers with a gold sale of 300
 * seconds. The longer test follows that sale through a scene change and on to its end.
 */
#include "game/interface/CityTest.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"
#include "game/shop/KVBSaleManager.h"
#include "game/shop/ShopPopupRequests.h"
#include "platform/Settings.h"
#include "support/ServerTest.h"

namespace {

using Sale = KVBSaleManager::Sale;

Sale Kinds(std::string text) {
    return Sale(std::vector{std::move(text)});
}

TEST(Sale, KindsAreMatchedExactly) {
    EXPECT_TRUE(Kinds("cash,gold").Gold());
    // The space counts as part of the name, so " gold" does not match.
    EXPECT_FALSE(Kinds("cash, gold").Gold());
    EXPECT_TRUE(Kinds("unit.Cottage").Items());
    EXPECT_FALSE(Kinds("unit.Cottage").HasSale());
    EXPECT_EQ(Sale().ToString(), "[Sale: empty (Expires in: never)]");
}

class SaleTest : public CityTest {
protected:
    SaleTest() {
        files.Write(files.DataFolder() / "settings.toml", fmt::format("[services]\ngame_server = '{}'", server.Url()));
        Platform::Install<Platform::Settings>();
        server.On("/wexa/userprops.php", Support::LoopbackServer::Reply::Ok("saletype=gold\nsaleseconds=300"));
    }

    Support::LoopbackServer server;
};

TEST_F(SaleTest, TheServersSaleDoublesItsPacksAndOutlastsTheSceneUntilItEnds) {
    const auto isOn = [] { return KVBSaleManager::Instance()->CurrentSale().HasSale(); };
    ASSERT_TRUE(WaitUntil(isOn));
    // With the server failing from here on, a sale seen after the scene change must be the one
    // already held.
    server.On("/wexa/userprops.php", Support::LoopbackServer::Reply::Status(500));
    KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
    Support::Playing::AwaitScene(*this, "Game");

    TapOn("GoldSale");
    // The pack's 50 gold is doubled to 100 at the same price.
    EXPECT_EQ(TextOf("gold_pack_1_sale"), "$ 1.99 50 100 200%");
    TapOn("CashTab");
    EXPECT_TRUE(Sees("cash_pack_1"));
    Back();

    int changes = 0;
    KVBSaleManager::Instance()->SaleChanged += [&](const Sale&, const Sale&) { ++changes; };
    // Passes the full 300 seconds of the sale, whose end is announced once.
    clocks.Advance(300);
    Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(isOn() || Sees("GoldSale"));
}

} // namespace
