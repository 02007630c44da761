#pragma once

#include "base/geometry/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/layout/RecyclerLayoutElementView.h"

namespace CrossPromo {
class CrossPromoAd;
}

/// A row of the other-games list: the game's banner, its name and a button to its page in the store.
class OtherGameItem final : public KVB::RecyclerLayoutElementView {
public:
    static constexpr Vector2 Size{400, 100};

    /// The template of a row.
    static Engine::Template Template();

    void Init(std::shared_ptr<CrossPromo::CrossPromoAd> ad, const Engine::Sprite& sprite);
    void OnDownloadButtonClick();
    /// Counts the ad's view once the row lies wholly within `viewport`.
    void AddViewWhenFullyVisible(const Rect& viewport);

private:
    Handle<Engine::UI::Image> _gameImage;
    Handle<LocalizedText> _name;
    std::shared_ptr<CrossPromo::CrossPromoAd> _ad;
};
