/*
 * Lays out five tabs over five stacked pages and lets a ContentManager switch between them. Build
 * creates the widgets, and Init then ties the manager to the tab bar and to two callbacks that
 * give the page and the parameters for an index. For each request, UpdateContentsState stores the
 * parameters and decides which tabs are active before OpenContent asks for the wanted one. Tabs
 * are known by their position, which is cast to and from FestivalPopupTab throughout.
 */
#include "game/festival/popups/main/FestivalPopupView.h"

#include "game/festival/activities/FestivalVideoWatching.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/tabs/DeliveryContent.h"
#include "game/festival/popups/tabs/ExchangeContent.h"
#include "game/festival/popups/tabs/FestivalBuildingsContent.h"
#include "game/festival/popups/tabs/WalletContent.h"
#include "game/festival/popups/tabs/WatchVideoContent.h"
#include "game/interface/kit/Kit.h"

namespace KVBFestivalSystem {

using namespace Kit;

void FestivalPopupView::Build() {
    const auto tab = [](std::string name, const char* key, const char* icon) {
        return Tab(key, icon).Named(name + "Tab");
    };
    // The order must match the values of FestivalPopupTab. The third tab has index 2, which the
    // switches below read as Exchange, so a tab moved here alone would open another tab's page.
    const Node tabs = Tabs({tab("Delivery", "festival.tab_delivery", "icons/delivery"),
                            tab("Wallet", "festival.tab_wallet", "icons/crate"),
                            tab("Exchange", "festival.tab_exchange", "icons/exchange"),
                            tab("Buildings", "festival.tab_buildings", "icons/commercial"),
                            tab("WatchVideo", "festival.tab_video", "icons/video")});
    // The pages are found through their handles in GetContentForIndex, so their order in the stack
    // does not tie them to the tabs.
    const Node pages =
        Stack(DeliveryContent::Make().As(&_orderStatusContentView), WalletContent::Make().As(&_walletContentView),
              ExchangeContent::Make().As(&_exchangeContentView),
              FestivalBuildingsContent::Make().As(&_buildingsContentView),
              WatchVideoContent::Make().As(&_watchVideoContent))
            .Named("Pages")
            .GrowTall();
    DialogAround(*this, {.width = 1000, .height = 660, .tone = Tone::Purple}, Title("festival.title"),
                 Column(tabs.As(&_tabView), pages).Spacing(10).Padding({22, 22, 8, 20}))
        .Furnish(Owner());
}

void FestivalPopupView::Init() {
    PopupBaseView::Init();
    // Dereferences the tab bar's handle, so Build must have run by now.
    _contentManager =
        std::make_unique<ContentManager>(*_tabView, *this, Bind(this, &FestivalPopupView::GetContentForIndex),
                                         Bind(this, &FestivalPopupView::GetContentParamsForIndex));
}

void FestivalPopupView::UpdateContentsState(const FestivalPopupRequest& request) {
    _params = request.Params();
    // Each tab is judged anew for each request, so one that was inactive returns once its activity
    // exists.
    for (int index = 0; index < _tabView->TotalTabsAmount(); ++index)
        _tabView->SetTabActive(index, IsContentValid(index, request));
}

void FestivalPopupView::OpenContent(const FestivalPopupRequest& request) {
    _contentManager->OpenContent(static_cast<int>(request.TabIndex()));
}

// Delivery is judged by the festival in the request, while Exchange, Buildings and WatchVideo ask
// the manager about the current state and are invalid without one. Wallet is valid in every case,
// so there is a tab left to show. An index outside the enum is invalid.
bool FestivalPopupView::IsContentValid(int index, const FestivalPopupRequest& request) {
    const FestivalSystemManager* manager = FestivalSystemManager::InstanceIfAvailable();
    switch (static_cast<FestivalPopupTab>(index)) {
    case FestivalPopupTab::Delivery: return DeliveryContent::CanContentBeActive(request.Festival().get());
    case FestivalPopupTab::Wallet: return true;
    case FestivalPopupTab::Exchange: {
        const auto exchange = manager ? manager->GetFirstActivity<FestivalCurrenciesExchange>() : nullptr;
        return exchange && !exchange->Props().Exchanges().empty();
    }
    case FestivalPopupTab::Buildings:
        return manager && manager->IsFestivalActive() && !FestivalBuildingsContent::GetAllFestivalBuildings().empty();
    case FestivalPopupTab::WatchVideo: return manager && manager->GetFirstActivity<FestivalVideoWatching>() != nullptr;
    }
    return false;
}

BaseContent* FestivalPopupView::GetContentForIndex(int index) {
    switch (static_cast<FestivalPopupTab>(index)) {
    case FestivalPopupTab::Delivery: return _orderStatusContentView.Get();
    case FestivalPopupTab::Wallet: return _walletContentView.Get();
    case FestivalPopupTab::Exchange: return _exchangeContentView.Get();
    case FestivalPopupTab::Buildings: return _buildingsContentView.Get();
    case FestivalPopupTab::WatchVideo: return _watchVideoContent.Get();
    }
    return nullptr;
}

// The pages share one set of parameters, taken from the latest request, so the index is ignored.
ContentParams FestivalPopupView::GetContentParamsForIndex(int) {
    return _params;
}

} // namespace KVBFestivalSystem
