/*
 * Checks which ads are offered for each placement, given installed games, daily caps, campaigns,
 * unreadable rules and placements that are switched off. A test composes the rules as JSON, calls
 * Start and AwaitRules to bring them in, and then asks the api for ads. The clock is moved by hand
 * where a cap or a report depends on time.
 */
#include "CrossPromoTest.h"
#include "packages/json/JsonHelper.h"

namespace {

using namespace Support;
using CrossPromo::AdType;

// A placement without a list gives no names, just as an empty list does; tests that must tell the
// two apart look at the optional itself.
std::vector<std::string> NamesOf(const std::optional<std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>>& ads) {
    std::vector<std::string> names;
    for (const auto& ad : ads.value_or(std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>()))
        names.push_back(ad->DisplayName());
    return names;
}

TEST_F(CrossPromoTest, InterstitialsLeaveOutInstalledGamesAndThoseSeenEnoughToday) {
    device.installed = {"net.orvane.game2"};
    // Interstitials are 11, 12 and 14 and banners 21 to 24, where the last digit is the number of
    // the game. Game 4 is the running one, so 14 and 24 drop out.
    rules =
        Rules(Game(1, R"(, "cap": 1)") + "," + Game(2) + "," + Game(3, {}, "https://store.example/three?id=3") +
                  R"(,{"id": 4, "name": "Us", "app_id": "net.orvane.calvoria", "download_url": "https://x/"})",
              AdOf(11, 1, "/art/wide.png") + "," + AdOf(12, 2, "/art/wide.png") + "," + AdOf(14, 4, "/art/wide.png"),
              AdOf(21, 1, "/art/wide.png") + "," + AdOf(22, 2, "/art/wide.png") + "," +
                  AdOf(23, 3, "/art/wide.png", 0) + "," + AdOf(24, 4, "/art/wide.png"));
    Start();
    AwaitRules();
    // The running game is never promoted; the installed one is listed, but gets no interstitial.
    EXPECT_EQ(Ads().GlobalBucket(AdType::Interstitial).Ads().size(), 2u);
    EXPECT_THAT(NamesOf(api->GetBanners()), testing::UnorderedElementsAre("Game 1", "Game 2", "Game 3"));
    // One request could give Game 1 by chance; twenty would most likely show Game 2 if it were
    // still in the draw.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(api->GetInterstitial()->DisplayName(), "Game 1");

    // Game 1 allows one interstitial view a day, which leaves none to show until tomorrow.
    api->GetInterstitial()->AddView();
    EXPECT_EQ(api->GetInterstitial(), nullptr);
    EXPECT_THAT(NamesOf(api->GetBanners()), testing::Contains("Game 1"));
    // A full day is enough whether the cap counts by date or by the last 24 hours.
    clocks.Advance(24 * 3600);
    EXPECT_NE(api->GetInterstitial(), nullptr);

    // A store address with a query of its own gets the referrer after an ampersand.
    const auto banners = api->GetBanners();
    for (const auto& banner : *banners)
        if (banner->DisplayName() == "Game 3")
            banner->OpenAppInStore();
    EXPECT_THAT(window.openedAddresses.back(), testing::StartsWith("https://store.example/three?id=3&referrer="));
}

TEST_F(CrossPromoTest, ACampaignsAdsComeFirstAndCountForIt) {
    // The test's clock lies within the first two spans and before the third. Campaign 5 names ad
    // 22 and an ad 99 that does not exist, which is passed over. Campaign 6 has a cap of 0 and
    // campaign 7 has not begun, so neither brings in ad 21, and 22 is the one banner offered.
    const std::string campaigns = R"(, "lifetime": 100000, "campaigns": [
        {"id": 5, "start": "2026-12-01", "end": "2027-02-01", "cap": 3, "ads": {"banner": [22, 99]}},
        {"id": 6, "start": "2026-12-01", "end": "2027-02-01", "cap": 0, "ads": {"banner": [21]}},
        {"id": 7, "start": "2027-03-01", "end": "2027-04-01", "ads": {"banner": [21]}}])";
    rules = Rules(Game(1) + "," + Game(2), AdOf(11, 1, "/art/wide.png"),
                  AdOf(21, 1, "/art/wide.png", 100) + "," + AdOf(22, 1, "/art/square.png", 0), "", campaigns);
    Start();
    AwaitRules();
    const auto banners = api->GetBanners();
    ASSERT_EQ(banners->size(), 1u);
    EXPECT_EQ(banners->front()->Id(), 22u);
    banners->front()->Click();

    // More than an hour, so that a report is due; the last request is then that report.
    clocks.Advance(3700);
    rules = R"({"status": "no"})";
    Wait(301);
    const Json::JsonHelper data = Json::JsonHelper::FromText(Requests("/").back().Field("data").value_or(""));
    EXPECT_EQ(data.GetString("campaigns[0].id"), "5");
    EXPECT_EQ(data.GetString("campaigns[0].views"), "1");
    EXPECT_EQ(data.GetString("campaigns[0].clicks"), "1");
    // One view and one click count for the ad and again for its campaign: 2 + 2 = 4.
    EXPECT_EQ(data.GetString("sum"), "4");
}

TEST_F(CrossPromoTest, AReplyThatCannotBeReadKeepsTheRulesThatThereAre) {
    rules = Rules(Game(1), AdOf(11, 1, "/art/wide.png"));
    Start();
    AwaitRules();
    // The campaign has nothing but an id, which makes the whole reply unreadable: even its valid
    // ad 12 is not taken over, and 11 stays.
    rules = Rules(Game(1), AdOf(12, 1, "/art/wide.png"), "", "", R"(, "campaigns": [{"id": 1}])");
    api->Behaviour()->GetRules();
    Wait(2);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("An error occurred: ")));
    EXPECT_EQ(api->GetInterstitial()->Id(), 11u);

    // Nor is a switched off placement offered.
    api->Release();
    // With banners alone enabled, icons give no list at all rather than an empty one. Create with
    // default settings gives no api.
    Start({.AppId = std::string(AppId), .EnableBanners = true});
    EXPECT_EQ(api->GetInterstitial(), nullptr);
    EXPECT_EQ(api->GetIcons(), std::nullopt);
    EXPECT_TRUE(api->GetBanners().has_value());
    EXPECT_EQ(CrossPromo::CrossPromoAPI::Create({}), nullptr);
}

} // namespace
