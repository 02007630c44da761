/*
 * Creates the desktop platform first, since the device is asked for entropy right after it, then
 * starts the game and returns the engine's result. A std::exception ends as a printed message and
 * EXIT_FAILURE.
 */
#include "app/Start.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/desktop/Desktop.h"

int main() {
    try {
        const Platform::Desktop desktop("Calvoria");
        Engine::Random::Seed(Platform::Get<Platform::Device>().Entropy());
        App::Start();
        return Engine::Application::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
