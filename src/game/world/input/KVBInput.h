#pragma once

#include "game/world/input/IslandInput.h"

/// The game's island input: it leaves to the interface whatever begins on it, and looks first at the land that is
/// owned.
class KVBInput final : public TALMOEngine::IslandInput {
public:
    bool ShouldProcessInput() const override;
    Vector2 GetInitialCameraPosition() const override;
    /// Nearer than halfway, so that the owned land fills the view and what stands on it can be made out at once.
    float GetInitialCameraSize() const override;

    /// How many things of the interface lie under the first finger, or else under the mouse.
    static int GetUIRaycastCount();
};
