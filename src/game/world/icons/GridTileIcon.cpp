/*
 * Plays one tweener forwards to bring an icon in and backwards to take it away. Show, Hide and
 * Remove all pass through Animate, which notes in _ending what the animation is for; when the
 * tweener finishes, that note picks the hook to call. A newer request replaces the note of an
 * older one.
 */
#include "game/world/icons/GridTileIcon.h"

#include "framework/tweening/Tweener.h"
#include "game/interface/overlays/OverlayManager.h"

namespace TALMOEngine {

GridTileIcon::GridTileIcon(Settings settings) : _settings(settings) {
    _settings.tweener->FinishedPlaying += Bind(this, &GridTileIcon::OnFinishedPlaying);
}

void GridTileIcon::OnStart() {
    // An icon on its way out is left alone: switched off now, it would never finish its animation
    // and so never be destroyed.
    if (_ending != Ending::Removed && OverlayManager::Instance()->InteractionDisabled())
        OnIconHidden();
}

void GridTileIcon::Show() {
    // Must come before Animate, which skips the animation of an inactive icon.
    Owner().SetActive(true);
    Animate(false, Ending::Shown);
}

void GridTileIcon::Hide() {
    Animate(true, Ending::Hidden);
}

void GridTileIcon::Remove() {
    Animate(true, Ending::Removed);
}

void GridTileIcon::Animate(bool reversed, Ending ending) {
    Tweening::Tweener& tweener = *_settings.tweener;
    if (tweener.IsPlaying())
        tweener.Stop();
    // Set before anything plays, because OnFinishedPlaying reads it and may be called straight
    // from this method.
    _ending = ending;
    // An inactive icon is out of sight already, and its animation would never end.
    if (!Owner().IsActive())
        OnFinishedPlaying();
    else if (reversed)
        tweener.PlayReverse();
    else
        tweener.Play();
}

void GridTileIcon::OnFinishedPlaying() {
    switch (_ending) {
    case Ending::Shown: return OnIconShown();
    case Ending::Hidden: return OnIconHidden();
    case Ending::Removed: return OnIconRemoved();
    }
}

} // namespace TALMOEngine
