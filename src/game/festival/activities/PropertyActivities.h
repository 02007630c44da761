/*
 * Gives three activities their type and their properties, with no state or behaviour of their own.
 * Each passes its properties and storage to TypedFestivalActivity, and other code reads the
 * settings through Props(). The storage argument defaults to an empty dictionary, so one
 * constructor serves both new and restored activities.
 */
#pragma once

#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

// The activities that hold only their properties, for the balloons, the festival grounds and the exchange.

namespace KVBFestivalSystem {

// FestivalHintBalloonFactory reads the interval between hints and the list of hint texts from
// these properties.
class FestivalHintBalloons final : public TypedFestivalActivity<FestivalHintBalloonsProperties> {
public:
    // As storage may be omitted, only explicit keeps a bare properties pointer from converting
    // silently into an activity.
    explicit FestivalHintBalloons(std::shared_ptr<FestivalHintBalloonsProperties> properties,
                                  KVB::StorageDictionary storage = {})
        : TypedFestivalActivity(std::move(properties), std::move(storage)) {}
    FestivalActivityType Type() const override { return FestivalActivityType::HintBalloons; }
};

class FestivalTokenGenerator final : public TypedFestivalActivity<FestivalTokenGeneratorProperties> {
public:
    explicit FestivalTokenGenerator(std::shared_ptr<FestivalTokenGeneratorProperties> properties,
                                    KVB::StorageDictionary storage = {})
        : TypedFestivalActivity(std::move(properties), std::move(storage)) {}
    FestivalActivityType Type() const override { return FestivalActivityType::TokenGenerator; }
};

class FestivalCurrenciesExchange final : public TypedFestivalActivity<FestivalCurrenciesExchangeProperties> {
public:
    explicit FestivalCurrenciesExchange(std::shared_ptr<FestivalCurrenciesExchangeProperties> properties,
                                        KVB::StorageDictionary storage = {})
        : TypedFestivalActivity(std::move(properties), std::move(storage)) {}
    FestivalActivityType Type() const override { return FestivalActivityType::FestivalCurrenciesExchange; }
};

} // namespace KVBFestivalSystem
