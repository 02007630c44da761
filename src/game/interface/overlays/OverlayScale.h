#pragma once

/// How the interface's units, in which buttons and texts are measured, compare with the island's, on which the
/// overlays stand and which the camera zooms.
namespace OverlayScale {

/// The world units that one unit of the screen's interface covers at the camera's zoom. The interface's unit is that
/// of the frontmost screen canvas, so that an overlay and the HUD agree on the size of a finger; with no camera it
/// is 1.
float WorldUnitsPerInterfaceUnit();

} // namespace OverlayScale
