#include "game/shell/startup/KVBFirst.h"

#include "engine/Application.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/loading/Loader.h"
#include "game/shell/loading/WelcomeSceneRequest.h"
#include "game/shell/migration/Migrator.h"
#include "game/shell/startup/PackagesBootstrapper.h"
#include "game/shell/startup/ServiceRegisterers.h"
#include "platform/Services.h"
#include "platform/Window.h"

namespace {

namespace Localization = KVB::Translation::Localization;

/// The trees may be half migrated, so on failure the game ends before anything can save them.
bool MigrateOrQuit() {
    try {
        KVBMigrator::Migrator::Migrate();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Describe(error));
        Platform::Get<Platform::Window>().ShowError(
            "This version of Calvoria cannot read your saved games. They have not been changed.");
        Engine::Application::Quit(EXIT_FAILURE);
        return false;
    }
}

void ApplyStoredLanguage() {
    KVBSettings& settings = KVBSettings::Instance();
    settings.SwitchLanguage(settings.CultureIdentifier());
    // The stored choice stays as it is: a later version may have that language again.
    if (!Localization::CurrentCulture())
        Localization::SetCurrentCulture(Localization::GetSystemDefaultCulture());
}

} // namespace

void KVBFirst::OnCreate() {
    if (!MigrateOrQuit())
        return;
    KVB::EnsureEngineScheduler();
    ApplyStoredLanguage();
    Platform::Get<Platform::Window>().SetKeepAwake(true);
    StorageController::Initialize();
    OrvanePackageBootstrapper::PackagesBootstrapper::Initialize();
    KVB::Loader::LoadScene(std::make_shared<KVB::WelcomeSceneRequest>());
}
