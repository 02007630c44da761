/*
 * Follows events and properties along their two paths: to the analytics SDK, replaced by a sink
 * that records them, and to the analytics library, which uploads to a loopback server. The library
 * runs from the fixture's constructor on, whereas the SDK takes part only after StartSdk has led
 * it through its dependency check. SdkEvents empties the record as it reads it, so each call
 * reports what is new since the last. NextUpload waits for a request and returns its body.
 */
#include "game/analytics/Analytics.h"
#include "game/analytics/UserProperties.h"
#include "game/analytics/sdks/AdjustManager.h"
#include "game/analytics/sdks/KVBFirebaseApp.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "platform/stand_ins/Sinks.h"
#include "support/ServerTest.h"

namespace {

using namespace KVB;
using namespace testing;
using Platform::MobileAnalytics;
using Parameter = MobileAnalytics::Parameter;

// A recording sink whose dependency check stays open until the test settles the promise, with a
// status, an error or by abandoning it.
struct Sdk final : Platform::AnalyticsSink {
    std::shared_future<DependencyStatus> CheckAndFixDependencies() override {
        // A promise gives out its future only once, so each check needs a new one. This is what
        // allows several starts in one test.
        check = {};
        return check.get_future();
    }

    std::promise<DependencyStatus> check;
};

class AnalyticsTest : public Support::ServerTest {
protected:
    AnalyticsTest() {
        server.On("/events", Reply::Ok(""));
        FerrowAnalyticsPackage::FerrowAnalytics::Initialize();
    }

    void StartSdk(const ::Action& finishCheck) {
        const Routine start = host.StartRoutine(FirebaseManager::Initialize());
        // The routine has to reach its check first. A result set earlier would go to the old
        // promise, which the check then replaces, and the start would never finish.
        Step(2);
        finishCheck();
        ASSERT_TRUE(WaitUntil([&] { return start.IsFinished(); }, 1));
    }
    void StartSdk() {
        StartSdk([&] { sdk.check.set_value(MobileAnalytics::DependencyStatus::Available); });
    }

    std::vector<std::string> SdkEvents() {
        std::vector<std::string> names;
        for (const auto& event : std::exchange(sdk.events, {}))
            names.push_back(event.name);
        return names;
    }

    std::string NextUpload() {
        SecondsUntilRequest("/events");
        return Requests("/events").back().body;
    }

