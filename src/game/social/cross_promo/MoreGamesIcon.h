#pragma once

#include "base/geometry/Rect.h"
#include "engine/scene/Template.h"
#include "engine/ui/Element.h"
#include "engine/ui/graphics/Image.h"

namespace CrossPromo {
class CrossPromoAd;
}

/// One of the maker's other games on the welcome screen: its icon, greyed with a tick when it is installed already.
class MoreGamesIcon final : public Engine::UI::Element {
public:
    static Engine::Template Template();

    void Init(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite);
    void AddViewWhenFullyVisible(const Rect& viewport);
    void OnIconClicked();

private:
    void OnDestroy() override;

    Handle<Engine::UI::Image> _adIcon;
    Handle<Engine::UI::Image> _badge;
    std::shared_ptr<CrossPromo::CrossPromoAd> _ad;
};
