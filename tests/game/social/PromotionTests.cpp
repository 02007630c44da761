/*
 * Runs the game against a local test server that hands out a small promotion feed with one poster,
 * one banner and one icon, then follows them to the screen. The fixture sets up settings, pictures
 * and feed before a test starts the game, so the first fetch already finds them. The long test is
 * one continuous story: views and taps made along the way add up to the counts checked at its end,
 * so its steps can't be reordered.
 */
#include "framework/storage/Storage.h"
#include "game/economy/KVBGameState.h"
#include "game/shell/loading/Loader.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "packages/cross_promo/CrossPromoConfig.h"
#include "packages/json/JsonHelper.h"
#include "platform/Images.h"
#include "platform/Preferences.h"
#include "support/Playing.h"
#include "support/ServerTest.h"

namespace {

using namespace testing;
namespace Playing = Support::Playing;
namespace Sight = Support::Sight;

class Promotion : public Support::ServerTest {
protected:
    Promotion() {
        // The extra line is appended to the usual server settings, so the promotion address also
        // points at the test server.
        Configure(Support::SettingsFor(server) + fmt::format("cross_promo = '{}'\n", server.Url("/promo/")));
        const auto picture = [](Platform::PixelSize size) {
            return Platform::Get<Platform::Images>().EncodePng(Platform::Bitmap(size, 0xff3399dd));
        };
        server.On("/art/poster.png", Reply::Ok(picture({1500, 500})));
        server.On("/art/banner.png", Reply::Ok(picture({400, 100})));
        server.On("/art/icon.png", Reply::Ok(picture({96, 96})));
        // The names of the first two bring controls, turns of direction and a tag along: the screens leave out the
        // first two and show the tag as it stands.
        const auto game = [](int id, std::string_view name) {
            return fmt::format(R"({{"id": {0}, "name": "{1}", "app_id": "net.orvane.game{0}",
                                 "download_url": "https://store.example/game{0}"}})",
                               id, name);
        };
        // An ad has its own id beside that of its game. Ads 11, 21 and 31 belong to games 1, 2 and
        // 3, and the report at the end is keyed by the ad.
        const auto ad = [this](int id, int game, std::string_view asset) {
            return fmt::format(R"({{"id": {}, "game": {}, "weight": 1, "asset": "{}"}})", id, game,
                               server.Url(std::string(asset)));
        };
        server.On("/promo/",
                  Reply::Ok(fmt::format(
                      R"({{"version": "1", "rules": {{"version": "0.2", "lifetime": 100000, "games": [{},{},{}],
                                     "ads": {{"interstitial": [{}], "banner": [{}], "icon": [{}]}}}}}})",
                      game(1, R"(\u202eHarbour\u0007 Tales 1\u001b)"),
                      game(2, R"(<color=#FF0000>Harbour Tales\u0085 2\u2069</color>)"), game(3, "Harbour Tales 3"),
                      ad(11, 1, "/art/poster.png"), ad(21, 2, "/art/banner.png"), ad(31, 3, "/art/icon.png"))));
    }

    // True when at least one thing on screen matches. A name in inner quotes is looked up as shown
    // text, a bare one as an object or path.
    static bool Shows(std::string_view what) { return !Sight::Find(what).empty(); }
};

