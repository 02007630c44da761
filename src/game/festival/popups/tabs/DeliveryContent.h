#pragma once

#include "base/Event.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/BaseContent.h"

namespace KVB {
class InteractableButton;
}

namespace KVBFestivalSystem {

class Festival;
class FestivalDeliveryCompletedItemView;
class FestivalDeliveryItemView;
class FestivalDeliveryProgress;
class FestivalDeliveryRequirement;
class FestivalTimeRequirement;

/// The festival popup's first tab: what the characters ask for in the current delivery, how much of it the wallet
/// holds, the deadline and the button that hands it over; and once it is made, their thanks and the wait for the next.
class DeliveryContent final : public BaseContent {
public:
    static Kit::Node Make();

    /// Whether the festival runs a delivery now, with the times that frame it.
    static bool CanContentBeActive(const Festival* festival);

    /// Not once it is made, nor without a delivery.
    bool CanDeliver() const;

    void OnDeliverClicked();
    void OnRewardInfoClicked();

private:
    void Build();
    void OnDestroy() override;

    void OnSetup(const ContentParams& contentParams) override;
    void OnContentOpened() override;
    void OnContentClosed() override;

    /// Takes the delivery and its times from the current phase; false if any is missing.
    bool ReadPhase();
    void UpdateContent();
    void UpdateDeliveryCompletion();
    void Deliver();
    void OnPhaseChanged();
    void UpdateDeadline();
    void UpdateNextDelivery();
    void RunUpdateTimeAction(const Action& action);
    void CancelTimers();
    void Unsubscribe();
    void ClosePopup();

    Handle<LocalizedText> _titleLabel;
    Handle<LocalizedText> _subtitleLabel;
    Handle<Engine::Object> _deliveryItemsContainer;
    Handle<FestivalDeliveryProgress> _deliveryProgress;
    Handle<LocalizedText> _deliveryDeadlineLabel;
    Handle<Engine::Object> _deliveryOpenContainer;
    Handle<Engine::Object> _deliveryCompletedContainer;
    Handle<Engine::Object> _deliveryCompletedItemsContainer;
    Handle<LocalizedText> _deliveryCompletedLabel;
    Handle<FestivalDeliveryProgress> _deliveryCompletedProgress;
    Handle<LocalizedText> _nextDeliveryTimeLabel;
    Handle<KVB::InteractableButton> _deliverButton;
    std::shared_ptr<FestivalTimeRequirement> _timeReqSuccess;
    std::shared_ptr<FestivalTimeRequirement> _timeReqDeadline;
    std::vector<Handle<FestivalDeliveryItemView>> _deliveryItems;
    std::vector<Handle<FestivalDeliveryCompletedItemView>> _deliveryCompletedItems;
    std::shared_ptr<Festival> _festival;
    std::shared_ptr<FestivalDeliveryRequirement> _delivery;
    Subscription _phaseChanges;
    Subscription _balanceChanges;
};

} // namespace KVBFestivalSystem
