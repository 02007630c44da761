/*
 * Switches its object on and off as the HUD's mode changes, from a set of modes kept as bits. The
 * mode's verdict is stored apart from the override, so that it stays up to date while the override
 * decides.
 */
#include "game/interface/hud/HUDViewStateListener.h"

#include "engine/scene/Object.h"
#include "game/interface/hud/HUDView.h"

HUDViewStateListener::HUDViewStateListener(Handle<HUDView> hudView, std::initializer_list<HUDViewState> visibleStates)
    : _hudView(hudView) {
    // Island and WorldMap give 1 | 4 = 5. Confirm is then hidden, as 2 & 5 is 0. An empty list
    // matches no mode.
    for (const HUDViewState state : visibleStates)
        _combinedStates |= static_cast<int>(state);
}

void HUDViewStateListener::SetOverride(bool visible) {
    _override = visible;
    Owner().SetActive(IsVisible());
}

void HUDViewStateListener::ClearOverride() {
    // What counts is that an override was set, even one of false. Without one the object is left
    // alone.
    if (std::exchange(_override, std::nullopt))
        Owner().SetActive(IsVisible());
}

void HUDViewStateListener::OnStart() {
    // Without a view the mode counts as visible, and only an override can hide the object.
    if (!_hudView)
        return;
    _hudView->ViewStateChangedEvent += Bind(this, &HUDViewStateListener::OnViewStateChanged);
    _stateVisible = IsVisibleIn(_hudView->ViewState());
    Owner().SetActive(_stateVisible);
}

void HUDViewStateListener::OnViewStateChanged(HUDViewState, HUDViewState newState) {
    // The new verdict is stored even under an override, so that ClearOverride falls back to the
    // current mode.
    if (const bool visible = IsVisibleIn(newState); std::exchange(_stateVisible, visible) != visible)
        Owner().SetActive(IsVisible());
}
