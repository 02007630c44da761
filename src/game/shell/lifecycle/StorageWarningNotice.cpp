#include "game/shell/lifecycle/StorageWarningNotice.h"

#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/loading/Loader.h"
#include "platform/Files.h"
#include "platform/Services.h"

#include <array>
#include <fmt/format.h>
#include <optional>

namespace StorageWarningNotice {
namespace {

using TALMO::Storage::Storage;
using TALMO::Storage::StorageWarning;
namespace Localization = KVB::Translation::Localization;

/// One kind of trouble, and what the player is told of it.
struct Trouble {
    /// None for what loading met and had to leave alone.
    std::optional<StorageWarning> warning;
    const char* title;
    const char* body;
    /// What loading left alone, under the data folder; null for a failure to save.
    const std::vector<Platform::Path>& (*leftAlone)() = nullptr;
};

constexpr std::array Troubles{
    Trouble{StorageWarning::DiskFull, "storage_warning_title", "storage_warning_disk_full"},
    Trouble{StorageWarning::CreateDirectoryUnauthorizedException, "storage_warning_title", "storage_warning_no_rights"},
    Trouble{StorageWarning::SaveFailed, "storage_warning_title", "storage_warning_failed"},
    Trouble{std::nullopt, "storage_warning_unreadable_title", "storage_warning_unreadable", &Storage::UnreadableFiles},
    Trouble{std::nullopt, "storage_warning_title", "storage_warning_unlisted", &Storage::UnlistedFolders},
};

/// How far the player has heard of one kind.
struct Telling {
    /// The player has closed its popup.
    bool told = false;
    /// The popup manager that was asked for it. A request waiting in its queue goes with it when the scene does.
    ObjectId askedOf;
};

/// Asks again for what went unseen. Not at once, since the game may be closing every popup: one that the queue opens
/// meanwhile is closed as well. Nor while scenes change, since the next one asks as it starts.
Routine AskAgain() {
    co_yield NextFrame;
    if (!KVB::Loader::IsLoading())
        TellOfNewTrouble();
}

std::array<Telling, Troubles.size()>& Tellings() {
    static std::array<Telling, Troubles.size()> tellings;
    return tellings;
}

bool HasComeUp(const Trouble& trouble) {
    if (!trouble.warning)
        return !trouble.leftAlone().empty();
    return std::ranges::find(Storage::Warnings(), *trouble.warning) != Storage::Warnings().end();
}

/// A path reads from left to right in every language. The marks keep its slashes in their places within text that
/// reads from right to left.
LocalizedString PathText(const Platform::Path& path) {
    constexpr std::string_view LeftToRightMark = "\u200E";
    return Localization::Literal(fmt::format("{0}{1}{0}", LeftToRightMark, path.string()));
}

/// The folders, or the files, that the player is to look at.
LocalizedString Where(const Trouble& trouble) {
    if (trouble.warning)
        return PathText(Platform::Get<Platform::Files>().DataFolder());
    std::vector<LocalizedString> paths;
    for (const Platform::Path& path : trouble.leftAlone()) {
        if (!paths.empty())
            paths.push_back(Localization::LiteralNewLineString);
        paths.push_back(PathText(path));
    }
    return Localization::Concat(std::move(paths));
}

} // namespace

void TellOfNewTrouble() {
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups)
        return;
    for (std::size_t i = 0; i < Troubles.size(); ++i) {
        const Trouble& trouble = Troubles[i];
        Telling& telling = Tellings()[i];
        if (telling.told || telling.askedOf.IsAlive() || !HasComeUp(trouble))
            continue;
        telling.askedOf = popups->Id();
        const Action told = [i] { Tellings()[i].told = true; };
        const Action unseen = [i] {
            Tellings()[i].askedOf = {};
            if (PopupManager* manager = PopupManager::InstanceIfAvailable())
                manager->StartRoutine(AskAgain());
        };
        popups->RequestPopup(GenericPopupRequest(Localization::Key(trouble.title),
                                                 Localization::Format(Localization::Key(trouble.body), Where(trouble)),
                                                 Localization::Key("ok"), {}, {}, told, {}, told, true, true)
                                 .SetUnansweredAction(unseen));
    }
}

} // namespace StorageWarningNotice
