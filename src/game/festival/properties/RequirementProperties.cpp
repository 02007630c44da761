/*
 * Fills the requirement objects from the table and checks them afterwards. Constructors read plain
 * values through the base class's getters; those of the deliveries also pass the registry on, so
 * the messages and deliveries they name are requested while they are being built. A missing
 * currency or message does not stop construction: `FindProblems` reports it later in a list that
 * the caller supplies.
 */
#include "game/festival/properties/RequirementProperties.h"

namespace KVBFestivalSystem {

FestivalTimeRequirementProperties::FestivalTimeRequirementProperties(const KVB::PropertiesDictionary& table,
                                                                     std::string baseKey, Properties& /*registry*/)
    : FestivalPhaseTransitionRequirementProperties(table, std::move(baseKey)),
      _elapsedSeconds(GetProperty<double>("elapsedSeconds")),
      _durationInSeconds(GetProperty<double>("durationInSeconds")) {}

// "unknown" stands in for a missing name, so the requirement then looks for a building called
// that.
FestivalBuildingRequirementProperties::FestivalBuildingRequirementProperties(const KVB::PropertiesDictionary& table,
                                                                             std::string baseKey,
                                                                             Properties& /*registry*/)
    : FestivalPhaseTransitionRequirementProperties(table, std::move(baseKey)),
      _buildingName(GetProperty<std::string>("buildingName", "unknown")) {}

FestivalDeliveryProperties::FestivalDeliveryProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                       Properties& registry)
    : FestivalObjectProperties(table, std::move(baseKey)), _character(GetEnum<FestivalCharacterType>("character")),
      _contentMessage(GetProperties<FestivalMessageProperties>("contentMessage", registry)),
      _successMessage(GetProperties<FestivalMessageProperties>("successMessage", registry)),
      _helperMessage(GetProperties<FestivalMessageProperties>("helperMessage", registry)) {
    // Read as an optional so that a missing currency can be told from a given one. `_currency`
    // gets a default value in that case, which lets `Currency()` return a reference regardless,
    // while `_hasCurrency` keeps the difference for `FindProblems`.
    const auto currency = GetProperty<std::optional<FestivalCurrency>>("currency", std::nullopt);
    _hasCurrency = currency.has_value();
    _currency = currency.value_or(FestivalCurrency());
}

void FestivalDeliveryProperties::FindProblems(std::vector<std::string>& problems) const {
    RequireValue(_hasCurrency, "currency", problems);
    // The three messages share one entry, so a single null among them is reported under all three
    // names.
    RequireValue(_contentMessage && _successMessage && _helperMessage,
                 "contentMessage, successMessage or helperMessage", problems);
}

FestivalDeliveryRequirementProperties::FestivalDeliveryRequirementProperties(const KVB::PropertiesDictionary& table,
                                                                             std::string baseKey, Properties& registry)
    : FestivalPhaseTransitionRequirementProperties(table, std::move(baseKey)),
      _deliveries(GetPropertiesList<FestivalDeliveryProperties>("requirements", registry)),
      _deliveryNumber(GetProperty<int>("deliveryNumber")) {
    // Without the key the optional stays empty, and the enum is not read at all.
    if (HasProperty("brokenAttraction"))
        _brokenAttraction = GetEnum<FestivalBuildingChildType>("brokenAttraction");
    // Summed once here, so that checking, measuring progress and paying all work from the same
    // total.
    for (const auto& delivery : _deliveries)
        _currencies = _currencies + delivery->Currency();
}

// An empty list is a problem of its own. The deliveries add theirs to the same list, so one call
// on the requirement covers its parts too.
void FestivalDeliveryRequirementProperties::FindProblems(std::vector<std::string>& problems) const {
    RequireValue(!_deliveries.empty(), "requirements", problems);
    for (const auto& delivery : _deliveries)
        delivery->FindProblems(problems);
}

} // namespace KVBFestivalSystem
