#pragma once

#include "game/shell/cloud/StorageController.h"
#include "game/shell/loading/SceneRequest.h"

namespace KVB {

/// Asks for the city, once it is settled which save that is.
class GameSceneRequest final : public SceneRequest {
public:
    std::string SceneName() const override { return "Game"; }
    float LoadingWeight() const override { return 0.4f; }
    /// The world map answers a tap on an island at once.
    bool TakesTapsWhileRevealed() const override { return true; }

    Routine LoadDuringSceneSwitch() override {
        while (!StorageController::Initialized())
            co_yield NextFrame;
        Complete();
    }
};

} // namespace KVB