TEST_F(Promotion, OtherGamesAreShownInAllThreePlacesAndReported) {
    Playing::StartToWelcome(*this);
    const Platform::Path cache = files.DataFolder() / "promocache";
    // The icon in the cache folder is the sign that the feed and its picture have arrived. Without
    // this wait the later steps would race the download.
    ASSERT_TRUE(WaitUntil([&] { return files.Exists(cache / "icon.png"); }, 30));
    // The welcome screen had nothing to show yet; it shows it from now on.
    EXPECT_FALSE(Shows("MoreGames/Grid/Harbour Tales 3"));

    Playing::Play(*this);
    // Below level 8, no promotion.
    Wait(70);
    EXPECT_FALSE(Shows("Promo"));
    KVBGameState::Instance()->SetLevel(8);
    ASSERT_TRUE(WaitUntil([] { return Shows("\"Harbour Tales 1\""); }, 75));
    // Shrunk to fit, and only a tap after the first second counts.
    Wait(0.5);
    // The poster is 1500 by 500, a ratio of 3. Held to a width of 750 it would be 250 high, so the
    // ratio shows that it was not squashed.
    const Rect poster = Sight::Find("Promo").front().area;
    EXPECT_NEAR(poster.width / poster.height, 3, 0.05);
    EXPECT_LE(poster.width, 750);
    // About half a second after the poster appeared, so this tap must open nothing. The wait of
    // 1.2 seconds below brings it to about 1.7, past the limit.
    Playing::Tap(*this, "Promo");
    EXPECT_THAT(window.openedAddresses, IsEmpty());
    Wait(1.2);
    Playing::Tap(*this, "Download");
    EXPECT_THAT(window.openedAddresses, ElementsAre(StartsWith("https://store.example/game1?referrer=utm_source%3D")));
    Press(Platform::Key::Back);
    // The next one waits an hour.
    Wait(30);
    EXPECT_FALSE(Shows("Promo"));

    Playing::Tap(*this, "Settings");
    Playing::Tap(*this, "\"More games\"");
    ASSERT_TRUE(WaitUntil([] { return Shows("00"); }, 5));
    // The control U+0085 and the direction mark U+2069 are gone from the name, while the colour
    // tag is shown as plain text instead of colouring it.
    EXPECT_TRUE(Shows("\"<color=#FF0000>Harbour Tales 2</color>\""));
    Playing::Tap(*this, "Download");
    EXPECT_THAT(window.openedAddresses.back(), StartsWith("https://store.example/game2?"));
    Press(Platform::Key::Back);
    Press(Platform::Key::Back);
    Wait(1);

    // The icon was fetched after the first welcome scene had been built, so the scene is loaded
    // again to show it.
    KVB::Loader::LoadScene(std::make_shared<KVB::WelcomeSceneRequest>());
    Playing::AwaitScene(*this, "Welcome");
    EXPECT_TRUE(Shows("MoreGames/Grid/Harbour Tales 3"));

    // The clock jumps past an hour, then the game runs on for just over five minutes so that the
    // report goes out.
    clocks.Advance(3700);
    Wait(301);
    const auto reports = Requests("/promo/");
    ASSERT_THAT(reports.back().Field("command"), Optional(std::string("report")));
    const Json::JsonHelper data = Json::JsonHelper::FromText(reports.back().Field("data").value_or(""));
    // Being sorted by ad id, the map makes the comparison independent of the order within the
    // report.
    std::map<std::string, std::pair<std::string, std::string>> counts;
    for (int i = 0; i < data.GetArrayCount("ads"); ++i)
        counts[data.GetString(fmt::format("ads[{}].id", i))] = {data.GetString(fmt::format("ads[{}].views", i)),
                                                                data.GetString(fmt::format("ads[{}].clicks", i))};
    // Poster and banner were seen and tapped once. The icon was seen but not tapped, and its
    // clicks read as empty text rather than 0.
    EXPECT_THAT(counts, ElementsAre(Pair("11", Pair("1", "1")), Pair("21", Pair("1", "1")), Pair("31", Pair("1", ""))));
}

} // namespace

namespace {

namespace Playing = Support::Playing;

// The last showing is stored as ticks, 50 minutes back, before the game starts. Nine more minutes
// make 59, still too early; the hour is passed within the three minutes that follow.
TEST_F(Promotion, ThePromotionWaitsAnHourAfterTheLastOneOfAnEarlierRun) {
    Platform::Get<Platform::Preferences>().Set("OrvaneGames.LastPromoPopup2",
                                               std::to_string((clocks.UtcNow() - TimeSpan::FromMinutes(50)).Ticks()));
    Playing::StartToCity(*this);
    KVBGameState::Instance()->SetLevel(8);
    Wait(9 * 60);
    EXPECT_FALSE(Shows("Promo"));
    ASSERT_TRUE(WaitUntil([] { return Shows("Promo"); }, 3 * 60));
}

} // namespace