    Sdk& sdk = Platform::Install<MobileAnalytics, Sdk>();
    Engine::Component& host = Engine::Object::Create("Host").Add<Engine::Component>();
};

TEST_F(AnalyticsTest, TheSdkGetsValuesConvertedAndCutAndTheLibraryGetsThemWhole) {
    StartSdk();
    // 100 characters but 101 bytes in UTF-8, so it passes whole only if the limit counts
    // characters.
    const std::string hundred = std::string(99, 'x') + "é";
    UserProperties::SetUserKey(std::string(37, 'k'));
    UserProperties::SetInstallId(std::string(36, 'i'));
    UserProperties::SetNotificationsEnabled(true);
    Analytics::LogEvent("event", {{"null", nullptr},
                                  {"flag", false},
                                  {"count", 3},
                                  {"price", 0.99_m},
                                  {"fits", hundred},
                                  {"long", hundred + "!"}});

    // Null and booleans become text, the integer 64 bits wide and the decimal a double. The last
    // value loses its 101st character.
    EXPECT_THAT(sdk.events.at(0).parameters,
                ElementsAre(Parameter{"null", "null"}, Parameter{"flag", "false"}, Parameter{"count", std::int64_t{3}},
                            Parameter{"price", 0.99}, Parameter{"fits", hundred}, Parameter{"long", hundred}));
    EXPECT_THAT(sdk.properties,
                ElementsAre(Pair("install_id", sdk.userId), Pair("notifications", "true"),
                            Pair("quillon_id", std::string(36, 'k')), Pair("user_key", std::string(36, 'k'))));
    // One for the long parameter and two for the key of 37 characters, which is stored under two
    // names and cut to 36 in both.
    EXPECT_EQ(log.Count("too long!"), 3);
    EXPECT_THAT(NextUpload(), AllOf(HasSubstr(hundred + "!"), HasSubstr(std::string(37, 'k'))));
}

TEST_F(AnalyticsTest, OnlyWhatIsWorthAnEventMakesOne) {
    StartSdk();
    // A threshold counts when the value rises to it or past it: -5 to 120 passes 25 and 100, and
    // 499 to 500 reaches 500. Starting on a threshold, as 100 to 101 does, or falling, as 5000 to
    // 0 does, makes no event.
    for (const auto& [from, to] : {std::pair(-5, 120), {100, 101}, {5000, 0}, {499, 500}})
        Analytics::LogEventsWhenPassingThreshold(Analytics::ConversionEventSpendGold, from, to);
    EXPECT_THAT(SdkEvents(), ElementsAre("spend_gold_25", "spend_gold_100", "spend_gold_500"));

    // A spending of 0 is dropped while an earning of -1 is reported, so the check is not simply
    // for positive amounts.
    Analytics::SpendVirtualCurrency("Gold", Analytics::ItemNameSpeedup, 0);
    Analytics::EarnVirtualCurrency("Gold", Analytics::ItemNameLevelUp, -1);
    Analytics::SessionStats(7, 1, 1, 1, 1);
    Analytics::SessionStats(25, 1, 1, 1, 1);
    EXPECT_THAT(SdkEvents(), ElementsAre("earn_virtual_currency", "session_stats"));
}

TEST_F(AnalyticsTest, APurchasesDetailsGoToTheLibraryAlone) {
    StartSdk();
    // Both purchases reach the SDK as the same event; the flag decides whether the library hears
    // of the purchase at all.
    Analytics::IAPPaymentConfirmed({.Identifier = "kept_to_the_sdk"}, false);
    Analytics::IAPPaymentConfirmed(
        {.Identifier = "gold_1", .Title = "the title", .CustomProperties = {{"iap_title", "usurper"}, {"tier", "1"}}},
        true);

    EXPECT_THAT(SdkEvents(), ElementsAre("iap_payment_confirmed", "iap_payment_confirmed"));
    EXPECT_THAT(NextUpload(), AllOf(HasSubstr("in_app_purchase"), HasSubstr("the title"), HasSubstr("tier"),
                                    Not(HasSubstr("usurper")), Not(HasSubstr("kept_to_the_sdk"))));
}

TEST_F(AnalyticsTest, AnSdkThatDoesNotStartHearsNothingAndHoldsNothingUp) {
    const auto fail = [&](auto error) { StartSdk([&] { sdk.check.set_exception(std::make_exception_ptr(error)); }); };
    log.Take();
    StartSdk([&] { sdk.check.set_value(MobileAnalytics::DependencyStatus::UnavailableDisabled); });
    // Replacing the promise abandons the old one, so its future ends with a broken promise, which
    // is logged as a cancellation.
    StartSdk([&] { sdk.check = {}; });
    fail(MobileAnalytics::AggregateError("all", {std::make_exception_ptr(MobileAnalytics::SdkError(1, ""))}));
    EXPECT_THAT(log.Unexpected(), IsEmpty()) << "So far these are warnings.";
    // A bare SDK error, unlike the one wrapped in an aggregate above, is logged as something
    // unexpected.
    fail(MobileAnalytics::SdkError(2, ""));
    EXPECT_THAT(log.Unexpected(), SizeIs(1));
    EXPECT_THAT(log.Take(),
                ElementsAre(EndsWith("status: UnavailableDisabled"), EndsWith("was canceled!"),
                            EndsWith("\nEncountered AggregateException with 1 inner exceptions with message: all\n"
                                     "    Encountered FirebaseException with error code 1 and message: No message\n"),
                            HasSubstr("error code 2")));

    Analytics::TutorialBegin();
    Analytics::SetInstallMode();
    // Not one of the four failed starts may have switched anything on in the SDK, yet the library
    // still uploads the event.
    EXPECT_TRUE(sdk.events.empty() && sdk.properties.empty() && sdk.consent.empty() && !sdk.isCollecting);
    EXPECT_THAT(NextUpload(), HasSubstr("tutorial_begin"));
}

TEST_F(AnalyticsTest, AttributionReachesThePropertiesAndRevenueTheSdk) {
    auto& attribution = Platform::Install<Platform::Attribution, Platform::AttributionSink>();
    // The token has to be configured before the start, because the attribution's configuration is
    // checked for it below.
    Configure(Support::SettingsFor(server) + "[attribution]\nplay_store_token = 'abcdef123456'");
    StartSdk();
    // One that is gone before its answers come.
    host.StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine()).Stop();
    host.StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine());
    // The amount is in millionths of the currency: 2500 / 1,000,000 = 0.0025.
    AdjustManager::SendAdMobAdRevenueEvent(2500, "EUR");

    EXPECT_THAT(NextUpload(), AllOf(HasSubstr("adjust_data"), HasSubstr("adjust_network"), HasSubstr("Organic")));
    EXPECT_TRUE(sdk.properties.contains("adjust_id"));
    EXPECT_EQ(attribution.configuration.value().appToken, "abcdef123456");
    EXPECT_THAT(attribution.revenues, ElementsAre(FieldsAre("admob_sdk", 0.0025, "EUR")));
}

} // namespace
