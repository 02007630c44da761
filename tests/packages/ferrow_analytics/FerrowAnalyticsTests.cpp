/*
 * Drives the analytics library from logged event to upload, save file and restart. Events wait in
 * a queue that is sent to "/events" in batches and written to the save file on pausing and
 * quitting. The tests watch it from outside: through the bodies that the server received, the
 * events read back from the file, and the log. Where a test wants to look at the queue itself, it
 * lets the server fail, so that the events stay. Initialize has to come first, since an event
 * logged before it is dropped.
 */
#include "base/text/Text.h"
#include "packages/ferrow_analytics/FerrowAdjustData.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "packages/ferrow_analytics/StoredEvent.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "packages/prefs/PlayerProjectPrefs.h"
#include "packages/save_game/SaveFile.h"
#include "support/Mutation.h"
#include "support/ServerTest.h"

#include <regex>
#include <thread>

namespace {

using namespace FerrowAnalyticsPackage;
using namespace FerrowAnalyticsPackage::FerrowAnalytics;
using namespace testing;
using Internal::StoredEvent;
using Type = FerrowUserPropertyType;

class FerrowAnalyticsTest : public Support::ServerTest {
protected:
    FerrowAnalyticsTest() { server.On("/events", Reply::Ok("")); }

    /// By field numbers alone, so that our own schema has no say in it; on one line.
    std::string Decode(const std::string& upload) {
        const Platform::Path file = files.DataFolder() / "upload";
        files.Write(file, upload);
        // Goes through the shell, so protoc has to be on the path. The decoded text lands beside
        // the upload, with .txt added to its name.
        EXPECT_EQ(std::system(fmt::format("protoc --decode_raw <{0} >{0}.txt", file.string()).c_str()), 0);
        // The line break at the end becomes a space as well, which is why expectations about the
        // end of the text finish with one.
        return std::regex_replace(files.Read(Platform::Path(file) += ".txt"), std::regex("\\s+"), " ");
    }

    /// How many events named "probe" each upload so far has held.
    std::vector<std::size_t> BatchSizes() const {
        std::vector<std::size_t> sizes;
        // Taking out "probe" shortens a body by 5 bytes for each occurrence: 15 bytes less means
        // three events. This works on the undecoded body because protobuf stores strings as plain
        // bytes.
        for (const auto& upload : Requests("/events"))
            sizes.push_back((upload.body.size() - Text::Replace(upload.body, "probe", "").size()) / 5);
        return sizes;
    }

    static void LogProbes(int count) {
        for (int i = 0; i < count; ++i)
            LogEvent("probe");
    }

    /// Pausing saves.
    void Restart() {
        Post(Platform::Events::Minimized{true});
        Post(Platform::Events::Minimized{false});
        Step();
        // The save has to come before this: queued events reach the next Initialize through the
        // file.
        Release();
        Initialize();
    }

    static std::vector<StoredEvent> SavedEvents() {
        // Shows the state of the last save, not the queue in memory, so a test has to pause or
        // quit first.
        return SaveGame::SaveFile::LoadOrNew(Internal::Utilities::SaveFilePath())
            .Root()
            .GetStorageDict("EventQueue")
            .GetListModel("PendingEvents", StoredEvent::Load);
    }

