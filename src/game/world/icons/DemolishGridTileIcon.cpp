/*
 * Starts a looping second animation once the icon's entrance has ended, and stops it before the
 * icon is hidden or removed.
 */
#include "game/world/icons/DemolishGridTileIcon.h"

#include "framework/tweening/Tweener.h"

DemolishGridTileIcon::DemolishGridTileIcon(Settings settings, Engine::UI::Button& button,
                                           Tweening::Tweener& idleTweener)
    : ButtonGridTileIcon(settings, button), _idleTweener(idleTweener) {}

void DemolishGridTileIcon::Hide() {
    StopIdling();
    ButtonGridTileIcon::Hide();
}

void DemolishGridTileIcon::Remove() {
    StopIdling();
    ButtonGridTileIcon::Remove();
}

void DemolishGridTileIcon::OnIconShown() {
    // Show may run again while the icon still idles, so the loop is stopped before it restarts.
    StopIdling();
    _idleTweener->Play();
}

void DemolishGridTileIcon::StopIdling() {
    if (_idleTweener->IsPlaying())
        _idleTweener->Stop();
}
