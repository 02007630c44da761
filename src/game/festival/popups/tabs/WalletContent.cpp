/*
 * Shows how full each festival currency's store is and, during a delivery phase, the time left.
 * OnSetup binds the tab to the festival in its parameters and must come before OnContentOpened,
 * since closing the tab drops the festival again. ShowWallet runs on opening and after each phase
 * change; it hands the festival to the rows and keeps one repeating timer for the deadline. Each
 * row follows the soft cap by itself, and its plus button asks for the popup that raises it.
 */
#include "game/festival/popups/tabs/WalletContent.h"

#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/PopupManager.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;
namespace Invoker = KVB::Extensions::ActionInvoker;

Node WalletCurrencyItem::Make() {
    return Node("WalletItem").With([](Engine::Object& object) { object.Add<WalletCurrencyItem>().Build(); });
}

void WalletCurrencyItem::Build() {
    Card(Tone::Cream,
         Row(Icon({}, 56).As(&_icon),
             Column(Line().As(&_title).Align(Anchor::MiddleLeft).Grow(),
                    ProgressBar(Tone::Blue).As(&_walletProgressAmountFill).As(&_walletProgressLabel),
                    Caption().Named("Description").As(&_walletDescriptionText).Align(Anchor::MiddleLeft))
                 .Spacing(4)
                 .Grow(),
             RoundButton(Tone::Green, "glyphs/plus", Bind(this, &WalletCurrencyItem::OnPlusButtonClicked), 56)
                 .Named("Plus")
                 .As(&_walletPlusButtonGroup))
             .Spacing(12)
             .Padding(12, 8))
        .Furnish(Owner());
}

void WalletCurrencyItem::OnDestroy() {
    _softCapChanges.Cancel();
    _festival = nullptr;
}

// May be called repeatedly on the same row, as ShowWallet does at each phase change. The old
// subscription is cancelled first, while the festival it belongs to is still held, so the row
// never listens to two wallets. The festival must not be null.
void WalletCurrencyItem::UpdateLookWallet(std::shared_ptr<Festival> festival, FestivalCurrencyType currencyType) {
    _softCapChanges.Cancel();
    _festival = std::move(festival);
    _currencyType = currencyType;
    _softCapChanges = _festival->Wallet().SoftCapChangedEvent.Subscribe(Bind(this, &WalletCurrencyItem::UpdateAmounts));
    _icon->SetSprite(FestivalCurrencyAssetCollection::Instance()->GetAsset(currencyType));
    _title->SetLocalizedString(L::Key(EnumExtentions::ToLocalizationKey(currencyType)));
    UpdateAmounts();
}

// Runs from UpdateLookWallet and on each soft cap change. The soft cap is the present limit and
// the hard cap the furthest it can be raised.
void WalletCurrencyItem::UpdateAmounts() {
    if (!_festival)
        return;
    const FestivalWallet& wallet = _festival->Wallet();
    const std::int64_t soft = wallet.SoftCap().GetValue(_currencyType);
    const std::int64_t hard = wallet.HardCap().GetValue(_currencyType);
    const std::int64_t balance = wallet.GetValue(_currencyType);
    // A store that cannot hold anything counts as full; so does one whose limit is still 0.
    _walletProgressAmountFill->SetFillAmount(hard != 0 && soft != 0 ? static_cast<float>(balance) / soft : 1);
    _walletProgressLabel->SetLocalizedString(L::Format(L::Key("progress"), L::Integer(balance), L::Integer(soft)));
    // With a balance of 50, a soft cap of 50 and a hard cap of 200, the text offers the step from
    // 50 to 200 and the plus button shows. Once the soft cap is 200 as well, a balance of 200
    // gives the plain full title and the button is gone.
    const bool full = balance == soft;
    if (full)
        _walletDescriptionText->SetLocalizedString(
            soft == hard ? L::Key("storage.full_title")
                         : L::Format(L::Key("warehouse.increase_storage_space"), L::Integer(soft), L::Integer(hard)));
    else
        _walletDescriptionText->SetLocalizedString(L::EmptyLocalizedString);
    // Switches the whole text object off, not just its words, when the store has room.
    _walletDescriptionText->Owner().SetActive(full);
    _walletPlusButtonGroup->SetActive(hard > soft);
}

void WalletCurrencyItem::OnPlusButtonClicked() {
    if (_festival)
        PopupManager::Instance()->RequestPopup(FestivalIncreaseCapPopupRequest(_festival, _currencyType));
}

