/*
 * Makes two kinds of speech balloon, with factories that decide when each may appear. A currency
 * balloon draws its reward from the FestivalBalloons activity when built, moves it to the wallet
 * one unit per Collect, and returns the rest on Expire. It also listens for phase changes and
 * expires when the new phase has no balloons activity. A hint balloon carries a text key and opens
 * a popup when collected. Both factories look up their activity through the festival manager each
 * time they are asked.
 */
#include "game/festival/balloons/FestivalSpeechBalloons.h"

#include "framework/localization/Localization.h"
#include "game/festival/activities/FestivalBalloons.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/core/DateTimeWrapper.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "packages/query/RandomSelection.h"

namespace KVBFestivalSystem {
namespace {

namespace Localization = KVB::Translation::Localization;

FestivalSystemManager* Manager() {
    return FestivalSystemManager::InstanceIfAvailable();
}

} // namespace

// Starts with an empty reward, so when the festival or the activity is absent, Collect finds
// nothing to pay and returns.
FestivalCurrencyBalloon::FestivalCurrencyBalloon(int maxAmount)
    : Balloon(KVBEnums::GridTileIconType::FestivalCurrencyBalloon, KVBEnums::SpeechBalloonType::FestivalCurrency),
      _reward(FestivalCurrency::Empty(FestivalCurrencyType::Citizen)) {
    FestivalSystemManager* manager = Manager();
    Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    if (!festival)
        return;
    _festival = festival;
    _phaseSubscription =
        festival->FestivalPhaseChangedEvent.Subscribe(Bind(this, &FestivalCurrencyBalloon::OnPhaseChanged));
    if (const std::shared_ptr<FestivalBalloons> activity = manager->GetFirstActivity<FestivalBalloons>()) {
        // Held weakly, so the balloon does not keep the activity alive. Collect and Expire lock it
        // and skip the reporting once it is gone.
        _activity = activity;
        _reward = activity->GetRandomReward(maxAmount);
    }
}

void FestivalCurrencyBalloon::Collect() {
    Festival* festival = _festival.Get();
    if (_reward.Amount() <= 0 || !festival)
        return;
    // A reward of 3 takes three calls, going 3, 2, 1, 0, and only the third closes the balloon.
    const FestivalCurrency unit(_reward, 1);
    // Anything left over means the unit did not fit. Returning before the subtraction keeps the
    // reward whole for another try.
    if (!festival->Wallet().Earn(unit, this).IsEmpty()) {
        WalletFullEvent();
        return;
    }
    _reward = _reward - unit;
    // Each paid unit is reported at once, so Expire has only the unpaid remainder to give back.
    if (const std::shared_ptr<FestivalBalloons> activity = _activity.lock())
        activity->ConsumeCollectedReward(unit);
    if (_reward.Amount() <= 0) {
        // Cancelled before closing, so a later phase change cannot expire a balloon that is
        // already collected.
        _phaseSubscription.Cancel();
        Balloon::Collect();
    }
}

void FestivalCurrencyBalloon::Expire() {
    if (const std::shared_ptr<FestivalBalloons> activity = _activity.lock())
        activity->ReturnNotCollectedReward(_reward);
    _phaseSubscription.Cancel();
    Balloon::Expire();
}

void FestivalCurrencyBalloon::OnPhaseChanged(Festival& /*festival*/, FestivalPhase* /*oldPhase*/,
                                             FestivalPhase* newPhase) {
    // A null phase means that none follows, which ends the balloon as well.
    if (!newPhase || !newPhase->HasActivity(FestivalActivityType::Balloons)) {
        // Expiring may make the balloon's owners drop it while this method still runs; the extra
        // reference keeps it alive until the end. shared_from_this needs the balloon to be owned
        // by a shared_ptr, as the factory's make_shared ensures.
        const std::shared_ptr<FestivalCurrencyBalloon> keepAlive = shared_from_this();
        Expire();
    }
}

bool FestivalCurrencyBalloonFactory::CanProduce() {
    const FestivalSystemManager* manager = Manager();
    if (!BalloonFactory::CanProduce() || !manager || !manager->IsFestivalActive())
        return false;
    const std::shared_ptr<FestivalBalloons> activity = manager->GetFirstActivity<FestivalBalloons>();
    // Checking the pool here avoids making a balloon that would have nothing to pay.
    return activity && activity->HasRewardsLeft();
}

void FestivalHintBalloon::Collect() {
    // Runs before the checks below, so the balloon is collected even when no popup can be shown.
    Balloon::Collect();
    const FestivalSystemManager* manager = Manager();
    const Festival* festival = manager ? manager->CurrentFestival() : nullptr;
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    // After the festival's end there is no name to tell.
    if (!festival || !popups)
        return;
    const LocalizedString name = Localization::Key(festival->Props()->StringReference());
    const Handle<UISpriteAssetCollection> sprites = UISpriteAssetCollection::Instance();
    // The festival's name serves both as the popup's title and as the argument of its message.
    // Without the sprite collection the popup gets an empty picture.
    popups->RequestPopup(GenericPopupRequest(
        name, Localization::Format(Localization::Key("x_will_come_to_town"), name), Localization::Key("ok"), {},
        sprites ? sprites->GetAsset(KVBEnums::UISpriteType::FestivalIcon) : Engine::Sprite(), {}, {}, {}, true, false));
}

bool FestivalHintBalloonFactory::CanProduce() {
    const FestivalSystemManager* manager = Manager();
    if (!BalloonFactory::CanProduce() || !manager || !manager->IsFestivalActive())
        return false;
    const std::shared_ptr<FestivalHintBalloons> activity = manager->GetFirstActivity<FestivalHintBalloons>();
    // With an interval of 3600 seconds and a hint collected at 10:00, the next may come just after
    // 11:00, not at 11:00 exactly.
    return activity && DateTimeWrapper::UtcNow() >
                           LastCollectedTimestamp() +
                               TimeSpan::FromSeconds(activity->Props().NextEventHintBalloonIntervalInSeconds());
}

std::shared_ptr<Balloon> FestivalHintBalloonFactory::CreateBalloonInstance() {
    const FestivalSystemManager* manager = Manager();
    const std::shared_ptr<FestivalHintBalloons> activity =
        manager ? manager->GetFirstActivity<FestivalHintBalloons>() : nullptr;
    // Stays empty when the activity is gone or lists no hints, which also keeps PickRandom from
    // being given an empty list.
    std::string key;
    if (activity && !activity->Props().BalloonHintLocalizationKeys().empty())
        key = OrvaneLinq::PickRandom(activity->Props().BalloonHintLocalizationKeys());
    return std::make_shared<FestivalHintBalloon>(std::move(key));
}

} // namespace KVBFestivalSystem
