#pragma once

#include "framework/storage/StorageDictionary.h"
#include "game/festival/properties/FestivalProperties.h"

namespace KVBFestivalSystem {

enum class FestivalActivityType : std::int32_t {
    Balloons = 0,
    HintBalloons = 1,
    CommercialConversion = 2,
    FestivalBuildingIntro = 3,
    FindHotAirBalloons = 4,
    FestivalDeliveryIntro = 5,
    FestivalCharacterMessage = 6,
    TokenGenerator = 7,
    FestivalCurrenciesExchange = 8,
    VideoWatching = 9,
};

/// What the objects restored from a save are handed once everything around them exists.
class IDependencies {
public:
    virtual ~IDependencies() = default;
};

class IResolveDependencies {
public:
    virtual ~IResolveDependencies() = default;
    virtual void ResolveDependencies(const IDependencies& dependencies) = 0;
};

/// Base of what a player can do, or is shown, while a phase runs. The next phase that lists the same base key carries
/// on with the same object, so its counters survive the change. Held by shared pointers, since screens may keep one
/// after its phase is gone.
class FestivalActivity : public Tracked,
                         public KVB::ICanSerialize,
                         public IResolveDependencies,
                         public std::enable_shared_from_this<FestivalActivity> {
public:
    static constexpr std::string_view BaseKeyKey = "FestivalActivityBaseKey";

    virtual FestivalActivityType Type() const = 0;
    /// The base needs nothing.
    void ResolveDependencies(const IDependencies& /*dependencies*/) override {}
    /// Kinds add their own keys.
    KVB::StorageDictionary Serialize() override;

    const std::string& PropertiesBaseKey() const { return _properties->BaseKey(); }
    const std::string& PropertiesType() const { return _properties->Type(); }
    const std::shared_ptr<FestivalActivityProperties>& ActivityProperties() const { return _properties; }

protected:
    explicit FestivalActivity(std::shared_ptr<FestivalActivityProperties> properties,
                              KVB::StorageDictionary storage = {})
        : _properties(std::move(properties)), _storage(std::move(storage)) {}

    KVB::StorageDictionary& Storage() { return _storage; }
    const KVB::StorageDictionary& Storage() const { return _storage; }

private:
    std::shared_ptr<FestivalActivityProperties> _properties;
    KVB::StorageDictionary _storage;
};

/// Properties of one kind, for the kind's own class.
template <class Properties>
class TypedFestivalActivity : public FestivalActivity {
public:
    const Properties& Props() const { return *_props; }
    const std::shared_ptr<Properties>& SharedProps() const { return _props; }

protected:
    explicit TypedFestivalActivity(std::shared_ptr<Properties> properties, KVB::StorageDictionary storage = {})
        : FestivalActivity(properties, std::move(storage)), _props(std::move(properties)) {}

private:
    std::shared_ptr<Properties> _props;
};

} // namespace KVBFestivalSystem
