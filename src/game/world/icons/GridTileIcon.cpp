#include "game/world/icons/GridTileIcon.h"

#include "framework/tweening/Tweener.h"
#include "game/interface/overlays/OverlayManager.h"

namespace TALMOEngine {

GridTileIcon::GridTileIcon(Settings settings) : _settings(settings) {
    _settings.tweener->FinishedPlaying += Bind(this, &GridTileIcon::OnFinishedPlaying);
}

void GridTileIcon::OnStart() {
    if (_onFinished != &GridTileIcon::OnIconRemoved && OverlayManager::Instance()->InteractionDisabled())
        OnIconHidden();
}

void GridTileIcon::Show() {
    Owner().SetActive(true);
    Animate(false, &GridTileIcon::OnIconShown);
}

void GridTileIcon::Hide() {
    Animate(true, &GridTileIcon::OnIconHidden);
}

void GridTileIcon::Remove() {
    Animate(true, &GridTileIcon::OnIconRemoved);
}

void GridTileIcon::Animate(bool reversed, Hook onFinished) {
    Tweening::Tweener& tweener = *_settings.tweener;
    if (tweener.IsPlaying())
        tweener.Stop();
    _onFinished = onFinished;
    // An inactive icon is out of sight already, and its animation would never end.
    if (!Owner().IsActive())
        OnFinishedPlaying();
    else if (reversed)
        tweener.PlayReverse();
    else
        tweener.Play();
}

} // namespace TALMOEngine
