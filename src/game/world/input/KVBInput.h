#pragma once

#include "game/world/input/IslandInput.h"

/// The game's island input: it leaves to the interface whatever begins on it, and looks first at the land that is
/// owned.
class KVBInput final : public TALMOEngine::IslandInput {
public:
    bool ShouldProcessInput() const override;
    Vector2 GetInitialCameraPosition() const override;

    /// How many things of the interface lie under the first finger, or else under the mouse.
    static int GetUIRaycastCount();
};
