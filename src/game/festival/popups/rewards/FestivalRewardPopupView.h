/*
 * Presents the end of a festival and gives the player one way out of it. Init takes the wallet,
 * the festival's properties, the cash reward, the number of stars and the outcome in a single
 * call. The tweens are held as handles, and private handlers are there for the finish of the
 * begin, star, giftbox and end tweens. Leftover currencies get small item components of their own,
 * which the view keeps in a map.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/economy/currencies/Currencies.h"
#include "game/festival/currencies/FestivalCurrencies.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/PopupBaseView.h"

#include <map>

// Lives in the global namespace, unlike the class below; declaring it inside KVB would name a
// different type.
class LocalizedIntegerTweenHelper;

namespace KVB {
class CurrencyAnimationSource;
}

namespace KVBFestivalSystem {

class FestivalProperties;
class FestivalWallet;

/// One festival currency left in the wallet at the end, which counts down as it turns into cash.
class StockLeftCurrencyItem final : public Engine::Component {
public:
    static Kit::Node Make();

    void Init(const FestivalCurrency& currency);
    void StartTweening();

private:
    void Build();

    Handle<Engine::UI::Image> _icon;
    Handle<LocalizedIntegerTweenHelper> _label;
};

/// The end of a festival: the stars earn their places one by one, the gift opens on success, and the leftovers turn
/// into cash.
class FestivalRewardPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void Close() override;
    // The empty body makes a tap on the backdrop do nothing, so the popup can't be left by a stray
    // touch.
    void OnBlackOverlayClicked() override {}
    /// The reward is never left behind: closing claims it.
    void OnCloseClicked() override { OnContinueClicked(); }

    // Wallet and props come as plain pointers, and no field here keeps either of them. The reward
    // has a field of its own, held by value.
    void Init(const FestivalWallet* wallet, const FestivalProperties* props,
              const TALMOEngine::Currencies& walletReward, const Tracked* walletRewardEarnSource, int numberOfStars,
              bool isFestivalSuccess);
    void UpdateWalletCurrencies(const FestivalCurrencies& currencies);
    void UpdateCashReward(const TALMOEngine::Currencies& walletReward);

    void OnAnimationOverlayClicked();
    void OnContinueClicked();

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnBeginTweenFinished();
    void AnimateNextStar();
    void OnStarTweenFinished(Tweening::Tweener& star);
    void OnGiftboxFinished();
    void OnEndTweenFinished();
    // Returns a fresh vector of handles, so a caller can walk it even while the view's own fields
    // change.
    std::vector<Handle<Tweening::Tweener>> AllTweens() const;

    Handle<Engine::Object> _success;
    Handle<Engine::Object> _failure;
    Handle<Engine::Object> _animationOverlay;
    Handle<LocalizedIntegerTweenHelper> _cashRewardLabel;
    Handle<KVB::CurrencyAnimationSource> _cashAnimationSource;
    Handle<LocalizedText> _buildingRewardLabel;
    Handle<Engine::UI::Image> _buildingRewardImage;
    Handle<Engine::UI::Image> _giftboxImage;
    Handle<LocalizedText> _characterNameLabel;
    Handle<LocalizedText> _characterMessageText;
    Handle<Engine::Object> _stockLeftContainer;
    Handle<Tweening::Tweener> _beginTween;
    Handle<Tweening::Tweener> _endTween;
    std::vector<Handle<Tweening::Tweener>> _starTweens;
    Handle<Tweening::Tweener> _giftboxStump;
    Handle<Tweening::Tweener> _giftboxOpen;
    Handle<Tweening::Tweener> _giftboxHint;
    // A key holds at most one item, and a walk over the map follows key order, not the order of
    // insertion.
    std::map<std::string, Handle<StockLeftCurrencyItem>> _stockItems;
    int _starsEarned = 0;
    int _animatingStarIndex = 0;
    TALMOEngine::Currencies _walletReward;
    std::vector<Subscription> _tweenFinishes;
};

} // namespace KVBFestivalSystem
