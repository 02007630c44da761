/*
 * Keeps the state of the commercial conversion activity: whether its intro was shown, how many
 * conversions were made and whether an icon is out. The first two are saved, the icon count is
 * not. It also offers a video that boosts production when the properties and the ad manager allow
 * it.
 */
#include "game/festival/activities/FestivalCommercialConversion.h"

#include "game/ads/VideoAds3Manager.h"

namespace KVBFestivalSystem {

FestivalCommercialConversion::FestivalCommercialConversion(
    std::shared_ptr<FestivalCommercialConversionProperties> properties)
    : TypedFestivalActivity(std::move(properties)) {}

FestivalCommercialConversion::FestivalCommercialConversion(
    KVB::StorageDictionary storage, std::shared_ptr<FestivalCommercialConversionProperties> properties)
    : TypedFestivalActivity(std::move(properties), storage),
      _introMessageShown(storage.Get(IntroMessageShownKey, false)),
      _conversionCount(storage.Get(ConversionCountKey, 0)) {}

KVB::StorageDictionary FestivalCommercialConversion::Serialize() {
    KVB::StorageDictionary storage = FestivalActivity::Serialize();
    storage.Set(IntroMessageShownKey, _introMessageShown);
    storage.Set(ConversionCountKey, _conversionCount);
    return storage;
}

bool FestivalCommercialConversion::MaxConversionsReached() const {
    // A maximum of 0 means no limit. With a maximum of 3, the third conversion reaches it.
    return Props().MaxConversions() != 0 && _conversionCount >= Props().MaxConversions();
}

// Claims the single icon slot: a caller that gets false must not show an icon. No event is raised
// here, unlike in PopConversionIcon.
bool FestivalCommercialConversion::PushConversionIcon() {
    if (_conversionIconCount > 0)
        return false;
    ++_conversionIconCount;
    return true;
}

// Call once for each PushConversionIcon that returned true, as the count is lowered unchecked.
// Silent frees the slot without telling listeners.
void FestivalCommercialConversion::PopConversionIcon(bool silent) {
    --_conversionIconCount;
    if (!silent)
        ConversionIconCountChangedEvent();
}

bool FestivalCommercialConversion::ProductionBoostVideoAvailable() const {
    const KVB::VideoAds3Manager* videos = KVB::VideoAds3Manager::InstanceIfAvailable();
    return Props().ProductionBoostAvailable() && videos && videos->IsReady();
}

bool FestivalCommercialConversion::ShowVideoToBoostProduction(VideoCallback callback) {
    if (!ProductionBoostVideoAvailable()) {
        Log::Warning("Cannot boost current production.");
        return false;
    }
    // The check above has already found the manager present, so the pointer is not tested again.
    return KVB::VideoAds3Manager::InstanceIfAvailable()->ShowAd(std::move(callback));
}

} // namespace KVBFestivalSystem
