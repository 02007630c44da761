/*
 * Feeds the HUD's view with figures, badges, timers and toggles, and turns button presses into
 * popup requests or changes to the island. Init subscribes to the managers' events, and the
 * handlers push what they read to the view through Hud(). Changes to the three bars pass through
 * GameStateValueChanged, which UpdateAll also calls with fixed keys to redraw them when no value
 * has changed. DetermineViewState has to run before UpdateAll, because the view's mode decides
 * whether the bars show the whole city or the current island.
 */
#include "game/interface/hud/HUDState.h"

#include "engine/input/Input.h"
#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/ads/VideoAdsManagers.h"
#include "game/ads/effects/AdEffectButton.h"
#include "game/ads/effects/KVBAdEffectManager.h"
#include "game/city/buildings/UpgradableBuilding.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/main/FestivalPopupRequest.h"
#include "game/festival/requirements/FestivalTimeRequirement.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/hud/HUDView.h"
#include "game/interface/placement/BuildConfirmPopupState.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/placement/RoadSelectionPopupState.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/progression/advisor/KVBCityAdvisor.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/quests/QuestPopupRequest.h"
#include "game/progression/tree/DependencyTree.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/shell/Links.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/lifecycle/KVBApp.h"
#include "game/shop/KVBSaleManager.h"
#include "game/shop/ShopPopupRequests.h"
#include "game/shop/deals/StarterDealsManager.h"
#include "game/shop/deals/StarterDealsPopupRequest.h"
#include "game/social/community/CommunityPopupRequests.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/Destroyer.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

using TALMOEngine::IsometricIsland;
using TALMOEngine::UpgradableBuilding;

namespace {

/// How long an effect that a video buys lasts, in seconds.
constexpr float AdEffectDuration = 900;

// Uses the popup manager without a check, so a caller that may run before it exists has to ask
// PopupManager::IsAvailable first, as OpenSocialPopup does.
template <class Request>
void Open(Request request) {
    PopupManager::Instance()->RequestPopup(std::move(request));
}

/// What the three bars are made from.
struct Census {
    int happiness;
    int population;
    int housing;
    int employees;
    int jobs;

    /// The bars share one scale, so that they can be compared at a glance.
    float Share(int value) const {
        // With 50 jobs, 200 housing, 120 happiness and 100 population the scale is 200, so
        // happiness fills 0.6 of its bar and population 0.5. Employees are not part of the
        // maximum: their share stays within 1 as long as they do not outnumber the largest of
        // these four.
        const int scale = std::max({jobs, housing, happiness, population});
        // An empty city has a scale of zero and gets empty bars instead of a division by zero. The
        // casts keep 120 / 200 from being cut to 0 as an integer division.
        return scale == 0 ? 0 : static_cast<float>(value) / static_cast<float>(scale);
    }
};

// The braces fill Census by position and its fields are all ints, so the order here has to follow
// the struct. A swapped pair would still compile and show the wrong bars.
Census CensusOf(const KVBGameState& game) {
    return {game.GlobalHappiness(), game.GlobalPopulation(), game.GlobalHousing(), game.GlobalEmployees(),
            game.GlobalJobs()};
}

// An island's happiness is taken from AvailableHappiness, while its other four figures have the
// same names as the city's.
Census CensusOf(KVBIslandState& island) {
    return {island.AvailableHappiness(), island.Population(), island.Housing(), island.Employees(), island.Jobs()};
}

} // namespace

