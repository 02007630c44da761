#pragma once

namespace KVBEnums {

/// The kinds of way, as bits. A bridge or crossing has those of both its ways, so code mostly handles them as an `int`.
enum class RoadType { None = 0, Road = 1, Walkway = 2, River = 4 };

} // namespace KVBEnums
