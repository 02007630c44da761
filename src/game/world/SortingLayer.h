#pragma once

/// The layers in which an island is drawn, from back to front.
namespace SortingLayer {

inline constexpr int Terrain = -10;
/// Whatever stands on the grid.
inline constexpr int Default = 0;
inline constexpr int Effects = 10;
inline constexpr int Overlays = 20;

} // namespace SortingLayer
