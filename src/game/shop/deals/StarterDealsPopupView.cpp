/*
 * Shows the two starter packs and a running countdown. `Build` makes the dialog once; `Open`
 * subscribes to the manager and calls `Fill`, which runs again at each change of the offer while
 * the popup is open. `Fill` either asks to close, when nothing is left to sell, or rewrites both
 * cards and restarts `Tick`.
 */
#include "game/shop/deals/StarterDealsPopupView.h"

#include "engine/routines/Waits.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/shop/deals/StarterDealsManager.h"

using namespace Kit;
using Localization::Format;
using Localization::Integer;

namespace {

// The count is used twice: it picks the plural form of the key, and it is the number put into the
// text.
LocalizedString Counted(std::string key, int count) {
    return Format(Localization::PluralKey(std::move(key), count), Integer(count));
}

} // namespace

void StarterDealsPopupView::Build() {
    const Node countdown = Row(Icon("icons/clock", 36), Heading().Named("Countdown").As(&_countdown)).Spacing(8);
    // The actions ask the manager for the product at the tap instead of keeping one from the time
    // of building, when the store may not have had it.
    const Node items = Row(StarterDealItem::Make("CashDeal", "icons/cash", 2,
                                                 [] { StarterDealsManager::Instance()->BuyCashProduct(); })
                               .As(&_cashItem),
                           StarterDealItem::Make("GoldDeal", "icons/gold", 3,
                                                 [] { StarterDealsManager::Instance()->BuyGoldProduct(); })
                               .As(&_goldItem))
                           .Spacing(24);
    Dialog(*this, {.width = 600, .tone = Tone::Gold}, Title("starter_deals.title"), Body("starter_deals.body"),
           countdown, items)
        .Furnish(Owner());
}

void StarterDealsPopupView::Open() {
    PopupBaseView::Open();
    // Comes before `Fill`, which may ask to close at once; `Close` then finds the subscription in
    // place to remove.
    StarterDealsManager::Instance()->StarterDealsAvailableChangedEvent +=
        Bind(this, &StarterDealsPopupView::OnAvailabilityChanged);
    Fill();
}

void StarterDealsPopupView::Close() {
    // The manager may be gone by now, and is not required for closing.
    if (StarterDealsManager* deals = StarterDealsManager::InstanceIfAvailable())
        deals->StarterDealsAvailableChangedEvent -= Bind(this, &StarterDealsPopupView::OnAvailabilityChanged);
    PopupBaseView::Close();
}

void StarterDealsPopupView::OnDestroy() {
    // Covers a view that is destroyed while open, without `Close`; the manager would otherwise
    // keep a delegate bound to a destroyed view.
    if (StarterDealsManager* deals = StarterDealsManager::InstanceIfAvailable())
        deals->StarterDealsAvailableChangedEvent -= Bind(this, &StarterDealsPopupView::OnAvailabilityChanged);
}

void StarterDealsPopupView::Fill() {
    const StarterDealsManager& deals = *StarterDealsManager::Instance();
    // Reached when the second pack is sold or the window closes while the popup is open. Returning
    // here leaves the cards as they were.
    if (!deals.IsActiveAndAvailable())
        return OnCloseClicked();
    const KVB::ProductPtr cash = deals.CashProduct();
    // A pack that the store does not have is hidden, and its card is not filled, as there is no
    // product to read. One that is bought stays visible but grey.
    _cashItem->Owner().SetActive(cash != nullptr);
    if (cash)
        _cashItem->Show(Integer(cash->Currencies.GetValue(TALMOEngine::Currencies::Cash)),
                        Format(Localization::Key("plus"), Integer(cash->CraneCount)),
                        Counted("iap.title.cranes", cash->CraneCount), Localization::Literal(cash->FormattedPrice),
                        deals.HasBoughtCashProduct());
    const KVB::ProductPtr gold = deals.GoldProduct();
    _goldItem->Owner().SetActive(gold != nullptr);
    if (gold)
        _goldItem->Show(Integer(gold->Currencies.GetValue(TALMOEngine::Currencies::Gold)),
                        Format(Localization::Key("plus"), Integer(gold->LevelCount)),
                        Counted("iap.title.levels", gold->LevelCount), Localization::Literal(gold->FormattedPrice),
                        deals.HasBoughtGoldProduct());
    // `Fill` runs more than once while the popup is open, so without this each run would add
    // another `Tick` writing the same label.
    StopRoutine(_timer);
    _timer = StartRoutine(Tick());
}

void StarterDealsPopupView::OnAvailabilityChanged(bool) {
    if (IsOpen())
        Fill();
}

Routine StarterDealsPopupView::Tick() {
    while (true) {
        // The manager's time falls below 0 between the end and the closing of the window, so -0.4
        // is shown as 0.
        const float left = std::max(StarterDealsManager::Instance()->TimeRemainingSeconds(), 0.0f);
        _countdown->SetLocalizedString(Format(Localization::Key("starter_deals.ends_in"),
                                              Localization::FullTimeSpan(TimeSpan::FromSeconds(left), true)));
        // The label is written before the first wait, so the time is there as soon as the popup is
        // filled.
        co_yield Seconds(1);
    }
}