    /// Quits, and gives each event that was still waiting as "name parameter=value ...".
    std::vector<std::string> QuitAndListPending() {
        // Shutting down makes the library save a last time, and only then is the file read. It
        // ends the run, so tests call this last.
        Engine::Application::Shutdown();
        std::vector<std::string> lines;
        for (const StoredEvent& event : SavedEvents()) {
            lines.push_back(event.EventName);
            for (const auto& [key, value] : event.EventParams)
                lines.back() += fmt::format(" {}={}", key, value.ToString());
        }
        return lines;
    }
};

TEST_F(FerrowAnalyticsTest, UploadsAnEventWithThePropertiesOfItsMoment) {
    LogEvent("too early");
    Initialize();
    SetUserProperty(Type::Campaign, "source", "poster");
    // An empty value does not replace an earlier one: the upload still says "poster".
    SetUserProperty(Type::Campaign, "source", "");
    SetUserProperty(Type::App, "dropped", 1);
    RemoveUserProperty(Type::App, "dropped");
    // Zero and false have to arrive as explicit values although they are defaults in protobuf,
    // while a null parameter is left out altogether.
    LogEvent("probe",
             {{"zero", std::int16_t{0}}, {"single", 3.5f}, {"no", false}, {"none", nullptr}, {"word", "w\xFF"}});
    // Set after the event was logged, so it must not show: an event carries the properties as they
    // were at its logging.
    SetUserProperty(Type::Campaign, "source", "later");

    EXPECT_EQ(SecondsUntilRequest("/events"), 10);

    const auto upload = Requests("/events").at(0);
    EXPECT_EQ(upload.Header("Content-Type"), "application/octet-stream");
    const std::string text = Decode(upload.body);
    // protoc prints field 4 as raw bits, and 0x400c000000000000 is the double 3.5. The octal
    // escapes are the bytes EF BF BD, the UTF-8 form of U+FFFD, which took the place of the
    // invalid byte 0xFF.
    EXPECT_THAT(text, StartsWith(R"(16 { 6: 1799064000000000 10: "probe" 11: "1.3.2" 12 { 1: "zero" 3: 0 } )"
                                 R"(12 { 1: "single" 4: 0x400c000000000000 } 12 { 1: "no" 5: 0 } )"
                                 R"(12 { 1: "word" 2: "w\357\277\275" } 13 { 1: "ferrow_id" )"));
    EXPECT_THAT(text, HasSubstr(R"(14 { 1: "graphics_device_id" 2: "7" })"));
    EXPECT_THAT(text, HasSubstr(R"(14 { 1: "screen_width" 3: 1280 } 15 { 1: "app_version" 2: "2.9.2" })"));
    EXPECT_THAT(text, ContainsRegex(R"( 16: [0-9]+ 18 \{ 1: "source" 2: "poster" \} \} 17: "calvoria" $)"));
    EXPECT_THAT(text, Not(HasSubstr("dropped")));
}

TEST_F(FerrowAnalyticsTest, SendsOneBatchAnIntervalButAFullQueueAtOnce) {
    Initialize();
    // A batch takes up to 101 events here, so 250 split into 101 + 101 + 48. With 10 seconds
    // between uploads, 35 seconds have room for the three.
    LogProbes(250);
    Wait(35);
    EXPECT_THAT(BatchSizes(), ElementsAre(101, 101, 48));

    // 999 waiting probes are not yet a full queue and nothing goes out. With 50 more there are
    // 1049, and one batch leaves within three steps instead of after the interval.
    LogProbes(999);
    Step(3);
    EXPECT_EQ(BatchSizes().size(), 3);
    LogProbes(50);
    Step(3);
    EXPECT_THAT(BatchSizes(), ElementsAre(101, 101, 48, 101));
}

TEST_F(FerrowAnalyticsTest, BacksOffUntilASuccessAndLosesNothing) {
    server.On("/get_properties", Reply::Ok(R"({"chunkSize": 100})"));
    server.On("/events", Reply::Status(503));
    Engine::Application::SetTargetFrameRate(20);
    Initialize();
    Step();
    // A copy of the game's generator. Had the retries drawn from the shared one, the two would
    // give different bits further down.
    Engine::RandomSource gamesChance = Engine::Random::Source();
    LogProbes(1);
    Step();

    std::vector<long> waits;
    waits.reserve(10);
    for (int i = 0; i < 10; ++i)
        waits.push_back(SecondsUntilRequest("/events"));
    // The wait doubles from 2 seconds with each failure. After 256 would come 512, but 300 is the
    // ceiling.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 128, 256, 300, 300));
    // One more than the ten waits, because the first attempt was made before the loop.
    EXPECT_EQ(log.Count("[FerrowAnalytics] POST request failed with status code 503."), 11);
    EXPECT_NE(Requests("/events").at(0).body, Requests("/events").at(1).body) << "Each attempt has ids of its own.";
    EXPECT_EQ(Engine::Random::Source().NextBits(), gamesChance.NextBits());

    server.On("/events", Reply::Ok(""));
    SecondsUntilRequest("/events");
    EXPECT_EQ(BatchSizes().back(), 1);
    // An answer that is not HTTP counts as a failure too. The next attempt comes after 2 seconds
    // and not 300, since the success in between has reset the wait.
    server.On("/events", Reply::Raw("garbage"));
    LogProbes(2);
    Step();
    EXPECT_EQ(SecondsUntilRequest("/events"), 2);
    EXPECT_EQ(BatchSizes().back(), 2);
}

TEST_F(FerrowAnalyticsTest, KeepsTheEventsOfARefusedUploadAndSendsThemAgain) {
    // Pausing forces a save, and the count is then taken from the file. Counting by name keeps
    // other events, such as "engagement", out of it.
    const auto pendingProbes = [this] {
        Post(Platform::Events::Minimized{true});
        Post(Platform::Events::Minimized{false});
        Step();
        return std::ranges::count(SavedEvents(), "probe", &StoredEvent::EventName);
    };
    Initialize();

    // A redirect that names no place delivered no more than a page that is not there.
    for (const int status : {404, 302}) {
        SCOPED_TRACE(status);
        server.On("/events", Reply::Status(status));
        LogProbes(2);
        SecondsUntilRequest("/events");
        EXPECT_EQ(log.Count(fmt::format("[FerrowAnalytics] POST request failed with status code {}.", status)), 1);
        // The refused events are back in the queue that gets saved, neither lost nor doubled.
        EXPECT_EQ(pendingProbes(), 2);

        server.On("/events", Reply::Ok(""));
        SecondsUntilRequest("/events");
        EXPECT_EQ(BatchSizes().back(), 2);
        EXPECT_EQ(pendingProbes(), 0);
    }
}

TEST_F(FerrowAnalyticsTest, QueuedEventsTheTuningAndWhatWasSentOnceSurviveARestart) {
    server.On("/get_properties", Reply::Ok(R"({"chunkSize": 1, "maxQueueLength": 50, "sendIntervalSeconds": 5})"));
    // Called before and after the restart. The second round must add nothing, because the library
    // remembers what it has sent.
    const auto sendSpecials = [] {
        TrySendFirstOpen();
        TrySendConsent(true, DateTime::UnixEpoch());
        SetAdjustCampaignUserProperties({.Adid = "id", .Origin = {.CostAmount = 0.5}});
    };
    Initialize();
    LogProbes(3);
    sendSpecials();
    Step();

    // From here on the tuning request gets no answer, so the interval of 5 seconds and the chunk
    // size have to come from what was kept. At the usual 10 seconds nothing would be sent within
    // the 5.5 below.
    server.On("/get_properties", Reply::Silence());
    Restart();
    sendSpecials();
    Wait(5.5);

    // Six events were queued before the restart. A chunkSize of 1 lets two into an upload, so two
    // probes go and the third stays at the head of the queue, followed by the specials.
    EXPECT_THAT(BatchSizes(), ElementsAre(2));
    EXPECT_THAT(QuitAndListPending(),
                ElementsAre("probe", "first_open", "consent_changed has_consent=True timestamp=1970-01-01T00:00:00Z",
                            "adjust_data adid=id cost_amount=0.5", StartsWith("engagement")));
    const auto installId = [](const StoredEvent& event) {
        return event.Properties.GetDictionary(Type::User).At("ferrow_id").ToString();
    };
    // The first event was logged before the restart and the last one at quitting, so equal ids
    // show that the id outlived the restart.
    EXPECT_EQ(installId(SavedEvents().front()), installId(SavedEvents().back()));
}

TEST_F(FerrowAnalyticsTest, SpecialEventsDroppedForWantOfAnAddressAreSentOnceThereIsOne) {
    // The failing server keeps the events of the second round in the queue, where the listing can
    // find them.
    server.On("/events", Reply::Status(500));
    const auto sendSpecials = [] {
        TrySendFirstOpen();
        TrySendConsent(true, DateTime::UnixEpoch());
        SetAdjustCampaignUserProperties({.Adid = "id"});
    };
    // Without an address the events are dropped. They must not be marked as sent then, or the
    // second round would skip them.
    Configure("");
    Initialize();
    sendSpecials();
    Configure(Support::SettingsFor(server));
    Restart();
    sendSpecials();

    EXPECT_THAT(QuitAndListPending(),
                IsSupersetOf({"first_open", "consent_changed has_consent=True timestamp=1970-01-01T00:00:00Z",
                              "adjust_data adid=id"}));
}

TEST_F(FerrowAnalyticsTest, AFirstOpenThatThePreferencesKnowOfIsNotSentAgain) {
    ProjectPrefsTool::PlayerProjectPrefs::SetInt("HasSentFirstOpenEvent", 1);
    Initialize();
    TrySendFirstOpen();
    // A consent of false at DateTime::Min() gives no event either, so the queue has to be empty.
    TrySendConsent(false, DateTime::Min());

    EXPECT_THAT(QuitAndListPending(), IsEmpty());
}

TEST_F(FerrowAnalyticsTest, ReportsEngagementEveryMinuteOnReturningAndBeforeTheLastSave) {
    server.On("/events", Reply::Status(500));
    Initialize();
    RunFrame(60);
    RunFrame(20);
    // The 20 seconds before and the 600 away are reported on returning as 60000, not 620000. The
    // parameter named "seconds" holds milliseconds: the 15.5 that follow give 15500.
    Away(600);
    RunFrame(15.5);

    EXPECT_THAT(QuitAndListPending(),
                ElementsAre("engagement seconds=60000", "engagement seconds=60000", "engagement seconds=15500"));
}

TEST_F(FerrowAnalyticsTest, TakesEventsFromOtherThreads) {
    Initialize();
    // Joined at once, so both events are logged on the other thread before the wait begins.
    std::jthread([] { LogProbes(2); }).join();

    SecondsUntilRequest("/events");
    EXPECT_THAT(BatchSizes(), ElementsAre(2));
}

TEST_F(FerrowAnalyticsTest, WithoutAnAddressItNeitherSendsNorHoards) {
    Configure("");
    Initialize();
    // 2000 events are more than a full queue and 120 seconds more than one interval, so both
    // reasons for sending are covered.
    LogProbes(2000);
    Wait(120);

    EXPECT_THAT(QuitAndListPending(), IsEmpty());
    EXPECT_THAT(http.sent, IsEmpty());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(FerrowAnalyticsTest, WithoutATablePrefixItDoesNotStart) {
    const Platform::Path shipped = files.ContentFolder() / "settings.toml";
    // The text replaced has to match the shipped line exactly. Otherwise the prefix would stay and
    // Initialize would not throw.
    files.Substitute("settings.toml",
                     Text::Replace(files.Read(shipped), "table_prefix = \"calvoria\"", "table_prefix = ''"));
    Configure("");

    EXPECT_THROW(Initialize(), FormatError);
    EXPECT_FALSE(IsAvailable());
}

// The data folder's settings can empty it, but not stop the library: the shipped prefix stays.
TEST_F(FerrowAnalyticsTest, AnEmptyTablePrefixInTheDataFolderKeepsTheShippedOne) {
    Configure(SettingsFor(server) + "[analytics]\ntable_prefix = ''\n");
    Initialize();
    ASSERT_TRUE(IsAvailable());
    LogEvent("probe");

    EXPECT_EQ(SecondsUntilRequest("/events"), 10);
    EXPECT_THAT(Decode(Requests("/events").at(0).body), EndsWith(R"( 17: "calvoria" )"));
    EXPECT_EQ(log.Count("'analytics.table_prefix' must not be empty"), 1);
}

TEST_F(FerrowAnalyticsTest, SurvivesAnyTuningReply) {
    Configure(fmt::format("[services]\nanalytics = '{}'", server.Url()));
    log.Allow("Failed to parse overrides");
    Engine::RandomSource random(1);
    for (int i = 0; i < 150; ++i) {
        const std::string reply = R"({"chunkSize": 2147483647, "maxQueueLength": -1, "sendIntervalSeconds": 1e300})";
        // The first round uses the extreme values unchanged, later ones a mutation of them. The
        // fixed seed makes every run the same.
        server.On("/get_properties", Reply::Ok(i == 0 ? reply : Support::Mutate(reply, random)));
        Initialize();
        Step();
        LogProbes(2);
        Step(2);
        Release();
    }
    // Shows that some of the mutations did reach the parser's failure path.
    EXPECT_GT(log.Count("Failed to parse overrides"), 0);
}

} // namespace