// Sales, starter deals and festivals are optional and skipped when their manager is absent. The
// other managers are used unchecked, so they have to exist before this runs.
void HUDState::Init() {
    State::Init();
    KVBGameState::Instance()->ValueChangedEvent += Bind(this, &HUDState::GameStateValueChanged);
    // The island's parts are not there yet when it announces itself.
    IsometricIsland::IslandLoadedEvent() += Bind(this, [this] {
        KVB::Extensions::ActionInvoker::InvokeNextFrame(*this, Bind(this, &HUDState::OnIslandChange));
    });
    // One badge covers both building and demolishing, so both events lead to the same refresh.
    KVBBuilderManager::Instance()->BuildCountChangedEvent += Bind(&Hud(), &HUDView::UpdateBuildDemolishBadge);
    TALMOEngine::Destroyer::NotificationEvent() += Bind(&Hud(), &HUDView::UpdateBuildDemolishBadge);
    if (KVBSaleManager* sales = KVBSaleManager::InstanceIfAvailable()) {
        sales->SaleChanged += Bind(this, &HUDState::OnSaleChanged);
        // The subscription reports only later changes, so a sale that is already running is shown
        // by this direct call. The starter deals below are handled the same way.
        OnSaleChanged();
    }
    if (StarterDealsManager* deals = StarterDealsManager::InstanceIfAvailable()) {
        deals->StarterDealsAvailableChangedEvent += Bind(this, &HUDState::OnStarterDealsAvailableChanged);
        OnStarterDealsAvailableChanged(deals->IsActiveAndAvailable());
    }
    FollowQuests();
    FollowAdEffects();
    if (auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
        festivals && festivals->HasDeserialized()) {
        InitFestivalHUD();
    } else {
        // The button stays hidden until the festival data has been read; HasDeserializedEvent then
        // runs InitFestivalHUD, which decides again. Without a festival manager there is nothing
        // to wait for.
        ShowFestivalButton(false, false);
        if (festivals)
            _festivalSubscriptions.push_back(
                festivals->HasDeserializedEvent.Subscribe(Bind(this, &HUDState::InitFestivalHUD)));
    }
    WorldMapController::Instance()->WorldMapVisibilityEvent += Bind(this, &HUDState::OnWorldMapVisibility);
}

void HUDState::Enter(State* oldState, bool openView) {
    State::Enter(oldState, openView);
    // Passing this state rules out the two popup modes, which leaves the map or the island. It
    // comes before UpdateAll, which reads the mode.
    DetermineViewState(this);
    HideArrow();
    if (openView)
        UpdateAll();
    // A quest may have been claimed in the popup that has just closed.
    UpdateRewardBadge();
}

// The caller's flag is ignored and false goes to the base class. The mode is chosen from the state
// that comes next, so the HUD can take its Confirm or RoadSelection form while that popup is the
// current state.
void HUDState::Leave(State* newState, bool) {
    State::Leave(newState, false);
    HideArrow();
    DetermineViewState(newState);
}

// Assigning _islandValues replaces the subscription to the previous island. With no current island
// the old one is left in place, and the bars fall back to the city's figures.
void HUDState::OnIslandChange() {
    if (const IsometricIsland* island = IsometricIsland::Current())
        _islandValues = island->IslandState().ValueChanged.Subscribe(Bind(this, &HUDState::GameStateValueChanged));
    UpdateAll();
}

void HUDState::UpdateAll() {
    // One key for each bar is enough; "Housing" would redraw two of them. The empty values do no
    // harm, since only the branch for unlocked islands reads them.
    for (const std::string_view key : {"Happiness", "Population", "Employees"})
        GameStateValueChanged(key, {}, {});
    UpdateRewardBadge();
    Hud().UpdateDailyQuestButtons();
    Hud().UpdateBuildDemolishBadge();
    UpdateToggles();
}

void HUDState::FollowQuests() {
    const auto tree = Engine::DependencyTree::DependencyTree::Instance();
    // The braced list needs the three events to have the same type. Each of them can change the
    // count of unclaimed rewards: a level achieved, a quest switched on or off, a reward claimed.
    for (auto* event : {&tree->DependencyAchievedChangedEvent, &tree->DependencyActiveChangedEvent,
                        &tree->DependencyRewardClaimedEvent})
        *event += Bind(this, &HUDState::UpdateRewardBadge);
    KVBDailyQuestManager::Instance()->UpdatedEvent += Bind(&Hud(), &HUDView::UpdateDailyQuestButtons);
}

void HUDState::UpdateRewardBadge() const {
    int unclaimed = 0;
    // The children of "quests" are the quests, and their children are the levels. An active quest
    // with one claimed level, two achieved but unclaimed and one not achieved adds 2; an inactive
    // quest adds 0.
    for (const auto* quest : Engine::DependencyTree::DependencyTree::Instance()->Item("quests").Children())
        for (const auto* level : quest->Children())
            unclaimed += quest->IsActive() && level->IsAchieved() && !level->RewardClaimed();
    Hud().SetRewardBadge(unclaimed);
}

void HUDState::ShowArrowAboveButtonIndex(int index, int duration) {
    Hud().ShowArrowAboveButtonIndex(index, duration);
}

void HUDState::HideArrow() {
    Hud().HideArrow();
}

