#pragma once

#include "engine/scene/Component.h"

/// Starts the game: brings the saves up to date, applies the language, starts the services and asks for the welcome
/// screen.
class KVBFirst final : public Engine::Component {
private:
    void OnCreate() override;
};
