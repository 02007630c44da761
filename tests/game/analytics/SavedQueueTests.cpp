/*
 * Runs the game twice on one installation and then reads the saved analytics events straight from
 * the save file. The second run points the service at a loopback server, plays to the city and
 * lets a pause write the queue. The test then looks for the first open among the stored events and
 * compares save ids.
 */
#include "game/shell/cloud/StorageController.h"
#include "packages/ferrow_analytics/StoredEvent.h"
#include "packages/ferrow_analytics/Utilities.h"
#include "packages/save_game/SaveFile.h"
#include "platform/Settings.h"
#include "support/Installation.h"
#include "support/LoopbackServer.h"
#include "support/Playing.h"

namespace {

using namespace testing;
using FerrowAnalyticsPackage::FerrowUserPropertyType;
using FerrowAnalyticsPackage::Internal::StoredEvent;
using Support::HeadlessEngine;

std::vector<StoredEvent> SavedEvents() {
    return SaveGame::SaveFile::LoadOrNew(FerrowAnalyticsPackage::Internal::Utilities::SaveFilePath())
        .Root()
        .GetStorageDict("EventQueue")
        .GetListModel("PendingEvents", StoredEvent::Load);
}

// An event without the property yields an empty string instead of a failure, so this can serve as
// a projection over the whole queue.
std::string SaveIdOf(const StoredEvent& event) {
    const auto* id = event.Properties.GetDictionary(FerrowUserPropertyType::User).Find("savegame_id");
    return id ? id->ToString() : "";
}

/// A first run as shipped, without an analytics address, and a second whose service fails every upload, so that all
/// that the second reports stays in the saved queue.
TEST(SavedQueue, HoldsTheFirstOpenThatNoAddressHeldBackAndTheSaveIdOfTheCity) {
    Support::Installation installation;
    installation.Run([](HeadlessEngine& engine) { Support::Playing::StartToCity(engine); });
    installation.Run([&](HeadlessEngine& engine) {
        Support::LoopbackServer server;
        server.On("/events", Support::LoopbackServer::Reply::Status(500));
        // The address exists only once the server does, inside the run. The settings are therefore
        // installed anew after the file is written and before play starts.
        installation.Configure(fmt::format("[services]\nanalytics = '{}'\n", server.Url()));
        Platform::Install<Platform::Settings>();
        Support::Playing::StartToCity(engine);
        // Pausing saves the queue.
        engine.Post(Platform::Events::Minimized{true});
        engine.Step();

        const std::vector<StoredEvent> events = SavedEvents();
        const auto firstOpen =
            std::ranges::find(events, std::string_view("first_open"), [](const auto& e) { return e.EventName; });
        ASSERT_NE(firstOpen, events.end());
        const std::string& saveId = StorageController::CloudStorage().SaveGuid();
        EXPECT_EQ(SaveIdOf(*firstOpen), saveId);
        // The first open already accounts for one match, so at least one other event must carry
        // the id too.
        EXPECT_GT(std::ranges::count(events, saveId, SaveIdOf), 1);
    });
}

} // namespace
