/*
 * Read-only descriptions of what a phase transition can wait for: time, a building, a delivery or
 * an accepted reward. The values are read in the constructors and offered through const getters;
 * what the player has done is not kept here. A delivery requirement holds its deliveries, and each
 * of these holds its messages, by shared pointers, because the registry's cache owns the same
 * objects.
 */
#pragma once

#include "game/festival/properties/FestivalProperties.h"

// The conditions of a phase's transitions, as the balance file describes them.

namespace KVBFestivalSystem {

/// A span of time counted from the festival's start date.
class FestivalTimeRequirementProperties final : public FestivalPhaseTransitionRequirementProperties {
public:
    // The registry goes unused, but the parameter has to be there for the maker in Properties.cpp,
    // which passes the same three arguments to each class.
    FestivalTimeRequirementProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                      Properties& registry);

    double ElapsedSeconds() const { return _elapsedSeconds; }
    double DurationInSeconds() const { return _durationInSeconds; }
    // The span begins `_elapsedSeconds` after the start and lasts `_durationInSeconds`, so its end
    // is the sum of both. With 3600 and 7200 the end lies 10800 seconds, or three hours, after
    // `startDate`.
    DateTime CalculateEndDate(DateTime startDate) const {
        return startDate + TimeSpan::FromSeconds(_elapsedSeconds + _durationInSeconds);
    }

private:
    double _elapsedSeconds;
    double _durationInSeconds;
};

/// Base of the three that watch a building by its object name.
class FestivalBuildingRequirementProperties : public FestivalPhaseTransitionRequirementProperties {
public:
    FestivalBuildingRequirementProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                          Properties& registry);

    // Compared with a building's `CachedName()`, and also the key for counting buildings in the
    // game statistics.
    const std::string& BuildingName() const { return _buildingName; }

private:
    std::string _buildingName;
};

// Adds no data to its base. The class itself is what tells this kind from its two siblings once
// the object is built.
class FestivalBuildBuildingRequirementProperties final : public FestivalBuildingRequirementProperties {
public:
    using FestivalBuildingRequirementProperties::FestivalBuildingRequirementProperties;
};

// Inherits the base constructor, which is enough for the registry to make it.
class FestivalConstructedBuildingRequirementProperties final : public FestivalBuildingRequirementProperties {
public:
    using FestivalBuildingRequirementProperties::FestivalBuildingRequirementProperties;
};

class FestivalNotBuildBuildingRequirementProperties final : public FestivalBuildingRequirementProperties {
public:
    using FestivalBuildingRequirementProperties::FestivalBuildingRequirementProperties;
};

/// One character's part of a delivery.
class FestivalDeliveryProperties final : public FestivalObjectProperties {
public:
    FestivalDeliveryProperties(const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry);

    FestivalCharacterType Character() const { return _character; }
    // A default value when the file gives no currency; `FindProblems` is the way to notice that.
    const FestivalCurrency& Currency() const { return _currency; }
    // This and the other two messages may be null, as a reference that could not be built gives
    // null. `FindProblems` reports it.
    const std::shared_ptr<FestivalMessageProperties>& ContentMessageProperties() const { return _contentMessage; }
    const std::shared_ptr<FestivalMessageProperties>& SuccessMessageProperties() const { return _successMessage; }
    const std::shared_ptr<FestivalMessageProperties>& HelperMessageProperties() const { return _helperMessage; }

    void FindProblems(std::vector<std::string>& problems) const override;

private:
    FestivalCharacterType _character;
    FestivalCurrency _currency;
    // Needed beside `_currency` because a default currency does not show whether the file named
    // one.
    bool _hasCurrency;
    std::shared_ptr<FestivalMessageProperties> _contentMessage;
    std::shared_ptr<FestivalMessageProperties> _successMessage;
    std::shared_ptr<FestivalMessageProperties> _helperMessage;
};

/// Festival currencies that the characters ask for, handed over at once.
class FestivalDeliveryRequirementProperties final : public FestivalPhaseTransitionRequirementProperties {
public:
    FestivalDeliveryRequirementProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                          Properties& registry);

    // The references from these getters last as long as this object; copy the pointer to keep a
    // delivery longer.
    const std::vector<std::shared_ptr<FestivalDeliveryProperties>>& Deliveries() const { return _deliveries; }
    int DeliveryNumber() const { return _deliveryNumber; }
    // Empty when the file does not set "brokenAttraction".
    const std::optional<FestivalBuildingChildType>& BrokenAttraction() const { return _brokenAttraction; }
    /// The sum of what the deliveries ask, in their order.
    const FestivalCurrencies& Currencies() const { return _currencies; }

    // Also collects the problems of each delivery.
    void FindProblems(std::vector<std::string>& problems) const override;

private:
    std::vector<std::shared_ptr<FestivalDeliveryProperties>> _deliveries;
    int _deliveryNumber;
    std::optional<FestivalBuildingChildType> _brokenAttraction;
    // Derived from `_deliveries` in the constructor. Neither changes afterwards, so the two cannot
    // drift apart.
    FestivalCurrencies _currencies;
};

/// The end of a festival, met once its reward has been claimed.
class FestivalRewardAcceptedRequirementProperties final : public FestivalPhaseTransitionRequirementProperties {
public:
    // Has no fields of its own to read; the condition lies wholly in the player's progress.
    FestivalRewardAcceptedRequirementProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                Properties& /*registry*/)
        : FestivalPhaseTransitionRequirementProperties(table, std::move(baseKey)) {}
};

} // namespace KVBFestivalSystem
