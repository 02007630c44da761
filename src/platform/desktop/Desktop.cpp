#include "platform/desktop/Desktop.h"

#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FolderSavedGames.h"
#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/LogOutput.h"
#include "platform/desktop/Memory.h"
#include "platform/desktop/NoOnlineServices.h"
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/PosixSystem.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/stand_ins/StandIns.h"

#include <csignal>

namespace Platform {

Desktop::Desktop(const std::string& title) {
    // A peer that hangs up, or a file that outgrows its limit, is a failed call and not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    KeepLargeBlocksApart();

    const Path dataFolder = Install<Files, PosixFiles>(PosixFiles::UsersDataFolder()).DataFolder();
    // Without its folder the game can still be played; each save will say what is wrong.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    _lock = std::make_unique<InstanceLock>(dataFolder);
    if (_lock->IsHeldElsewhere())
        throw Error(fmt::format("{} is already running with the data in {}.", title, dataFolder.string()));
    _log = std::make_unique<LogOutput>(dataFolder / "log.txt");

    Install<Clocks, PosixClocks>();
    Install<Device, PosixDevice>();
    Install<Preferences>();
    const Settings& settings = Install<Settings>();
    Install<SavedGames, FolderSavedGames>(settings["cloud_folder"]);
    Install<OnlineServices, NoOnlineServices>();
    InstallStandIns();
    Install<Notifications, DesktopNotifications>(title);
    Install<Http, CurlHttp>();
    Install<Images, SdlImages>();
    Install<Audio, SdlAudio>();
    Install<Window, SdlWindow>(title, HasRealGpu());
}

Desktop::~Desktop() {
    Uninstall<Audio, Window, Notifications>();
}

} // namespace Platform
