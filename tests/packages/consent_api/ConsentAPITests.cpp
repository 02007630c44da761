/*
 * Checks what ConsentAPI reports to its server and how often. Each test sets a status, lets a
 * second pass and counts the requests that came in. Creating the api anew with the same short code
 * stands for the next run of the game, which still knows what was reported before.
 */
#include "packages/consent_api/ConsentAPI.h"
#include "support/ServerTest.h"

namespace {

using namespace OrvaneConsent;

class ConsentAPITest : public Support::ServerTest {
protected:
    ConsentAPITest() { server.On("/consent/", Reply::Ok("")); }

    // Gives the total since the test began, not the number of new reports.
    std::size_t ReportsAfterAWhile() {
        Wait(1);
        return Requests("/consent/").size();
    }

    // The fraction is there to be cut off: the report says 1700000000.
    const DateTime answered = DateTime::UnixEpoch().AddSeconds(1'700'000'000.9);
    ConsentIds::Builder ids{"install"};
    std::optional<ConsentAPI> api{"wexa"};
};

TEST_F(ConsentAPITest, ReportsEachChangeOnceWithTheIdentifiersThatAreKnown) {
    // The empty friend code is left out of the report, and the identifiers appear in an order of
    // the report's own, not in that of these calls.
    ids.SetSaveId("save").SetQuillonApiFriendCode("").SetVendorId("vendor").SetGameCenterId("centre");
    api->SetConsentStatus(true, answered, ids);

    ASSERT_EQ(ReportsAfterAWhile(), 1);
    const auto report = Requests("/consent/").front();
    EXPECT_THAT(report.body, testing::StartsWith("command=getrules&data="));
    std::string json = report.Field("data").value();
    std::erase(json, ' ');
    EXPECT_EQ(json, R"({"GameShortcode":"wexa","SdkVersion":"2.0.4","InstallId":"install",)"
                    R"("Ids":{"VendorId":"vendor","AppleGameCenter":"centre","SaveId":"save"},)"
                    R"("ConsentGiven":true,"TimeAnswered":1700000000})");

    api.emplace("wexa");
    api->SetConsentStatus(true, answered, ids);
    EXPECT_EQ(ReportsAfterAWhile(), 1);
    // Going from an empty code to none counts as a change, so a second report follows.
    api->SetConsentStatus(true, answered, ids.SetQuillonApiFriendCode(std::nullopt));
    EXPECT_EQ(ReportsAfterAWhile(), 2);
}

TEST_F(ConsentAPITest, ChangesDuringAReportMakeOneMore) {
    // The first call sends a report. The other two come while it is under way and are merged into
    // one, which carries the latest answer, false.
    api->SetConsentStatus(true, answered, ids);
    api->SetConsentStatus(true, answered, ids.SetSaveId("save"));
    api->SetConsentStatus(false, answered, ids);

    ASSERT_EQ(ReportsAfterAWhile(), 2);
    EXPECT_THAT(Requests("/consent/").back().Field("data").value(), testing::HasSubstr("false"));
}

TEST_F(ConsentAPITest, AFailedReportWaitsForTheNextRun) {
    server.On("/consent/", Reply::Status(500));
    api->SetConsentStatus(true, answered, ids);
    EXPECT_EQ(ReportsAfterAWhile(), 1);
    EXPECT_EQ(log.Count("[Consent] Failed to send consent data to the server."), 1);

    server.On("/consent/", Reply::Ok(""));
    // A new run does not send by itself; TrySendToServer does. Once that report has succeeded,
    // another call sends nothing, so the total stays at 2.
    api.emplace("wexa");
    EXPECT_EQ(ReportsAfterAWhile(), 1);
    api->TrySendToServer();
    EXPECT_EQ(ReportsAfterAWhile(), 2);
    api->TrySendToServer();
    EXPECT_EQ(ReportsAfterAWhile(), 2);
}

} // namespace
