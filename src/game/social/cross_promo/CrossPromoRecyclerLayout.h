#pragma once

#include "game/social/cross_promo/OtherGameItem.h"
#include "packages/recycler_scroll_rects/RecyclerScrollRect.h"

namespace KVB {

/// One game of the list: its ad, and the banner loaded for it.
struct OtherGameItemElement {
    std::shared_ptr<CrossPromo::CrossPromoAd> Ad;
    Engine::Sprite Sprite;

    Vector2 Size() const { return OtherGameItem::Size; }
    bool operator==(const OtherGameItemElement& other) const { return Ad == other.Ad; }
};

/// The other-games list, which counts each game's view once its row has been wholly in sight.
class CrossPromoRecyclerLayout final
    : public RecyclerScrollRects::RecyclerScrollRect<OtherGameItemElement, OtherGameItem> {
public:
    using OtherGameItemElement = KVB::OtherGameItemElement;
    using ScrollToOtherGameItemViewEventHandler = Delegate<void(OtherGameItem&)>;

    explicit CrossPromoRecyclerLayout(Engine::UI::RectTransform& content);

    /// Those ads whose banner loads.
    void Initialize(const std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>& ads);
    void AddViewsWhenFullyVisible();
    void OnScrolled() { AddViewsWhenFullyVisible(); }

    Vector2 GetNormalizedPositionInViewport(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad) const;
    OtherGameItem* TryScrollToAd(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad);
    void TryScrollToAdOverTime(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad, float duration,
                               ScrollToOtherGameItemViewEventHandler callback);

private:
    void OnCreate() override;
    void InitializeElementView(OtherGameItem& row, const OtherGameItemElement& element) override;
    void DeinitializeElementView(OtherGameItem& /*row*/) override {}
};

} // namespace KVB
