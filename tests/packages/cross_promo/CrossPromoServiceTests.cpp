/*
 * Checks how the cross promotion works with its web service and its cache on disk: fetching rules
 * and pictures, reporting views and clicks, and coping with replies that are broken, oversized or
 * missing. The fixture's server answers with the text in rules, so a test changes that text, or
 * registers another reply for the path, to decide what the next request gets. Start begins a run,
 * and Release followed by Start makes a second run on the same files.
 */
#include "CrossPromoTest.h"
#include "base/text/Text.h"
#include "packages/json/JsonHelper.h"
#include "packages/save_game/SaveFile.h"

namespace {

using namespace Support;
using CrossPromo::AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Requests are forms whose data field holds JSON as text, so two layers have to be taken off.
Json::JsonHelper DataOf(const LoopbackServer::Request& request) {
    return Json::JsonHelper::FromText(request.Field("data").value_or(""));
}

// Folders are listed as well as files. The iterator gives no fixed order, so the names are sorted
// to let two listings be compared.
std::vector<std::string> FilesUnder(const Platform::Path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::ranges::sort(files);
    return files;
}

TEST_F(CrossPromoTest, FetchesTheRulesAndPicturesAndKeepsThemForTheNextStart) {
    rules = Rules(Game(1) + "," + Game(2), AdOf(11, 1, "/art/wide.png"), AdOf(21, 2, "/art/wide.png"),
                  AdOf(31, 2, "/art/square.png"));
    Start();
    AwaitRules();

    const std::vector<LoopbackServer::Request> asked = Requests("/");
    ASSERT_EQ(asked.size(), 1u);
    // Exactly these three fields may be sent. The data field is compared with itself, so this
    // checks just that it is there; its content follows below.
    EXPECT_EQ(asked[0].Form(),
              (Platform::HttpFields{{"command", "getrules"}, {"version", "0.1"}, {"data", *asked[0].Field("data")}}));
    const Json::JsonHelper data = DataOf(asked[0]);
    EXPECT_EQ(data.GetString("app_id"), AppId);
    EXPECT_EQ(data.GetString("platform"), "googleplay");
    EXPECT_FALSE(data.GetString("attr_device_id").empty());
    // The fallback comes back, which shows that a request for rules carries no lib_ver; a report
    // does.
    EXPECT_EQ(data.GetString("lib_ver", "none"), "none");

    // Two ads share one picture, which is fetched once.
    EXPECT_EQ(RequestsFor(server, "/art/wide.png").size(), 1u);
    EXPECT_TRUE(files.Exists(Cached("wide.png")));
    EXPECT_TRUE(files.Exists(Cached("square.png")));
    EXPECT_TRUE(files.Exists(CrossPromo::CrossPromoConstants::SaveFilePath()));
    EXPECT_NE(api->GetInterstitial(), nullptr);

    // The next start shows them before the service has answered, and whatever it answers then.
    api->Release();
    Step();
    // From here on the service fails, so what the second run shows can come from the files alone.
    // AwaitRules is left out for that reason.
    server.On("/", Reply::Status(500));
    Start();
    ASSERT_NE(api->Behaviour()->Ads(), nullptr);
    ASSERT_EQ(api->GetBanners()->size(), 1u);
    EXPECT_EQ(api->GetBanners()->front()->DisplayName(), "Game 2");
    // The failed request writes an error to the log, which is expected here.
    log.Allow("500");
    Wait(10);
    EXPECT_EQ(api->GetIcons()->size(), 1u);
}

TEST_F(CrossPromoTest, ReportsViewsAndClicksHourlyAndForgetsThemOnceTaken) {
    rules = Rules(Game(1), AdOf(11, 1, "/art/wide.png"), AdOf(12, 1, "/art/square.png"));
    Start();
    AwaitRules();
    const auto banner = api->GetBanners()->at(0);
    banner->Click();
    banner->Click();
    api->GetInterstitial()->AddView();
    // Both clicks open the store, though the report below counts one.
    EXPECT_EQ(window.openedAddresses.size(), 2u);
    // The referrer is escaped as a whole: %3D is an equals sign and %26 an ampersand, so its own
    // parameters do not mix with those of the address. The campaign is the picture's name without
    // its ending.
    EXPECT_THAT(
        window.openedAddresses[0],
        HasSubstr("https://store.example/game1?referrer=utm_source%3Dnet.orvane.calvoria%26utm_campaign%3Dsquare"));

    // This status accepts the report, after which its numbers are dropped.
    rules = R"({"status": "OK"})";
    EXPECT_GE(SecondsUntilRequest("/"), 3000);
    const LoopbackServer::Request report = Requests("/").back();
    EXPECT_EQ(report.Field("command"), "report");
    const Json::JsonHelper data = DataOf(report);
    EXPECT_EQ(data.GetString("lib_ver"), "2.5.1");
    EXPECT_EQ(data.GetString("rules_uuid"), "r1");
    // Ad 12 gives one view and one click, though it was clicked twice and AddView was not called
    // on it; ad 11 gives one view. That makes 3.
    EXPECT_EQ(data.GetString("sum"), "3");
    EXPECT_EQ(data.GetString("ads[0].id"), "12");
    EXPECT_EQ(data.GetString("ads[0].views"), "1");
    EXPECT_EQ(data.GetString("ads[0].clicks"), "1");
    EXPECT_EQ(data.GetString("ads[1].id"), "11");
    // A count of zero is left out rather than sent as 0.
    EXPECT_EQ(data.GetString("ads[1].clicks", "none"), "none");

    // Taken: nothing more to tell. The rules have expired meanwhile, so it asks for new ones instead.
    Wait(3 * 3600);
    const auto later = Requests("/");
    // The first two requests are the fetch and the report. There must be more, or the check of the
    // rest below would hold for an empty range.
    EXPECT_GT(later.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(later.begin() + 2, later.end(),
                                    [](const auto& request) { return request.Field("command") == "getrules"; }));
}

TEST_F(CrossPromoTest, HostileRepliesTouchNothingOutsideTheCache) {
    Platform::Path outside = files.DataFolder() / "Storage";
    files.CreateFolder(outside);
    files.Write(outside / "Data1", "the city");
    // Taken before the first start, so that anything added outside the cache shows up in the
    // comparison at the end.
    const std::vector<std::string> before = FilesUnder(files.DataFolder());

    // Doubled braces are single ones after formatting. The uuid holds a quote, a brace and a
    // backslash that would break a report written without escaping. Ads 1 to 5 have addresses
    // without a plain picture name: a bare word, parent folders plain and escaped, and a local
    // file. Ad 6 has a plain name but no picture behind it, and ad 7 is a proper banner.
    const std::string hostile = fmt::format(
        R"({{"version": "1", "rules": {{"version": "0.2", "uuid": "a\"}},\"x\": \"\\", "games": [{},{}],
           "ads": {{"interstitial": [
               {{"id": 1, "game": 1, "asset": "{}"}}, {{"id": 2, "game": 1, "asset": "{}"}},
               {{"id": 3, "game": 1, "asset": "{}"}}, {{"id": 4, "game": 1, "asset": "file:///etc/hostname"}},
               {{"id": 5, "game": 1, "asset": "{}"}}, {{"id": 6, "game": 2, "asset": "{}"}}],
           "banner": [{{"id": 7, "game": 1, "asset": "{}"}}]}}}}}})",
        Game(1, {}, "javascript:alert(1)"), Game(2), server.Url("/art/promo"), server.Url("/art/.."),
        server.Url("/art/..%2F..%2FStorage%2FData1"), server.Url("/art/promo_back"), server.Url("/art/broken.png"),
        server.Url("/art/square.png"));
    server.On("/art/broken.png", Reply::Ok("not a picture"));
    rules = hostile;
    Start();
    AwaitRules();

    // Only the pictures with plain names came in, and the one that is none is not shown.
    EXPECT_FALSE(files.Exists(Cached("promo_back")));
    EXPECT_TRUE(files.Exists(Cached("broken.png")));
    const auto interstitials = Ads().GlobalBucket(AdType::Interstitial).Ads();
    // Ad 6 is the one left: its file was fetched, and that it is no picture comes out when it is
    // loaded.
    ASSERT_EQ(interstitials.size(), 1u);
    Engine::Sprite sprite;
    EXPECT_FALSE(api->GetInterstitial()->TryLoadSprite(sprite));

    // The download address goes nowhere, and the tag travels escaped.
    api->GetBanners()->at(0)->Click();
    EXPECT_THAT(window.openedAddresses, IsEmpty());
    EXPECT_THAT(log.Take(), Contains(HasSubstr("no store address")));
    const std::string report = api->Behaviour()->GenerateReport(false);
    // Read back as JSON, the tag is the same string as before, and has not become fields of its
    // own.
    EXPECT_EQ(Json::JsonHelper::FromText(report).GetString("rules_uuid"), "a\"},\"x\": \"\\");

    // Garbage of every kind changes nothing.
    for (const Reply& garbage :
         {Reply::Ok("{\"version\": \"1\", \"rules\": {\"version\": \"0.2\", \"campaigns\": [{}]}}"),
          Reply::Ok(std::string(100000, '[')), Reply::Raw("HTTP/1.1 200 OK\r\n\r\n\x01\x02"), Reply::Status(404),
          Reply::Ok("{\"version\": 1, \"rules\": 7}")}) {
        // In turn: a campaign without content, 100000 nested brackets that could exhaust the stack
        // of a recursive parser, stray bytes as a body, an HTTP error, and values of the wrong
        // type.
        server.On("/", garbage);
        api->Behaviour()->GetRules();
        Wait(2);
    }
    EXPECT_EQ(Ads().GlobalBucket(AdType::Interstitial).Ads().size(), 1u);
    // Released before the files are listed, so that whatever is written at the end of a run is
    // compared too.
    api->Release();
    std::vector<std::string> after = FilesUnder(files.DataFolder());
    // The device's identifier is kept in the preferences.
    std::erase_if(after,
                  [](const std::string& file) { return file.starts_with("promocache") || file == "preferences.dat"; });
    EXPECT_EQ(after, before);
    EXPECT_EQ(files.Read(outside / "Data1"), "the city");
    // The stored rules can still be read after all of this.
    EXPECT_EQ(SaveGame::SaveFile::TryLoad(CrossPromo::CrossPromoConstants::SaveFilePath()).Error(),
              SaveGame::SaveError::None);
}

