#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/services/KeepAcrossScenesScript.h"

/// What each scene is made of. Objects are created, and then started, in the order in which they are written.
namespace App {

void BuildFirstScene(Engine::Scene& scene);
void BuildSplashScene(Engine::Scene& scene);
void BuildWelcomeScene(Engine::Scene& scene);
void BuildLoadingScene(Engine::Scene& scene);
void BuildGameScene(Engine::Scene& scene);

/// The template of a manager that survives scene switches.
template <class Manager>
Engine::Template Persistent(std::string name) {
    return Engine::Template(std::move(name), [](Engine::Object& object) {
        object.Add<Manager>();
        object.Add<KeepAcrossScenesScript>();
    });
}

} // namespace App
