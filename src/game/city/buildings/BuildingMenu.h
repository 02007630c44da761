#pragma once

#include "engine/scene/Object.h"

class KVBBuilding;
class OverlayButtons;
class OverlayTitle;

/// The name and the actions that a tap opens over a building. One building at a time has them open.
class BuildingMenu final : public Engine::Component {
public:
    explicit BuildingMenu(KVBBuilding& building);

    /// A building that is being worked on offers its speed-up instead.
    void Toggle();
    void Close();

private:
    void OnDisable() override { Close(); }

    void Open();
    void EnableButtons();
    void Move();
    void AskToDemolish();
    void Demolish();

    Handle<KVBBuilding> _building;
    Handle<OverlayTitle> _overlayTitle;
    Handle<OverlayButtons> _overlayButtons;
};
