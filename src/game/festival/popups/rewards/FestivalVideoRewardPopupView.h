/*
 * Declares the face of the video reward popup: UpdateView writes a full set of values into the
 * nodes that Build made, and the click methods hand the player's choice on. The reward itself is
 * not stored here, only handles.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/festival/currencies/FestivalCurrency.h"
#include "game/interface/popups/PopupBaseView.h"

namespace KVBFestivalSystem {

/// A festival video's reward, and while another video can be watched, what that would multiply it to.
class FestivalVideoRewardPopupView final : public PopupBaseView {
public:
    void Build() override;
    // A tap on the backdrop does nothing; the player has to choose a button.
    void OnBlackOverlayClicked() override {}

    void UpdateView(const FestivalCurrency& reward, bool canMultiplyReward, float multiplier, bool videoAvailable);

    void OnCollectVideoRewardClicked();
    void OnWatchVideoClicked();

private:
    Handle<LocalizedText> _subTitleLabel;
    Handle<LocalizedText> _rewardNameLabel;
    Handle<LocalizedText> _rewardAmountLabel;
    Handle<Engine::Object> _rewardIconBack;
    Handle<Engine::Object> _multiplyRewardContainer;
    Handle<LocalizedText> _multiplyRewardMultiplierLabel;
    // Two entries: the large icon at index 0, the one in the multiply card at 1.
    std::vector<Handle<Engine::UI::Image>> _currencyIcons;
    Handle<LocalizedText> _multiplyRewardAmountLabel;
    Handle<Tweening::Tweener> _multiplyRewardTweener;
};

} // namespace KVBFestivalSystem
