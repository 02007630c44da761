#pragma once

#include "engine/scene/Component.h"
#include "game/interface/hud/HUDViewState.h"

#include <initializer_list>
#include <optional>

class HUDView;

/// Shows its object in some modes of the HUD and hides it in the others.
class HUDViewStateListener final : public Engine::Component {
public:
    HUDViewStateListener(Handle<HUDView> hudView, std::initializer_list<HUDViewState> visibleStates);

    /// Decides in place of the mode, until it is cleared.
    void SetOverride(bool visible);
    void ClearOverride();

private:
    void OnStart() override;
    void OnViewStateChanged(HUDViewState oldState, HUDViewState newState);

    bool IsVisibleIn(HUDViewState state) const { return (static_cast<int>(state) & _combinedStates) != 0; }
    bool IsVisible() const { return _override.value_or(_stateVisible); }

    Handle<HUDView> _hudView;
    int _combinedStates = 0;
    bool _stateVisible = true;
    std::optional<bool> _override;
};
