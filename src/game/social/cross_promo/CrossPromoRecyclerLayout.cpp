/*
 * Turns a list of ads into recycled rows and reports views for the rows in sight. Initialize keeps
 * the ads whose banner loads, the base class asks InitializeElementView to fill rows, and both
 * Initialize and each scroll run AddViewsWhenFullyVisible. Elements are compared by ad alone,
 * which lets the lookups by ad work without a sprite.
 */
#include "game/social/cross_promo/CrossPromoRecyclerLayout.h"

#include "packages/cross_promo/CrossPromoAd.h"

#include <fmt/format.h>

namespace KVB {

CrossPromoRecyclerLayout::CrossPromoRecyclerLayout(Engine::UI::RectTransform& content)
    : RecyclerScrollRect(content, OtherGameItem::Template(),
                         {.scrollDirection = RecyclerScrollRects::Enums::ScrollDirection::Vertical,
                          .contentAlignment = Engine::UI::Anchor::UpperCenter,
                          .padding = Engine::Margins::All(8),
                          .spacing = {0, 10}}) {}

void CrossPromoRecyclerLayout::OnCreate() {
    RecyclerScrollRect::OnCreate();
    Scrolled += Bind(this, [this](float) { OnScrolled(); });
}

void CrossPromoRecyclerLayout::Initialize(const std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>& ads) {
    std::vector<OtherGameItemElement> elements;
    for (const auto& ad : ads) {
        Engine::Sprite sprite;
        // An ad without a loadable banner gets no element, so the list may be shorter than `ads`,
        // or empty.
        if (ad->TryLoadSprite(sprite))
            elements.push_back({ad, sprite});
    }
    RecyclerScrollRect::Initialize(std::move(elements));
    // Rows in sight from the start are counted here; otherwise they would have to wait for the
    // first scroll.
    AddViewsWhenFullyVisible();
}

void CrossPromoRecyclerLayout::AddViewsWhenFullyVisible() {
    const Rect viewport = Transform().WorldRect();
    // An element that has no row at the moment yields null and is passed over.
    for (const OtherGameItemElement& element : Elements())
        if (OtherGameItem* row = TryGetElementView(element))
            row->AddViewWhenFullyVisible(viewport);
}

void CrossPromoRecyclerLayout::InitializeElementView(OtherGameItem& row, const OtherGameItemElement& element) {
    // Two digits at least, so index 3 names the row "03" and index 12 names it "12".
    row.Owner().SetName(fmt::format("{:02}", IndexOf(element)));
    row.Init(element.Ad, element.Sprite);
}

Vector2
CrossPromoRecyclerLayout::GetNormalizedPositionInViewport(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad) const {
    // The empty sprite does not matter, since equality looks only at the ad.
    return RecyclerScrollRect::GetNormalizedPositionInViewport({ad, {}});
}

OtherGameItem* CrossPromoRecyclerLayout::TryScrollToAd(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad) {
    if (IndexOf({ad, {}}) < 0)
        return nullptr;
    return ScrollToElement(OtherGameItemElement{ad, {}});
}

void CrossPromoRecyclerLayout::TryScrollToAdOverTime(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad,
                                                     float duration, ScrollToOtherGameItemViewEventHandler callback) {
    if (IndexOf({ad, {}}) < 0)
        return;
    // The lambda holds its own share of the ad. The row is looked up again when it runs, so an ad
    // that has left the list by then leads to no callback.
    ScrollToElementOverTime(OtherGameItemElement{ad, {}}, duration, Bind(this, [this, ad, callback] {
                                if (!callback)
                                    return;
                                if (OtherGameItem* row = TryScrollToAd(ad))
                                    callback(*row);
                            }));
}

} // namespace KVB