TEST_F(CrossPromoTest, EveryFailureNamesTheServiceAndTheRequestAndQuotesTheReplyShort) {
    rules = Rules(Game(1), AdOf(11, 1, "/art/gone.png"));
    Start();
    AwaitRules();
    const std::string picture = Text::Quote(server.Url("/art/gone.png"));
    EXPECT_THAT(log.Take(), Contains(fmt::format("[CrossPromoSDK] picture {}: HTTP 404", picture)));

    const std::string megabyte(1 << 20, '<');
    // The expected lines use Text::Quote themselves, so they follow its limit. The second case is
    // valid JSON, but an array where an object is needed.
    const std::pair<Reply, std::string> cases[] = {
        {Reply::Ok(megabyte),
         fmt::format("[CrossPromoSDK] getrules: The reply is no JSON object: {}", Text::Quote(megabyte))},
        {Reply::Ok("[1, 2]"), R"([CrossPromoSDK] getrules: The reply is no JSON object: "[1, 2]" (6 bytes))"},
        {Reply::Status(500, megabyte), fmt::format("[CrossPromoSDK] getrules: HTTP 500: {}", Text::Quote(megabyte))},
        {Reply::Silence(), "[CrossPromoSDK] getrules: Timeout was reached"},
    };
    for (const auto& [reply, line] : cases) {
        server.On("/", reply);
        api->Behaviour()->GetRules();
        // Long enough for the silent reply to reach its timeout. Take empties the log, so each
        // case has to leave exactly its own line.
        Wait(61);
        EXPECT_THAT(log.Take(), ElementsAre(line));
    }
}

