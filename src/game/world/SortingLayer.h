#pragma once

/// The layers in which an island is drawn, from back to front.
namespace SortingLayer {

inline constexpr int Terrain = -10;
inline constexpr int Mist = -7;
inline constexpr int GridOverlay = -5;
/// Whatever stands on the grid.
inline constexpr int Default = 0;
/// Whatever moves on it, and so passes between the buildings.
inline constexpr int Walkers = Default;
/// Over the town, but under a building being placed or moved, which must stay in sight.
inline constexpr int Clouds = 3;
inline constexpr int BuildingPreview = 5;
inline constexpr int Effects = 10;
inline constexpr int Overlays = 20;

} // namespace SortingLayer