// Reads the current sale instead of taking it as an argument, so that Init can call it too. Cash
// and gold can be on sale together and then share one expiration. An end time is set only for a
// bar that is on sale, and before its timer is switched on.
void HUDState::OnSaleChanged() {
    const KVBSaleManager::Sale& sale = KVBSaleManager::Instance()->CurrentSale();
    Hud().SetCashBarSale(sale.Cash());
    Hud().SetGoldBarSale(sale.Gold());
    if (sale.Cash())
        Hud().SetCashSaleEndDateTime(sale.Expiration());
    if (sale.Gold())
        Hud().SetGoldSaleEndDateTime(sale.Expiration());
    Hud().SetCashSaleTimer(sale.Cash());
    Hud().SetGoldSaleTimer(sale.Gold());
}

// Formats both descriptions once and keeps them for OnAdEffectButtonPressed. The duration in them
// comes from the same constant that is passed to CreateEffect, 900 seconds or 15 minutes, so the
// text and the effect agree.
void HUDState::FollowAdEffects() {
    using Localization::Format;
    const auto duration = Localization::TimeSpan(TimeSpan::FromSeconds(AdEffectDuration), true);
    _collectEffectDescription = Format(Localization::Key("ad_effect_collect"),
                                       Localization::Integer(ExtraCollectAdEffect::ExtraCollectTimes + 1), duration);
    _speedEffectDescription = Format(Localization::Key("ad_effect_speed"),
                                     Localization::Float(TimeAdEffect::TimeScaleIncreaseTo, 0, false), duration);

    // The index alone ties a button to its effect. If the order of AdEffectButtons changed, a
    // press would offer the other effect.
    Hud().AdEffectButtons()[0]->Initialize(Bind(this, &HUDState::OnAdEffectButtonPressed<ExtraCollectAdEffect>));
    Hud().AdEffectButtons()[1]->Initialize(Bind(this, &HUDState::OnAdEffectButtonPressed<TimeAdEffect>));
    KVBAdEffectManager& effects = *KVBAdEffectManager::Instance();
    // Effects that began before the subscriptions below get their fill here. It is given the
    // effect's own start and end, not the present moment, so that an effect halfway through is not
    // shown as new.
    for (const std::shared_ptr<AdEffect>& effect : effects.ActiveAdEffects())
        if (AdEffectButton* button = Hud().TryGetAdEffectButton(*effect))
            button->StartFillRoutine(effect->StartDateTime(), effect->EndDateTime(), *this);
    OnEffectVideoAvailabilityChanged();
    KVB::VideoAds2Manager::Instance()->AvailabilityChangedEvent +=
        Bind(this, &HUDState::OnEffectVideoAvailabilityChanged);
    effects.OnEffectStarted += Bind(this, &HUDState::OnAdEffectStarted);
    effects.OnEffectEnded += Bind(this, &HUDState::OnAdEffectEnded);
}

// Both buttons depend on the same video source, so one answer sets them all. It is asked for anew
// here, which lets FollowAdEffects call this for the initial state.
void HUDState::OnEffectVideoAvailabilityChanged() {
    const bool isReady = KVB::VideoAds2Manager::Instance()->IsReady();
    for (const Handle<AdEffectButton>& button : Hud().AdEffectButtons())
        button->SetState(isReady);
}

// An effect that has no button on the HUD is skipped, here and when it ends.
void HUDState::OnAdEffectStarted(AdEffect& effect) {
    if (AdEffectButton* button = Hud().TryGetAdEffectButton(effect))
        button->StartFillRoutine(effect.StartDateTime(), effect.EndDateTime(), *this);
}

void HUDState::OnAdEffectEnded(AdEffect& effect) {
    if (AdEffectButton* button = Hud().TryGetAdEffectButton(effect)) {
        // Once the fill has stopped, the button follows the video source again, whose readiness
        // may have changed while the effect ran.
        button->StopFillRoutine(*this);
        button->SetState(KVB::VideoAds2Manager::Instance()->IsReady());
    }
}

