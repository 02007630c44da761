/*
 * Drives the delivery tab, from the characters' requests to the thanks after handing over. OnSetup
 * takes the festival, and OnContentOpened reads the current phase, subscribes to phase and balance
 * changes and draws the content. UpdateContent then shows one of two containers, open or
 * completed, and starts the countdown that belongs to it. Balance changes touch just the button
 * and the progress, while a new phase redraws everything. When the festival, the delivery or its
 * times are missing, the tab asks the whole popup to close. Closing the tab drops the festival, so
 * OnSetup must run again before the next opening.
 */
#include "game/festival/popups/tabs/DeliveryContent.h"

#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/popups/rewards/FestivalRewardInfoPopupRequest.h"
#include "game/festival/popups/tabs/FestivalDeliveryItemView.h"
#include "game/festival/popups/tabs/FestivalDeliveryProgress.h"
#include "game/festival/requirements/FestivalDeliveryRequirement.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/widgets/InteractableButton.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;
namespace Invoker = KVB::Extensions::ActionInvoker;

Node DeliveryContent::Make() {
    return Node("Delivery").Hidden().With([](Engine::Object& object) { object.Add<DeliveryContent>().Build(); });
}

void DeliveryContent::Build() {
    const Node header =
        Row(Column(Heading().As(&_titleLabel).Align(Anchor::MiddleLeft),
                   Caption().As(&_subtitleLabel).Align(Anchor::MiddleLeft))
                .Grow(),
            Tappable(Icon("festival/gift_closed", 56), Bind(this, &DeliveryContent::OnRewardInfoClicked))
                .Named("RewardInfo"))
            .Spacing(12);
    // Requests and thanks scroll, so that however many a delivery has, and however long their texts, the tabs above
    // and the button below keep their room.
    const Node open =
        Column(Scroll(Axis::Y, Column().Named("Requests").Spacing(4).As(&_deliveryItemsContainer)).GrowTall(),
               Row(FestivalDeliveryProgress::Make().As(&_deliveryProgress),
                   Line().Named("Deadline").As(&_deliveryDeadlineLabel).Grow(),
                   GreenButton("festival.deliver", Bind(this, &DeliveryContent::OnDeliverClicked))
                       .Named("Deliver")
                       .As(&_deliverButton))
                   .Spacing(16))
            .Named("Open")
            .Spacing(12)
            .GrowTall()
            .As(&_deliveryOpenContainer);
    const Node completed =
        Column(Heading().Named("Completed").As(&_deliveryCompletedLabel),
               Scroll(Axis::Y, Column().Named("Thanks").Spacing(8).As(&_deliveryCompletedItemsContainer)).GrowTall(),
               Row(FestivalDeliveryProgress::Make().As(&_deliveryCompletedProgress), Spacer(),
                   Caption("festival.next_delivery_in"), Line().Named("NextDelivery").As(&_nextDeliveryTimeLabel))
                   .Spacing(10))
            .Named("Done")
            .Spacing(12)
            .GrowTall()
            .Hidden()
            .As(&_deliveryCompletedContainer);
    Column(header, Inset(open, completed).GrowTall()).Spacing(10).Furnish(Owner());
}

void DeliveryContent::OnDestroy() {
    // Timers and subscriptions are bound to this object, so they have to go before it does.
    CancelTimers();
    Unsubscribe();
    _timeReqSuccess = nullptr;
    _timeReqDeadline = nullptr;
}

bool DeliveryContent::CanContentBeActive(const Festival* festival) {
    // A null or inactive festival gives a null phase, and so the answer false.
    const FestivalPhase* phase = festival && festival->IsActive() ? festival->CurrentPhase() : nullptr;
    return phase && phase->GetFirstRequirement<FestivalDeliveryRequirement>() &&
           phase->GetFirstRequirement<FestivalTimeRequirement>();
}

bool DeliveryContent::CanDeliver() const {
    // The null check comes first because the delivery is dropped when the tab closes and can be
    // missing from a phase.
    return _delivery && !_delivery->IsCompleted() && _delivery->HasRequiredDeliveryCurrencies();
}

