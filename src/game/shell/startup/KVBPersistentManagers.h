#pragma once

#include "engine/scene/Template.h"

/// Makes a scene's long-lived managers at that scene's first load. Surviving scene switches is up to each of them.
class KVBPersistentManagers final : public Engine::Component {
public:
    KVBPersistentManagers(std::string currentSceneName, std::vector<Engine::Template> managers)
        : _currentSceneName(std::move(currentSceneName)), _managers(std::move(managers)) {}

private:
    void OnCreate() override;

    std::string _currentSceneName;
    std::vector<Engine::Template> _managers;
};
