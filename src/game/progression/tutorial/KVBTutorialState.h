#pragma once

namespace KVBEnums {

/// In the order in which they come. The numbers are stored in saves and reported as the steps.
enum class KVBTutorialState {
    Initial = 0,
    Welcome = 1,
    BuildHouse = 2,
    Road = 3,
    BuildCommercial = 4,
    BuildCommunity = 7,
    Success = 5,
    Finished = 6,
    StateCount = 7,
};

} // namespace KVBEnums