TEST_F(CrossPromoTest, APictureThatCannotBeShownIsFetchedAgainWithTheNextRules) {
    server.On("/art/wide.png", Reply::Ok("not a picture"));
    rules = Rules(Game(1), AdOf(11, 1, "/art/wide.png"));
    Start();
    AwaitRules();
    Engine::Sprite sprite;
    EXPECT_FALSE(api->GetInterstitial()->TryLoadSprite(sprite));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("It is no picture that can be shown")));
    // The failed load has deleted the file. Otherwise the next rules would find the picture in the
    // cache and not ask for it again.
    EXPECT_FALSE(files.Exists(Cached("wide.png")));

    server.On("/art/wide.png", Reply::Ok(Picture({300, 100})));
    api->Behaviour()->GetRules();
    AwaitRules();
    ASSERT_NE(api->GetInterstitial(), nullptr);
    EXPECT_TRUE(api->GetInterstitial()->TryLoadSprite(sprite));
    // One request for the bad file and one after it was deleted.
    EXPECT_EQ(RequestsFor(server, "/art/wide.png").size(), 2u);
}

TEST_F(CrossPromoTest, TheServiceIsAskedAtItsAddressAsItStands) {
    // The address has to be configured before Start. The reply handler reads rules when it is
    // called, so the text may be set after the handler is registered.
    Configure(fmt::format("[services]\ncross_promo = '{}'\n", server.Url("/cp")));
    server.On("/cp", [this](const LoopbackServer::Request&) { return Reply::Ok(rules); });
    rules = Rules(Game(1), AdOf(11, 1, "/art/wide.png"));
    Start();
    AwaitRules();

    // The path arrives with nothing added, not even a closing slash.
    EXPECT_EQ(server.Requests().front().path, "/cp");
    EXPECT_NE(api->GetInterstitial(), nullptr);
}

} // namespace