// A press while the effect is running only shows the time left, so a second video cannot be
// started from here to stack or extend it. Otherwise a popup offers the video, and the effect is
// created in the video's callback, only if that reports success.
template <class Effect>
void HUDState::OnAdEffectButtonPressed() {
    const Engine::Sprite icon = UISpriteAssetCollection::Instance()->GetAsset(KVBEnums::UISpriteType::VideoRewardIcon);
    if (const Effect* running = KVBAdEffectManager::Instance()->GetEffect<Effect>()) {
        // An effect may be past its end and still be listed. The difference is then negative, say
        // -2 seconds, and the maximum with an empty TimeSpan below shows zero instead.
        const TimeSpan left = running->EndDateTime() - Platform::Get<Platform::Clocks>().UtcNow();
        Open(GenericPopupRequest::GetOkPopup(
            Localization::Key("video_reward"),
            Localization::Format(Localization::Key("time_remaining"),
                                 Localization::ShortTimeSpan(std::max(left, TimeSpan()))),
            icon, {}, true, false));
        return;
    }
    // Any type other than TimeAdEffect gets the collect text, so a third effect would need its own
    // case here.
    const LocalizedString& description =
        std::same_as<Effect, TimeAdEffect> ? _speedEffectDescription : _collectEffectDescription;
    // Neither lambda captures anything, so the video's callback does not depend on this state when
    // it arrives.
    const Action watch = [] {
        KVB::VideoAds2Manager::Instance()->ShowAd([](bool success, bool) {
            if (success)
                KVBAdEffectManager::Instance()->CreateEffect<Effect>(AdEffectDuration);
        });
    };
    Open(GenericPopupRequest::GetOkCancelPopup(Localization::Key("video_reward"), description, icon, watch, {}, true,
                                               false));
}

// The template's body is in this source file, so other files can link only to the versions
// instantiated here. A new effect needs a line of its own.
template void HUDState::OnAdEffectButtonPressed<ExtraCollectAdEffect>();
template void HUDState::OnAdEffectButtonPressed<TimeAdEffect>();

// Called from Init and from the manager's own event, so the manager exists by then. The end time
// is set before the timer is switched.
void HUDState::OnStarterDealsAvailableChanged(bool available) {
    Hud().SetStarterDealsEndDateTime(StarterDealsManager::Instance()->EndDateTime());
    Hud().SetStarterDealsTimer(available);
}

// The work is in the OK action, so cancelling leaves both the tutorial and its arrow as they are.
void HUDState::QuitTutorial() {
    const Action quit = Bind(this, [this] {
        KVBTutorialManager::Instance()->QuitTutorial();
        HideArrow();
    });
    Open(GenericPopupRequest::GetOkCancelPopup(Localization::Key("quit_tutorial"),
                                               Localization::Key("tutorial_quit_confirm"), {}, quit, {}, true, true));
}

void HUDState::OpenCashPopup() {
    Open(ShopPopupRequest(KVBEnums::ShopMenuTabs::Cash));
}

void HUDState::OpenGoldPopup() {
    Open(ShopPopupRequest(KVBEnums::ShopMenuTabs::Gold));
}

void HUDState::OpenCraneShopPopup() {
    Open(ShopPopupRequest(KVBEnums::ShopMenuTabs::Cranes));
}

// Opens on the same tab as OpenGoldPopup; only the request's second argument differs.
void HUDState::OpenShopPopup() {
    Open(ShopPopupRequest(KVBEnums::ShopMenuTabs::Gold, true));
}

void HUDState::OpenStarterDealsPopup() {
    Open(StarterDealsPopupRequest());
}

// Both quest buttons share one request type, and its flag tells them apart: false here, true for
// the daily quests.
void HUDState::OpenRewardsPopup() {
    Open(QuestPopupRequest(false));
}

void HUDState::OpenDailyQuest() {
    Open(QuestPopupRequest(true));
}

// Records the opening under a key of the tutorial manager before showing the advisor, which is
// shown directly and not through a popup request.
void HUDState::OpenCityAdvisorPopup() {
    KVBGameState::Instance()->SetValue(KVBTutorialManager::CityAdvisorOpenedKey, true);
    KVBCityAdvisor::Instance()->Show();
}

void HUDState::OpenBuildDemolishPopup() {
    using enum KVBEnums::BuildDemolishTabs;
    const IsometricIsland* island = IsometricIsland::Current();
    if (!island)
        return;
    // The Demolish tab opens only if nothing is being built and the current island is demolishing.
    // With two builds and a demolition under way it is Build, and with neither it is Build as
    // well.
    const bool isOnlyDemolishing =
        KVBBuilderManager::Instance()->CurrentBuildCount() == 0 && island->Destroyer().IsDestroying();
    Open(BuildDemolishPopupRequest(isOnlyDemolishing ? Demolish : Build));
}

void HUDState::OpenRoadSelectionPopup() {
    Open(RoadSelectionPopupRequest());
}

void HUDState::SpeedUpTime() {
    Open(SpeedupPopupRequest());
}

