#pragma once

#include "base/time/TimeSpan.h"
#include "engine/scene/Object.h"

class KVBDropChestManager;
class TimeSpanDisplay;

/// The HUD's button for the loaded island's chest. It counts down, and once the chest is ready a tap drops it.
class DropChestHUDButton final : public Engine::Component {
public:
    DropChestHUDButton(TimeSpanDisplay& dropChestTimer, Engine::Object& dropChestCheck);

    /// Null hides the button.
    void Init(Handle<KVBDropChestManager> manager);
    void OnHUDButtonClick() const;
    void UpdateButton();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButton(); }

    void OnIslandLoaded(Engine::Object& island);
    TimeSpan TimeLeft() const;

    Handle<TimeSpanDisplay> _dropChestTimer;
    Handle<Engine::Object> _dropChestCheck;
    Handle<KVBDropChestManager> _manager;
};
