#include "game/shell/lifecycle/StorageWarningNotice.h"

#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "platform/Files.h"
#include "platform/Services.h"

#include <set>

namespace StorageWarningNotice {
namespace {

using TALMO::Storage::Storage;
using TALMO::Storage::StorageWarning;
namespace Localization = KVB::Translation::Localization;

/// What the player is told of; the newest file that could not be read is told of as a warning of its own.
struct Trouble {
    StorageWarning warning;
    const char* body;
};

/// `None` stands for a file that loading passed over.
constexpr std::array Troubles{
    Trouble{StorageWarning::DiskFull, "storage_warning_disk_full"},
    Trouble{StorageWarning::CreateDirectoryUnauthorizedException, "storage_warning_no_rights"},
    Trouble{StorageWarning::SaveFailed, "storage_warning_failed"},
    Trouble{StorageWarning::None, "storage_warning_unreadable"},
};

std::set<StorageWarning>& Told() {
    static std::set<StorageWarning> told;
    return told;
}

bool HasComeUp(StorageWarning warning) {
    if (warning == StorageWarning::None)
        return !Storage::UnreadableFiles().empty();
    return std::ranges::find(Storage::Warnings(), warning) != Storage::Warnings().end();
}

/// A path reads from left to right in every language. The marks keep its slashes in their places within text that
/// reads from right to left.
LocalizedString PathText(const Platform::Path& path) {
    constexpr std::string_view LeftToRightMark = "\u200E";
    return Localization::Literal(fmt::format("{0}{1}{0}", LeftToRightMark, path.string()));
}

/// The folder, or the files, that the player is to look at.
LocalizedString Where(StorageWarning warning) {
    if (warning != StorageWarning::None)
        return PathText(Platform::Get<Platform::Files>().DataFolder());
    std::vector<LocalizedString> files;
    for (const Platform::Path& file : Storage::UnreadableFiles()) {
        if (!files.empty())
            files.push_back(Localization::LiteralNewLineString);
        files.push_back(PathText(file));
    }
    return Localization::Concat(std::move(files));
}

} // namespace

void TellOfNewTrouble() {
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups)
        return;
    for (const Trouble& trouble : Troubles) {
        if (Told().contains(trouble.warning) || !HasComeUp(trouble.warning))
            continue;
        Told().insert(trouble.warning);
        const char* title =
            trouble.warning == StorageWarning::None ? "storage_warning_unreadable_title" : "storage_warning_title";
        popups->RequestPopup(GenericPopupRequest::GetInfoPopup(
            Localization::Key(title), Localization::Format(Localization::Key(trouble.body), Where(trouble.warning)), {},
            true, true));
    }
}

} // namespace StorageWarningNotice
