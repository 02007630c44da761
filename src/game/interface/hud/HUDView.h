#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "game/interface/hud/HUDViewState.h"
#include "game/interface/states/GUIView.h"

#include <array>

namespace Engine::UI {
class Image;
}
namespace KVB {
class CurrencyBarHUD;
}
namespace Tweening {
class Tweener;
}
class AdEffect;
class AdEffectButton;
class DailyQuestButton;
class HUDTimer;
class LocalizedText;
class TimeSpanDisplay;

/// The main screen's bars, buttons, badges and timers, around the edges of the city. `HUDLayout` puts them there.
class HUDView final : public GUIView {
public:
    using ViewStateChangedHandler = Event<HUDViewState, HUDViewState>::Handler;

    /// The buttons that the tutorial can point at.
    enum TutorialButton { ShopButton, RoadButton, CraneButton, TutorialButtonCount };

    void Build();

    HUDViewState ViewState() const { return _viewState; }
    void SetViewState(HUDViewState state);
    /// With the old mode and the new one.
    Event<HUDViewState, HUDViewState> ViewStateChangedEvent;

    /// The label is the happiness for each place to live, and may pass 100%.
    void UpdateHappiness(float progress, int happiness, int housing);
    void UpdatePopulation(float progress, int population, int housing);
    void UpdateEmployees(float progress, int employees, int jobs);

    void SetCashBarSale(bool onSale);
    void SetGoldBarSale(bool onSale);
    void SetCashSaleTimer(bool visible);
    void SetGoldSaleTimer(bool visible);
    void SetStarterDealsTimer(bool visible);
    void SetCashSaleEndDateTime(DateTime end);
    void SetGoldSaleEndDateTime(DateTime end);
    void SetStarterDealsEndDateTime(DateTime end);

    /// `timeLeft` is that of the festival's phase; without it the button has no timer, and no animation.
    void SetFestivalButton(bool active, Delegate<TimeSpan()> timeLeft, bool introAnimation);
    void UpdateDailyQuestButtons();
    /// The buttons of the effects that a video buys: extra collection, then double speed.
    const std::array<Handle<AdEffectButton>, 2>& AdEffectButtons() const { return _adEffectButtons; }
    /// Null for an effect without a button.
    AdEffectButton* TryGetAdEffectButton(const AdEffect& effect) const;

    /// Shows the queue's button while a crane or the bulldozer is at work.
    void UpdateBuildDemolishBadge();
    void SetRewardBadge(int num);
    void ShowWorldMapExclamationMark();
    void SetSettingsAttention(bool visible);
    void SetEyeButtonToggle(bool filled);
    void SetUpgradeButtonToggle(bool filled);

    /// With a `duration` above 0 it goes again after that many seconds.
    void ShowArrowAboveButtonIndex(int index, int duration);
    void HideArrow();
    Engine::Object* ButtonAt(TutorialButton button) const { return _tutorialButtons[button].Get(); }

    void OnWorldMapClicked();

private:
    friend class HUDLayout;

    struct Statistic {
        Handle<Engine::UI::Image> bar;
        Handle<LocalizedText> label;
    };

    static void ShowShare(const Statistic& statistic, float progress, int part, int whole);

    Statistic _happiness;
    Statistic _population;
    Statistic _jobs;
    Handle<KVB::CurrencyBarHUD> _cashBar;
    Handle<KVB::CurrencyBarHUD> _goldBar;
    Handle<HUDTimer> _cashSaleHUDTimer;
    Handle<HUDTimer> _goldSaleHUDTimer;
    Handle<HUDTimer> _starterDealsHUDTimer;

    Handle<Engine::Object> _festivalGroup;
    Handle<Tweening::Tweener> _festivalIntroTweener;
    Handle<TimeSpanDisplay> _festivalTimeDisplay;

    std::array<Handle<AdEffectButton>, 2> _adEffectButtons;
    Handle<Engine::Object> _buildDemolishButton;
    std::array<Handle<DailyQuestButton>, 3> _dailyQuestButtons;
    Handle<Engine::Object> _rewardBadge;
    Handle<LocalizedText> _rewardBadgeLabel;
    Handle<Engine::Object> _worldMapExclamationMark;
    Handle<Engine::Object> _settingsAttentionParent;
    Handle<Engine::Object> _eyeButtonFillToggle;
    Handle<Engine::Object> _upgradeButtonFillToggle;

    std::array<Handle<Engine::Object>, TutorialButtonCount> _tutorialButtons;
    Handle<Engine::Object> _attentionArrow;

    HUDViewState _viewState = HUDViewState::Island;
};
