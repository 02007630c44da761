#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

namespace CrossPromo {
class CrossPromoAd;
}

/// One of the maker's other games as a large picture, which opens its page in the store.
class PromoPopupView final : public PopupBaseView {
public:
    static constexpr Vector2 MaxImageSize{750, 500};
    static constexpr double InputEnabledDelay = 1;

    /// Shrunk to fit, never enlarged.
    static Vector2 GetImageSize(const Engine::Sprite& sprite);

    void Build() override;
    void Open() override;
    void SetOrvaneGame(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite);
    void OnPromoClicked();

private:
    Handle<Engine::UI::Image> _image;
    Handle<Engine::UI::LayoutElement> _layoutElement;
    Handle<LocalizedText> _name;
    std::shared_ptr<CrossPromo::CrossPromoAd> _crossPromoAd;
    double _crossPromoOpenedTime = 0;
};
