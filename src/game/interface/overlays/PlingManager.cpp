/*
 * Places a pling at the top centre of a renderer's bounds and returns it still without a value,
 * for the caller to call `Show` on.
 */
#include "game/interface/overlays/PlingManager.h"

#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/PlingAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"

namespace TALMOEngine {

Pling& PlingManager::Show(KVBEnums::PlingType plingType, Vector3 offset) const {
    const Rect& bounds = _renderer->Bounds();
    // Bounds from x 10 to 30 with their top at y 50 give (20, 50). They are flat, so the depth
    // comes from the object.
    const Vector3 top(bounds.Center().x, bounds.YMax(), _renderer->Owner().Position().z);
    return OverlayManager::Instance()->CreatePling(PlingAssetCollection::Instance()->GetAsset(plingType), top + offset);
}

Pling& PlingManager::Show(KVBEnums::PlingType plingType, Vector3 offset, KVBEnums::Clip sound) const {
    KVBAudioManager::Instance()->PlayClip(sound);
    return Show(plingType, offset);
}

} // namespace TALMOEngine
