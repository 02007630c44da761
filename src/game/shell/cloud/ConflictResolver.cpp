/*
 * Parses versions and cloud records into comparable states, then picks a solution by tests whose
 * order matters, since the first that fits wins.
 */
#include "game/shell/cloud/ConflictResolver.h"

#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "framework/utilities/IDictionaryExtensions.h"

GameVersion GameVersion::Parse(std::string_view text) {
    GameVersion version;
    for (const std::string_view number : Text::Split(text, '.'))
        version.numbers.push_back(ParsingUtils::ParseInt(number));
    // The count is tested first because std::ranges::min must not be given an empty range.
    if (version.numbers.size() < 2 || version.numbers.size() > 4 || std::ranges::min(version.numbers) < 0)
        throw FormatError("'" + std::string(text) + "' is not a version.");
    return version;
}

CloudGameState CloudGameState::From(const Save::Dictionary& record) {
    using namespace TALMO::Core::IDictionaryExtensions;
    const auto text = [&](std::string_view key) {
        return Get(record, key).IsNull() ? std::nullopt : std::optional(GetString(record, key));
    };
    const Save::Value game = Get(record, "Game");
    // A record without a version counts as 0.0.0, the lowest version of three numbers.
    return {.SaveGame = game.IsNull() ? nullptr : game.As<Save::DictionaryPtr>(),
            .SaveGuid = text("SaveGuid"),
            .SaveStateGuid = text("SaveStateGuid"),
            .InstallGuid = text("InstallGuid"),
            .PlayerLevel = GetInt(record, "Level", 1),
            .GameVersion = ::GameVersion::Parse(text("GameVersion").value_or("0.0.0"))};
}

ConflictResolver::ConflictSolution ConflictResolver::Resolve(const LocalGameState& local, const CloudGameState& cloud) {
    // Numbers are compared, not text: a cloud version of 2.10 is newer than a local 2.9.2, because
    // 10 is more than 9.
    if (cloud.GameVersion > local.LocalGameVersion)
        return ConflictSolution::InvalidGameVersion;
    // This must precede the last test. A new installation has an identifier of its own, so the
    // player would otherwise be asked about a local city that does not exist.
    if (cloud.SaveGame && !cloud.SaveGuid.value_or("").empty() && local.IsNewInstall)
        return ConflictSolution::PickCloud;
    // Two missing identifiers are equal as well, and give None.
    if (cloud.SaveStateGuid == local.LocalSaveStateGuid)
        return ConflictSolution::None;
    return cloud.InstallGuid == local.InstallGuid ? ConflictSolution::PickLocal : ConflictSolution::AskPlayer;
}