Node WalletContent::Make() {
    return Node("Wallet").Hidden().With([](Engine::Object& object) { object.Add<WalletContent>().Build(); });
}

void WalletContent::Build() {
    Column(Heading().As(&_title), Caption().Named("Deadline").As(&_description1),
           Grid(2, {440, 150}).Named("Currencies").As(&_walletItemContainer), TallSpacer())
        .Spacing(10)
        .Furnish(Owner());
    // Rows are made in the order of WalletCurrencyTypes, and ShowWallet pairs them with the
    // currencies by the same index, so the two loops have to keep the same order.
    for (std::size_t index = 0; index < FestivalWallet::WalletCurrencyTypes.size(); ++index)
        _items.emplace_back(WalletCurrencyItem::Make().AddTo(*_walletItemContainer).Require<WalletCurrencyItem>());
}

// The timer is cancelled here too, in case the tab is destroyed without having been closed, so
// that it does not call into a destroyed component.
void WalletContent::OnDestroy() {
    Invoker::CancelInvoke(*this, Bind(this, &WalletContent::UpdateTimers));
    Unbind();
}

void WalletContent::OnSetup(const ContentParams& contentParams) {
    // Without a festival in the parameters, the tab keeps whatever it was bound to before.
    const auto* param = contentParams.GetParam<FestivalContentParam>();
    if (!param || !param->Festival)
        return;
    // Drops the subscriptions to an earlier festival before the new ones are made, so a second
    // setup does not leave the tab listening to both.
    Unbind();
    _festival = param->Festival;
    _festivalStopped = _festival->FestivalStoppedEvent.Subscribe(Bind(this, &WalletContent::OnFestivalStopped));
    _phaseChanges = _festival->FestivalPhaseChangedEvent.Subscribe(Bind(this, &WalletContent::ShowWallet));
}

void WalletContent::OnContentOpened() {
    ShowWallet();
}

// Stops the timer and lets go of the festival, so a new OnSetup is needed before the next opening.
// The rows are not touched: they hold their own festival until their next UpdateLookWallet or
// their destruction.
void WalletContent::OnContentClosed() {
    Invoker::CancelInvoke(*this, Bind(this, &WalletContent::UpdateTimers));
    Unbind();
}

void WalletContent::ShowWallet() {
    _title->SetLocalizedString(L::Key("cityhall.storage"));
    // An unbound tab shows its title, but its rows are not filled and no timer starts.
    if (!_festival)
        return;
    for (std::size_t index = 0; index < _items.size(); ++index)
        _items[index]->UpdateLookWallet(_festival, FestivalWallet::WalletCurrencyTypes[index]);
    // Called directly so that the deadline fits the new phase at once, even when the timer is
    // already running.
    UpdateTimers();
    // ShowWallet runs again at each phase change, so the check keeps a second timer from being
    // added to the first.
    if (const Action update = Bind(this, &WalletContent::UpdateTimers); !Invoker::IsInvoking(*this, update))
        Invoker::InvokeRepeating(*this, update, 0, 1);
}

// Hides the deadline outside a delivery phase, including when there is no festival or no current
// phase. The timer goes on running then, and the line returns once a delivery phase begins.
void WalletContent::UpdateTimers() {
    const FestivalPhase* phase = _festival ? _festival->CurrentPhase() : nullptr;
    const bool delivering = phase && phase->Props().HasTag(FestivalPhaseTag::DeliveryPhase);
    _description1->Owner().SetActive(delivering);
    if (delivering)
        _description1->SetLocalizedString(
            L::Format(L::Key("delivery_deadline_in_x_time"), L::TimeSpan(TimeUntilEndDeliveryPhase())));
}

TimeSpan WalletContent::TimeUntilEndDeliveryPhase() const {
    const FestivalPhase* phase = _festival ? _festival->CurrentPhase() : nullptr;
    return phase && phase->Props().HasTag(FestivalPhaseTag::DeliveryPhase) ? phase->FindMinimumTimeRequirement()
                                                                           : TimeSpan();
}

// The wallet means nothing without its festival, so the whole popup is closed, not just this tab,
// by the same route as its close button.
void WalletContent::OnFestivalStopped() {
    if (PopupBaseView* view = PopupView())
        view->OnCloseClicked();
}

// Cancels the subscriptions before releasing the festival whose events they belong to. The
// repeating timer is not part of this; callers that end the tab cancel it themselves.
void WalletContent::Unbind() {
    _festivalStopped.Cancel();
    _phaseChanges.Cancel();
    _festival = nullptr;
}

} // namespace KVBFestivalSystem