void DeliveryContent::OnSetup(const ContentParams& contentParams) {
    const auto* param = contentParams.GetParam<FestivalContentParam>();
    // Without a festival and its properties there is no name to show. _festival is left unset by
    // this path, not overwritten.
    if (!param || !param->Festival || !param->Festival->Props())
        return ClosePopup();
    _festival = param->Festival;
    const LocalizedString name = L::Key(_festival->Props()->StringReference());
    _titleLabel->SetLocalizedString(name);
    _subtitleLabel->SetLocalizedString(L::Format(L::Key("help_and_get_super_rare_building"), name));
}

void DeliveryContent::OnContentOpened() {
    // ReadPhase comes last, since it fills the fields that UpdateContent uses without checking.
    // Nothing is subscribed if any test fails.
    if (!_festival || !_festival->IsActive() || !ReadPhase())
        return ClosePopup();
    _phaseChanges = _festival->FestivalPhaseChangedEvent.Subscribe(Bind(this, &DeliveryContent::OnPhaseChanged));
    _balanceChanges =
        _festival->Wallet().BalanceChangedEvent.Subscribe(Bind(this, &DeliveryContent::UpdateDeliveryCompletion));
    UpdateContent();
}

void DeliveryContent::OnContentClosed() {
    // The rows were given the festival's wallet, so they are released before the tab lets go of
    // the festival.
    for (const Handle<FestivalDeliveryItemView>& item : _deliveryItems)
        item->Deinit();
    CancelTimers();
    Unsubscribe();
    _festival = nullptr;
    _delivery = nullptr;
}

bool DeliveryContent::ReadPhase() {
    // The fields are overwritten even when the result is false, so some may then be null. Callers
    // close the popup in that case rather than draw.
    const FestivalPhase* phase = _festival ? _festival->CurrentPhase() : nullptr;
    _delivery = phase ? phase->GetFirstRequirement<FestivalDeliveryRequirement>() : nullptr;
    // The latest time requirement is the deadline for handing over; the earliest one below sets
    // the wait for the next delivery.
    _timeReqDeadline = phase ? FestivalTimeRequirement::GetLatestTimeRequirement(*phase) : nullptr;
    _timeReqSuccess = phase ? FestivalTimeRequirement::GetEarliestTimeRequirement(*phase) : nullptr;
    return _delivery && _timeReqDeadline && _timeReqSuccess;
}

void DeliveryContent::UpdateContent() {
    const FestivalDeliveryRequirementProperties& props = _delivery->Props();
    // Needs a successful ReadPhase before it, because _delivery is used here without a null check.
    const int deliveryNumber = props.DeliveryNumber();
    const double completion = _delivery->DeliveryCompletionPercentage();
    const bool completed = _delivery->IsCompleted();
    _deliveryOpenContainer->SetActive(!completed);
    _deliveryCompletedContainer->SetActive(completed);

    const auto& deliveries = props.Deliveries();
    if (completed) {
        for (std::size_t index = 0; index < deliveries.size(); ++index) {
            if (index == _deliveryCompletedItems.size())
                _deliveryCompletedItems.emplace_back(FestivalDeliveryCompletedItemView::Make()
                                                         .AddTo(*_deliveryCompletedItemsContainer)
                                                         .Require<FestivalDeliveryCompletedItemView>());
            _deliveryCompletedItems[index]->Init(*deliveries[index]);
        }
        _deliveryCompletedLabel->SetLocalizedString(
            L::Format(L::Key("delivery_completed"), L::Integer(std::int32_t{deliveryNumber})));
        // The completed view counts down to the next delivery, whereas the open view below counts
        // down to the deadline.
        RunUpdateTimeAction(Bind(this, &DeliveryContent::UpdateNextDelivery));
        _deliveryCompletedProgress->Init(deliveryNumber, completion);
        _deliveryCompletedProgress->MarkStarAsDone(completion);
        return;
    }
    for (std::size_t index = 0; index < deliveries.size(); ++index) {
        // Rows are reused and the list only grows. Going from two requests to three keeps rows 0
        // and 1 and adds one when index 2 equals the size.
        if (index == _deliveryItems.size())
            _deliveryItems.emplace_back(
                FestivalDeliveryItemView::Make().AddTo(*_deliveryItemsContainer).Require<FestivalDeliveryItemView>());
        // Releases what the row showed before it gets a new request. This also runs on a row just
        // made, so Deinit must cope with one that never had Init.
        _deliveryItems[index]->Deinit();
        _deliveryItems[index]->Init(deliveries[index], _festival->Wallet());
    }
    // Rows beyond the current requests are released but kept for later. With four rows and three
    // requests, only row 3 is reached here.
    for (std::size_t index = deliveries.size(); index < _deliveryItems.size(); ++index)
        _deliveryItems[index]->Deinit();
    _deliveryProgress->Init(deliveryNumber, completion);
    UpdateDeliveryCompletion();
    RunUpdateTimeAction(Bind(this, &DeliveryContent::UpdateDeadline));
}