void HUDState::OpenSettingsPopup() {
    Open(SettingsPopupRequest());
}

// The two checks are independent: without a game state the popup still opens, and without a popup
// manager the opening is still recorded.
void HUDState::OpenSocialPopup() {
    if (KVBGameState* game = KVBGameState::InstanceIfAvailable())
        game->SetValue(KVBTutorialManager::SocialPopupOpenedKey, true);
    if (PopupManager::IsAvailable())
        Open(OrvaneMenuPopupRequest());
}

// Does not touch the HUD's mode itself; that follows in OnWorldMapVisibility when the map reports
// the change.
void HUDState::OpenWorldMap() {
    WorldMapController::Instance()->ToggleWorldMap(KVBIslandsManager::Instance()->CurrentIsland(), true);
}

// The festival building's popup is tried first, and the delivery tab only if that one declines. If
// both decline, the button no longer matches the festival's state and is hidden.
void HUDState::OnFestivalPopupRequested() {
    using namespace KVBFestivalSystem;
    if (FestivalBuildingPopupRequest::DoRequestIfAvailable() ||
        FestivalPopupRequest::DoRequestIfAvailable(FestivalPopupTab::Delivery))
        return;
    Log::Warning(
        "Did you make a boo-boo? Because the Festival Building Button was clicked without an active festival.");
    ShowFestivalButton(false, false);
}

void HUDState::InitFestivalHUD() {
    // Clears out the wait for HasDeserializedEvent, so that the list holds only the director's
    // subscriptions made below.
    _festivalSubscriptions.clear();
    const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
    KVBFestivalSystem::FestivalDirector* director = festivals ? festivals->FestivalDirector() : nullptr;
    if (!director)
        return ShowFestivalButton(false, false);
    // A festival that is already active appears without the intro animation, which is kept for one
    // that starts while the HUD is listening.
    ShowFestivalButton(festivals->IsFestivalActive(), false);
    _festivalSubscriptions.push_back(
        director->FestivalStartedEvent.Subscribe(Bind(this, [this] { ShowFestivalButton(true, true); })));
    _festivalSubscriptions.push_back(
        director->FestivalStoppedEvent.Subscribe(Bind(this, [this] { ShowFestivalButton(false, false); })));
    _festivalSubscriptions.push_back(director->FestivalPhaseChangedEvent.Subscribe(
        Bind(this, [this](KVBFestivalSystem::Festival& festival, KVBFestivalSystem::FestivalPhase*,
                          KVBFestivalSystem::FestivalPhase*) { ShowFestivalButton(festival.IsActive(), false); })));
}

// The view gets a function instead of a fixed time, so it can ask for the remaining time again as
// the phase runs down or changes. A hidden button gets an empty delegate.
void HUDState::ShowFestivalButton(bool active, bool introAnimation) {
    Hud().SetFestivalButton(active, active ? Bind(this, &HUDState::FestivalTimeLeft) : Delegate<TimeSpan()>(),
                            introAnimation);
}

/// To the end of the running phase's last deadline.
TimeSpan HUDState::FestivalTimeLeft() const {
    // Each step yields null if the one before it did, so a missing manager, festival, phase or
    // deadline ends in a zero TimeSpan. A deadline that passed 3.5 seconds ago also gives zero,
    // through the maximum with 0.0.
    const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
    const KVBFestivalSystem::Festival* festival = festivals ? festivals->CurrentFestival() : nullptr;
    const KVBFestivalSystem::FestivalPhase* phase = festival ? festival->CurrentPhase() : nullptr;
    const auto deadline =
        phase ? KVBFestivalSystem::FestivalTimeRequirement::GetLatestTimeRequirement(*phase) : nullptr;
    return deadline ? TimeSpan::FromSeconds(std::max(deadline->RemainingTime(), 0.0)) : TimeSpan();
}

// The click sounds even if there is no island to change. UpdateToggles then reads the setting back
// from the builder, so the button shows the real state and not a flag of its own.
void HUDState::ToggleBuildingsHidden() {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ToggleClick);
    if (const IsometricIsland* island = IsometricIsland::Current())
        island->Builder().SetTilesHidden(!island->Builder().TilesHidden());
    UpdateToggles();
}

void HUDState::ToggleUpgradeLevelView() {
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::ToggleClick);
    // The setting belongs to the class and not to one island, yet it changes only while there is
    // an island, whose grid the call needs.
    if (const IsometricIsland* island = IsometricIsland::Current())
        UpgradableBuilding::SetLevelIconsHidden(!UpgradableBuilding::LevelIconsHidden(), island->Grid());
    UpdateToggles();
}

