/*
 * Gives short names to the static `Set` functions of single axes and alpha channels, so that code
 * without a track can change one number. The channel setters read the whole value, replace one
 * field and write the whole back, so calls for x and then y on one object keep each other's
 * result.
 */
#pragma once

#include "framework/tweening/InterfaceTracks.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/RendererTracks.h"

/// The setters of the one-axis tracks, for use on their own: `UpdatePositionX(object, 10)` keeps y and z.
namespace Tweening::Extensions {

inline constexpr auto UpdatePositionX = XOf<Properties::Position>::Set;
inline constexpr auto UpdatePositionY = YOf<Properties::Position>::Set;
inline constexpr auto UpdatePositionZ = ZOf<Properties::Position>::Set;
inline constexpr auto UpdateLocalScaleX = XOf<Properties::LocalScale>::Set;
inline constexpr auto UpdateLocalScaleY = YOf<Properties::LocalScale>::Set;
inline constexpr auto UpdateLocalScaleZ = ZOf<Properties::LocalScale>::Set;
// Writes tilt and turn together, with the two other angles as just read.
inline constexpr auto UpdateLocalEulerAnglesX = XOf<Properties::LocalEulerAngles>::Set;
inline constexpr auto UpdateLocalEulerAnglesY = YOf<Properties::LocalEulerAngles>::Set;
inline constexpr auto UpdateLocalEulerAnglesZ = ZOf<Properties::LocalEulerAngles>::Set;
inline constexpr auto UpdateAnchoredPositionX = XOf<Properties::AnchoredPosition>::Set;
inline constexpr auto UpdateAnchoredPositionY = YOf<Properties::AnchoredPosition>::Set;
// Goes to the object's own local depth, as an anchored position has no z for `ZOf` to name.
inline constexpr auto UpdateAnchoredPositionZ = Properties::AnchoredDepth::Set;
inline constexpr auto UpdateSizeDeltaX = XOf<Properties::SizeDelta>::Set;
inline constexpr auto UpdateSizeDeltaY = YOf<Properties::SizeDelta>::Set;

/// For any colour: `UpdateColorAlpha<Properties::OutlineColor>(label, 0.5f)`.
template <class ColorProperty>
inline constexpr auto UpdateColorAlpha = AlphaOf<ColorProperty>::Set;

} // namespace Tweening::Extensions