void DeliveryContent::UpdateDeliveryCompletion() {
    // Set even without an open delivery, where CanDeliver is false and the button is switched off.
    // The progress needs an open delivery and is skipped then.
    _deliverButton->SetInteractable(CanDeliver());
    if (_delivery && !_delivery->IsCompleted())
        _deliveryProgress->UpdateProgress(_delivery->DeliveryCompletionPercentage());
}

void DeliveryContent::OnDeliverClicked() {
    // Checked again at the click, as the balance or the phase may have changed since the button
    // was last updated.
    if (CanDeliver())
        Deliver();
}

void DeliveryContent::Deliver() {
    // A local copy keeps the requirement alive through the call, even if a phase change during
    // Deliver makes ReadPhase replace _delivery.
    const std::shared_ptr<FestivalDeliveryRequirement> delivery = _delivery;
    if (!delivery->Deliver())
        return;
    // If the tab still holds the same delivery, it is redrawn in place to show the thanks. If it
    // was replaced or dropped in the meantime, the popup closes.
    if (_delivery == delivery)
        UpdateContent();
    else
        ClosePopup();
}

void DeliveryContent::OnPhaseChanged() {
    // ReadPhase swaps in the new phase's delivery and times before the redraw, so the order of
    // these tests matters.
    if (_festival && _festival->IsActive() && ReadPhase())
        UpdateContent();
    else
        ClosePopup();
}

void DeliveryContent::OnRewardInfoClicked() {
    if (_festival && _festival->SharedProps())
        PopupManager::Instance()->RequestPopup(FestivalRewardInfoPopupRequest(_festival->SharedProps()));
}

void DeliveryContent::UpdateDeadline() {
    if (_timeReqDeadline)
        _deliveryDeadlineLabel->SetLocalizedString(
            L::Format(L::Key("delivery_deadline_in_x_time"),
                      L::TimeSpan(TimeSpan::FromSeconds(std::max(_timeReqDeadline->RemainingTime(), 0.0)))));
}

void DeliveryContent::UpdateNextDelivery() {
    if (_timeReqSuccess)
        _nextDeliveryTimeLabel->SetLocalizedString(
            L::TimeSpan(TimeSpan::FromSeconds(std::max(_timeReqSuccess->RemainingTime(), 0.0))));
}

void DeliveryContent::RunUpdateTimeAction(const Action& action) {
    // Cancels an earlier run of this action first, so that repeated calls to UpdateContent don't
    // leave several timers writing the same label.
    Invoker::CancelInvoke(*this, action);
    if (_timeReqSuccess && _timeReqDeadline)
        Invoker::InvokeRepeating(*this, action, 0, 1);
}

void DeliveryContent::CancelTimers() {
    // These bindings are made anew, so cancelling relies on the invoker matching them by object
    // and method.
    Invoker::CancelInvoke(*this, Bind(this, &DeliveryContent::UpdateDeadline));
    Invoker::CancelInvoke(*this, Bind(this, &DeliveryContent::UpdateNextDelivery));
}

void DeliveryContent::Unsubscribe() {
    _phaseChanges.Cancel();
    _balanceChanges.Cancel();
}

void DeliveryContent::ClosePopup() {
    // The timers stop even if there is no view to close. With a view, this takes the same path as
    // a click on its close button.
    CancelTimers();
    if (PopupBaseView* view = PopupView())
        view->OnCloseClicked();
}

} // namespace KVBFestivalSystem