void HUDState::OpenFacebook() {
    Links::Open(Links::Facebook);
}

void HUDState::OpenGameFacebook() {
    Links::Open(Links::GameFacebook);
}

void HUDState::OpenTelegram() {
    Links::Open(Links::Telegram);
}

// A back press does one thing at a time: with the map open it closes the map, and only a press
// with the map closed quits the game.
void HUDState::OnUpdateInState() {
    if (!Engine::Input::ConsumeBack())
        return;
    if (WorldMapController::Instance()->IsWorldMapVisible())
        WorldMapController::Instance()->HideWorldMap(KVBIslandsManager::Instance()->CurrentIsland(), true);
    else
        KVBApp::Quit();
}

HUDView& HUDState::Hud() const {
    return ViewAs<HUDView>();
}

void HUDState::GameStateValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue) {
    // Only a change from false to true marks the map. An old value that is missing or not a bool
    // counts as false, so an island's first unlocking is noticed, while true written over true is
    // not. These keys do not move the bars, hence the return.
    if (key.starts_with(KVBGameState::UnlockedIslandKey)) {
        if (!oldValue.Try<bool>().value_or(false) && newValue.Try<bool>().value_or(false))
            Hud().ShowWorldMapExclamationMark();
        return;
    }

    // The city's keys carry a prefix that the island's lack, so "GlobalJobs" and "Jobs" both end
    // up as "Jobs" and share the tests below. Only this local view of the key is shortened.
    if (constexpr std::string_view Global = "Global"; key.starts_with(Global))
        key.remove_prefix(Global.size());
    // Housing is shown as the counterpart of both happiness and population, so "GlobalHousing"
    // redraws those two bars and leaves the jobs bar alone. A key that moves no bar stops here,
    // before any figures are gathered.
    const bool movesHappiness = key == "Happiness" || key == "Housing";
    const bool movesPopulation = key == "Population" || key == "Housing";
    const bool movesJobs = key == "Employees" || key == "Jobs";
    if (!movesHappiness && !movesPopulation && !movesJobs)
        return;

    const IsometricIsland* island = IsometricIsland::Current();
    // The source depends on what the HUD is showing, not on which key came in: a "Global" key that
    // arrives while an island is on view redraws the bar from the island's figures.
    const bool isGlobal = alwaysShowGlobalState || !island || Hud().ViewState() == HUDViewState::WorldMap;
    const Census city = isGlobal ? CensusOf(*KVBGameState::Instance()) : CensusOf(island->IslandState());
    if (movesHappiness)
        Hud().UpdateHappiness(city.Share(city.happiness), city.happiness, city.housing);
    if (movesPopulation)
        Hud().UpdatePopulation(city.Share(city.population), city.population, city.housing);
    if (movesJobs)
        Hud().UpdateEmployees(city.Share(city.employees), city.employees, city.jobs);
}

void HUDState::UpdateToggles() {
    const IsometricIsland* island = IsometricIsland::Current();
    // The two toggles run opposite ways: the eye is on while tiles are hidden, the upgrade button
    // while level icons are visible. Without an island the eye is off.
    Hud().SetEyeButtonToggle(island && island->Builder().TilesHidden());
    Hud().SetUpgradeButtonToggle(!UpgradableBuilding::LevelIconsHidden());
}

// The map is tested first, so it wins over either popup. A null state fails both casts and falls
// through to Island.
void HUDState::DetermineViewState(const State* state) {
    if (WorldMapController::Instance()->IsWorldMapVisible())
        Hud().SetViewState(HUDViewState::WorldMap);
    else if (dynamic_cast<const BuildConfirmPopupState*>(state))
        Hud().SetViewState(HUDViewState::Confirm);
    else if (dynamic_cast<const RoadSelectionPopupState*>(state))
        Hud().SetViewState(HUDViewState::RoadSelection);
    else
        Hud().SetViewState(HUDViewState::Island);
}

void HUDState::OnWorldMapVisibility() {
    // The map is also hidden by the confirm bar, when that is the current state already.
    DetermineViewState(Fsm().CurrentState());
    HideArrow();
    // Opening or closing the map can switch the bars between city and island figures although no
    // value has changed, so they are redrawn once the new mode is set.
    UpdateAll();
}
