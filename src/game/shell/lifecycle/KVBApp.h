#pragma once

#include "engine/Application.h"
#include "platform/Services.h"
#include "platform/Window.h"

/// The two ways out of the game.
namespace KVBApp {

/// Sends the game to the background, where it is saved and paused.
inline void Quit() {
    Platform::Get<Platform::Window>().Minimize();
}

inline void ForceQuit(int exitCode = 0) {
    Engine::Application::Quit(exitCode);
}

} // namespace KVBApp
