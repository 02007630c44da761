/*
 * Turns the type string of an activity's properties into an object of the matching class. A new
 * activity is built from its properties and receives the festival or wallet in its constructor if
 * it needs one. A saved activity is built from its storage and the properties found by its base
 * key, without the festival, and must then go through ResolveFestivalActivityDependencies. The
 * same strings are tested in all three methods, so a new type has to be added to each.
 */
#include "game/festival/activities/FestivalActivityFactory.h"

#include "game/festival/activities/FestivalBalloons.h"
#include "game/festival/activities/FestivalCharacterMessage.h"
#include "game/festival/activities/FestivalCommercialConversion.h"
#include "game/festival/activities/FestivalFindHotAirBalloons.h"
#include "game/festival/activities/FestivalVideoWatching.h"
#include "game/festival/activities/PropertyActivities.h"
#include "game/festival/core/Festival.h"

namespace KVBFestivalSystem {
namespace {

// The branches below name the properties class that belongs to the string just matched, so string
// and class must be changed together.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<FestivalActivityProperties>& properties) {
    return PropertiesAs<T>(properties);
}

} // namespace

// Builds a fresh activity with nothing restored. The properties must not be null, as their type is
// read at once.
std::shared_ptr<FestivalActivity>
FestivalActivityFactory::CreateActivity(const std::shared_ptr<FestivalActivityProperties>& properties,
                                        Festival& festival) {
    const std::string& type = properties->Type();
    if (type == "festivalBalloons")
        return std::make_shared<FestivalBalloons>(As<FestivalBalloonsProperties>(properties));
    if (type == "festivalHintBalloons")
        return std::make_shared<FestivalHintBalloons>(As<FestivalHintBalloonsProperties>(properties));
    if (type == "festivalCommercialConversion")
        return std::make_shared<FestivalCommercialConversion>(As<FestivalCommercialConversionProperties>(properties));
    // Gets the festival straight away, whereas a restored one receives it later through its
    // Dependencies.
    if (type == "festivalFindHotAirBalloons")
        return std::make_shared<FestivalFindHotAirBalloons>(As<FestivalFindHotAirBalloonsProperties>(properties),
                                                            festival);
    if (type == "festivalCharacterDeliveryIntroMessage")
        return std::make_shared<FestivalCharacterDeliveryIntroMessage>(
            As<FestivalCharacterDeliveryIntroMessageProperties>(properties), festival);
    if (type == "festivalCharacterMessage")
        return std::make_shared<FestivalCharacterMessage>(As<FestivalCharacterMessageProperties>(properties), festival);
    if (type == "festivalTokenGenerator")
        return std::make_shared<FestivalTokenGenerator>(As<FestivalTokenGeneratorProperties>(properties));
    // The string speaks of tokens while the class is the general currencies exchange; the string
    // is what the properties carry, so search for both.
    if (type == "festivalExchangeForTokens")
        return std::make_shared<FestivalCurrenciesExchange>(As<FestivalCurrenciesExchangeProperties>(properties));
    // Depends on the festival's wallet only, not on the festival as a whole.
    if (type == "festivalVideoWatching")
        return std::make_shared<FestivalVideoWatching>(As<FestivalVideoWatchingProperties>(properties),
                                                       festival.Wallet());
    // Reached when no string matched. It throws, so the method does not run off its end without a
    // result.
    ThrowMissingCreation("FestivalActivity", type);
}

// Rebuilds an activity from its save. The caller must expect null, and must resolve the
// dependencies of what it gets before relying on the festival or the wallet.
std::shared_ptr<FestivalActivity> FestivalActivityFactory::CreateActivity(KVB::StorageDictionary storage,
                                                                          Properties& properties) {
    // A save without a base key is looked up as "unknown", which normally ends in the null return
    // below.
    const std::string baseKey = storage.Get(FestivalActivity::BaseKeyKey, "unknown");
    const auto found = properties.GetProperties<FestivalActivityProperties>(baseKey);
    // Properties that can no longer be found give null, so one lost entry need not stop a load,
    // while a found entry of an unhandled type throws at the end.
    if (!found)
        return nullptr;
    const std::string& type = found->Type();
    if (type == "festivalBalloons")
        return std::make_shared<FestivalBalloons>(storage, As<FestivalBalloonsProperties>(found));
    // Storage comes second here, for the token generator and for the currencies exchange, but
    // first for the other types.
    if (type == "festivalHintBalloons")
        return std::make_shared<FestivalHintBalloons>(As<FestivalHintBalloonsProperties>(found), storage);
    if (type == "festivalCommercialConversion")
        return std::make_shared<FestivalCommercialConversion>(storage,
                                                              As<FestivalCommercialConversionProperties>(found));
    if (type == "festivalFindHotAirBalloons")
        return std::make_shared<FestivalFindHotAirBalloons>(storage, As<FestivalFindHotAirBalloonsProperties>(found));
    if (type == "festivalCharacterDeliveryIntroMessage")
        return std::make_shared<FestivalCharacterDeliveryIntroMessage>(
            storage, As<FestivalCharacterDeliveryIntroMessageProperties>(found));
    if (type == "festivalCharacterMessage")
        return std::make_shared<FestivalCharacterMessage>(storage, As<FestivalCharacterMessageProperties>(found));
    if (type == "festivalTokenGenerator")
        return std::make_shared<FestivalTokenGenerator>(As<FestivalTokenGeneratorProperties>(found), storage);
    if (type == "festivalExchangeForTokens")
        return std::make_shared<FestivalCurrenciesExchange>(As<FestivalCurrenciesExchangeProperties>(found), storage);
    if (type == "festivalVideoWatching")
        return std::make_shared<FestivalVideoWatching>(storage, As<FestivalVideoWatchingProperties>(found));
    ThrowMissingCreation("FestivalActivity", type);
}

// Second step for restored activities: hands over what their storage constructors could not take.
// Types that need nothing still get an empty IDependencies, so an unlisted type throws instead of
// passing unnoticed.
void FestivalActivityFactory::ResolveFestivalActivityDependencies(FestivalActivity& activity, Festival& festival) {
    const std::string& type = activity.PropertiesType();
    // Both classes share FestivalMessageActivity, which casts to exactly this Dependencies type;
    // any other would make the cast throw std::bad_cast.
    if (type == "festivalCharacterMessage" || type == "festivalCharacterDeliveryIntroMessage")
        activity.ResolveDependencies(FestivalMessageActivity::Dependencies(festival));
    else if (type == "festivalFindHotAirBalloons")
        activity.ResolveDependencies(FestivalFindHotAirBalloons::Dependencies(festival));
    else if (type == "festivalVideoWatching")
        activity.ResolveDependencies(FestivalVideoWatching::Dependencies(festival.Wallet()));
    else if (type == "festivalBalloons" || type == "festivalHintBalloons" || type == "festivalCommercialConversion" ||
             type == "festivalTokenGenerator" || type == "festivalExchangeForTokens")
        activity.ResolveDependencies(IDependencies());
    else
        throw NotImplementedError(fmt::format("Missing FestivalActivityDependencies creation for '{}'", type));
}

} // namespace KVBFestivalSystem
