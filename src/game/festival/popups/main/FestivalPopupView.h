#pragma once

#include "game/interface/popups/ContentManager.h"
#include "game/interface/popups/PopupBaseView.h"

namespace KVB {
class TabView;
}

namespace KVBFestivalSystem {

class DeliveryContent;
class ExchangeContent;
class FestivalBuildingsContent;
class FestivalPopupRequest;
class WalletContent;
class WatchVideoContent;

/// The festival popup's tab bar over its five pages. Which tabs show is decided each time it opens.
class FestivalPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Init() override;

    /// Keeps the request's parameters for the pages, and shows the tabs that have something to show.
    void UpdateContentsState(const FestivalPopupRequest& request);
    /// Opens the requested tab, or the next one that is shown.
    void OpenContent(const FestivalPopupRequest& request);
    ContentManager& Contents() const { return *_contentManager; }

private:
    static bool IsContentValid(int index, const FestivalPopupRequest& request);
    BaseContent* GetContentForIndex(int index);
    ContentParams GetContentParamsForIndex(int index);

    Handle<KVB::TabView> _tabView;
    Handle<DeliveryContent> _orderStatusContentView;
    Handle<WalletContent> _walletContentView;
    Handle<ExchangeContent> _exchangeContentView;
    Handle<FestivalBuildingsContent> _buildingsContentView;
    Handle<WatchVideoContent> _watchVideoContent;
    ContentParams _params;
    std::unique_ptr<ContentManager> _contentManager;
};

} // namespace KVBFestivalSystem
