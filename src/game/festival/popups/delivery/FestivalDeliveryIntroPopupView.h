#pragma once

#include "game/interface/popups/PopupBaseView.h"

namespace KVBFestivalSystem {

class FestivalCharacterDeliveryIntroMessageProperties;
class FestivalDeliveryCharacterMessageView;
class FestivalDeliveryRequirement;

/// The delivery intro: a bubble for each character whose currency the delivery asks for, one after the other. The
/// close button hurries the bubble that is busy, and once all have spoken, sends them away and closes.
class FestivalDeliveryIntroPopupView final : public PopupBaseView {
public:
    /// The bubbles take turns with these, the character on the left and then on the right.
    static constexpr int BubbleTemplates = 2;

    void Build() override;
    void Open() override;
    void Close() override;
    void OnCloseClicked() override;
    void OnBlackOverlayClicked() override { OnCloseClicked(); }

    void UpdateDeliveryMessages(const FestivalDeliveryRequirement* delivery,
                                const FestivalCharacterDeliveryIntroMessageProperties* props);

    int BubbleCount() const { return static_cast<int>(_deliveryMessageViews.size()); }

private:
    void OnDestroy() override { DestroyBubbles(); }
    void OnBubbleFinished(FestivalDeliveryCharacterMessageView& bubble);
    void OnLastBubbleGone();
    void DestroyBubbles();

    Handle<Engine::Object> _deliveryMessageContainer;
    std::vector<Handle<FestivalDeliveryCharacterMessageView>> _deliveryMessageViews;
};

} // namespace KVBFestivalSystem
