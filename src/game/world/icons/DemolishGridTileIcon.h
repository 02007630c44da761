#pragma once

#include "game/world/icons/ButtonGridTileIcon.h"

/// The mark on a building that is to be pulled down, which keeps moving while it is shown.
class DemolishGridTileIcon final : public ButtonGridTileIcon {
public:
    DemolishGridTileIcon(Settings settings, Engine::UI::Button& button, Tweening::Tweener& idleTweener);

    void Hide() override;
    void Remove() override;

private:
    void OnIconShown() override;
    void StopIdling();

    Handle<Tweening::Tweener> _idleTweener;
};
