#pragma once

#include "support/HeadlessEngine.h"
#include "support/TemporaryFolder.h"

#include <filesystem>

/// A game on the largest island built full, with three other islands visited, as version 2.9.2 saved it months
/// before: the save is copied into the folder, and the options start there on the day it was played again.
inline Support::EngineOptions EarlierFullIsland(const Support::TemporaryFolder& folder) {
    std::filesystem::copy(std::filesystem::path(FIXTURES) / "saves/2.9.2-full-island", folder.Path(),
                          std::filesystem::copy_options::recursive);
    Support::EngineOptions options;
    options.dataFolder = folder.Path();
    options.now = {2027, 6, 1, 12, 0, 0, DateTimeKind::Utc};
    return options;
}
