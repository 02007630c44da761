#pragma once

namespace KVBEnums {

/// The looks of the texts that float up from buildings.
enum class PlingType { Cash = 0, Gold = 1, Xp = 2, Text = 3, RedWarningText = 4 };

} // namespace KVBEnums
