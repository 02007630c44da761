#pragma once

#include "game/interface/popups/PopupBaseView.h"
#include "game/shop/deals/StarterDealItem.h"

/// Shows the two starter packs, and closes once neither can be bought any more.
class StarterDealsPopupView final : public PopupBaseView {
public:
    void Build() override;
    using PopupBaseView::Open;
    void Open() override;
    using PopupBaseView::Close;
    void Close() override;

private:
    void OnDestroy() override;

    void Fill();
    void OnAvailabilityChanged(bool);
    Routine Tick();

    Handle<LocalizedText> _countdown;
    Handle<StarterDealItem> _cashItem;
    Handle<StarterDealItem> _goldItem;
    Routine _timer;
};
