#pragma once

#include "base/Event.h"
#include "base/time/TimeSpan.h"
#include "framework/localization/LocalizedString.h"
#include "game/interface/states/State.h"

namespace Save {
class Value;
}
class AdEffect;
class HUDView;

/// The main screen, which is current whenever no popup shows, and stays on view under them. It keeps the view in step
/// with the game, decides its mode, and turns its buttons into requests.
class HUDState final : public State {
public:
    /// Whether the bars sum up all islands also while one is shown.
    bool alwaysShowGlobalState = true;

    bool IsHUDState() const override { return true; }
    void Init() override;
    using State::Enter;
    using State::Leave;
    void Enter(State* oldState, bool openView) override;
    void Leave(State* newState, bool closeView) override;

    /// Follows the island that is now the current one.
    void OnIslandChange();
    void UpdateAll();
    void ShowArrowAboveButtonIndex(int index, int duration);
    void HideArrow();
    /// Asks the player first.
    void QuitTutorial();
    /// Tells how long the running effect of that kind has left, or offers a video that starts one.
    template <class Effect>
    void OnAdEffectButtonPressed();

    void OpenCashPopup();
    void OpenGoldPopup();
    void OpenCraneShopPopup();
    void OpenShopPopup();
    void OpenSalePopup() { OpenCashPopup(); }
    void OpenStarterDealsPopup();
    void OpenRewardsPopup();
    void OpenDailyQuest();
    void OpenCityAdvisorPopup();
    void OpenBuildDemolishPopup();
    void OpenRoadSelectionPopup();
    void SpeedUpTime();
    void OpenSettingsPopup();
    void OpenSocialPopup();
    void OpenWorldMap();
    void OnFestivalPopupRequested();
    void ToggleBuildingsHidden();
    void ToggleUpgradeLevelView();
    void OpenFacebook();
    void OpenGameFacebook();
    void OpenTelegram();

private:
    void OnUpdateInState() override;

    HUDView& Hud() const;
    void GameStateValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue);
    void UpdateToggles();
    void FollowQuests();
    void UpdateRewardBadge() const;
    void DetermineViewState(const State* state);
    void OnWorldMapVisibility();
    void OnSaleChanged();
    void OnStarterDealsAvailableChanged(bool available);
    void FollowAdEffects();
    void OnEffectVideoAvailabilityChanged();
    void OnAdEffectStarted(AdEffect& effect);
    void OnAdEffectEnded(AdEffect& effect);
    void InitFestivalHUD();
    void ShowFestivalButton(bool active, bool introAnimation);
    TimeSpan FestivalTimeLeft() const;

    Subscription _islandValues;
    LocalizedString _collectEffectDescription;
    LocalizedString _speedEffectDescription;
    std::vector<Subscription> _festivalSubscriptions;
};
