#pragma once

#include "game/interface/popups/PopupBaseView.h"
#include "game/social/cross_promo/CrossPromoRecyclerLayout.h"

/// A scrolling list of the maker's other games, or a word that there are none.
class OtherGamesPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void Close() override;
    using PopupBaseView::Close;
    using PopupBaseView::Open;

    void Show(const std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>& ads);
    void ResetScroll();

private:
    Handle<KVB::CrossPromoRecyclerLayout> _list;
    Handle<Engine::Object> _empty;
};
