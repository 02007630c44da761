/*
 * Scales its object by 0.85 of the world units per interface unit, held between 1 and 2.5: 2 gives
 * 1.7, 4 gives 2.5.
 */
#include "game/interface/overlays/KeepLegible.h"

#include "engine/scene/Object.h"
#include "game/interface/overlays/OverlayScale.h"

void KeepLegible::OnLateUpdate() {
    const float scale = std::clamp(0.85f * OverlayScale::WorldUnitsPerInterfaceUnit(), 1.0f, LargestScale);
    Owner().SetLocalScale(Vector2(1, 1) * scale);
}
