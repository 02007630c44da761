/*
 * Turns base keys of a property table into shared, typed objects. A request that the cache cannot
 * serve goes to `Build`, which checks the key and watches for cycles, and then to `Construct`,
 * which picks the class by the "type" entry. Each constructor gets the registry back and can ask
 * it for the objects it refers to, so building recurses, with `_building` as the stack of what is
 * in progress. An object enters `_cache` after its constructor has returned, so whatever it refers
 * to is cached before it.
 */
#include "game/festival/properties/Properties.h"

#include "game/festival/properties/ActivityProperties.h"
#include "game/festival/properties/RequirementProperties.h"

namespace KVBFestivalSystem {
namespace {

using KVB::PropertiesDictionary;

// Gives the constructors of unrelated classes one signature, so that plain function pointers to
// them fit in one map. A class can be listed when it derives from `BaseProperties` and can be
// constructed from a table, a base key and a registry.
template <class T>
std::shared_ptr<KVB::BaseProperties> Make(const PropertiesDictionary& table, std::string_view baseKey,
                                          Properties& registry) {
    return std::make_shared<T>(table, std::string(baseKey), registry);
}

using Maker = std::shared_ptr<KVB::BaseProperties> (*)(const PropertiesDictionary&, std::string_view, Properties&);

/// The class that each "type" builds.
const std::map<std::string, Maker, std::less<>>& Kinds() {
    // Filled on the first call and shared from then on. `std::less<>` lets `find` take a
    // `string_view` without making a string first.
    static const std::map<std::string, Maker, std::less<>> kinds = {
        {"festival", &Make<FestivalProperties>},
        {"festivalPhase", &Make<FestivalPhaseProperties>},
        {"festivalPhaseTransition", &Make<FestivalPhaseTransitionProperties>},
        {"festivalTimeReq", &Make<FestivalTimeRequirementProperties>},
        {"festivalBuildBuildingReq", &Make<FestivalBuildBuildingRequirementProperties>},
        {"festivalConstructedBuildingReq", &Make<FestivalConstructedBuildingRequirementProperties>},
        {"festivalNotBuildBuildingReq", &Make<FestivalNotBuildBuildingRequirementProperties>},
        {"festivalDeliveryReq", &Make<FestivalDeliveryRequirementProperties>},
        {"festivalRewardAcceptedReq", &Make<FestivalRewardAcceptedRequirementProperties>},
        {"festivalDelivery", &Make<FestivalDeliveryProperties>},
        {"festivalMessage", &Make<FestivalMessageProperties>},
        {"festivalNotification", &Make<FestivalNotificationProperties>},
        {"festivalMinTimeReqNotification", &Make<FestivalMinTimeReqNotificationProperties>},
        {"festivalBalloons", &Make<FestivalBalloonsProperties>},
        {"festivalHintBalloons", &Make<FestivalHintBalloonsProperties>},
        {"festivalFindHotAirBalloons", &Make<FestivalFindHotAirBalloonsProperties>},
        {"festivalCommercialConversion", &Make<FestivalCommercialConversionProperties>},
        {"festivalTokenGenerator", &Make<FestivalTokenGeneratorProperties>},
        {"festivalExchangeForTokens", &Make<FestivalCurrenciesExchangeProperties>},
        {"festivalExchange", &Make<FestivalExchangeProperties>},
        {"festivalVideoWatching", &Make<FestivalVideoWatchingProperties>},
        {"festivalCharacterMessage", &Make<FestivalCharacterMessageProperties>},
        {"festivalCharacterDeliveryIntroMessage", &Make<FestivalCharacterDeliveryIntroMessageProperties>},
    };
    return kinds;
}

} // namespace

Properties::Properties(KVB::PropertiesDictionary overrides)
    : Properties(std::make_unique<KVB::CombinedPropertiesDictionary>(FileName, std::move(overrides))) {}

// The root is made in the body, when all other members exist, because its constructor gets `*this`
// and may already request objects, which uses `_table`, `_cache` and `_building`. It is
// constructed directly, so its "type" is not looked up and it does not enter the cache.
Properties::Properties(std::unique_ptr<const KVB::PropertiesDictionary> table) : _table(std::move(table)) {
    _root = std::make_unique<KVBFestivalSystem::FestivalSystemProperties>(*_table, std::string(RootBaseKey), *this);
}

std::unique_ptr<Properties> Properties::FromText(std::string_view text) {
    return std::make_unique<Properties>(std::make_unique<const KVB::PropertiesDictionary>(
        KVB::PropertiesParser::ParsePropertyFileFormat(std::string(text))));
}

// Defined here because the header only declares `FestivalSystemProperties`, and deleting `_root`
// needs the complete class. Members go in reverse order of declaration: the root first, the table
// last.
Properties::~Properties() = default;

// False both when the base key has no "type" entry and when the entry names another type.
bool Properties::HasProperties(std::string_view baseKey, std::string_view type) const {
    const std::string* found = _table->TryGetValue(baseKey, KVB::BaseProperties::TypeKey);
    return found && *found == type;
}

// Searches the table on the first request for a type and keeps the answer. The returned reference
// stays good while the registry lives, since later insertions do not move a map's elements and
// nothing here erases them.
const std::vector<std::string>& Properties::GetBaseKeysWithType(std::string_view type) {
    auto found = _baseKeysByType.find(type);
    if (found == _baseKeysByType.end())
        found = _baseKeysByType
                    .emplace(std::string(type), _table->GetBaseKeysByKeyValue(KVB::BaseProperties::TypeKey, type))
                    .first;
    return found->second;
}

// Gives null after logging the reason. Failures are not cached, so the next request for the same
// key tries again and logs again.
std::shared_ptr<KVB::BaseProperties> Properties::Build(std::string_view baseKey) {
    if (!HasProperties(baseKey)) {
        Log::Error("Properties object with base key '{}' does not exist.", baseKey);
        return nullptr;
    }
    // An unfinished object is not in the cache yet, so without this check a cycle would recurse
    // without end. If `a` refers to `b` and `b` back to `a`, `_building` holds `a, b` at the third
    // call and the log shows "a -> b -> a". This return gives null to the innermost request alone.
    if (std::ranges::find(_building, baseKey) != _building.end()) {
        std::string chain;
        for (const std::string& outer : _building)
            chain += outer + " -> ";
        Log::Error("Properties object '{}' refers back to itself: {}{}.", baseKey, chain, baseKey);
        return nullptr;
    }
    const std::string* type = _table->TryGetValue(baseKey, KVB::BaseProperties::TypeKey);
    if (!type) {
        Log::Error("Properties object with base key '{}' is missing 'type' field.", baseKey);
        return nullptr;
    }
    // Pushed after the checks, so the early returns above leave the stack as it was.
    _building.emplace_back(baseKey);
    std::shared_ptr<KVB::BaseProperties> built;
    try {
        built = Construct(baseKey, *type);
    } catch (...) {
        // A key left behind by an exception would make the next request for it look like a cycle.
        _building.pop_back();
        throw;
    }
    _building.pop_back();
    if (built)
        _cache.insert_or_assign(std::string(baseKey), built);
    return built;
}

// Null for a type that `Kinds` does not list. The maker receives this same registry, so nested
// references share the cache and the cycle check.
std::shared_ptr<KVB::BaseProperties> Properties::Construct(std::string_view baseKey, std::string_view type) {
    const auto kind = Kinds().find(type);
    if (kind == Kinds().end()) {
        Log::Error("Unknown type: {} = {}",
                   KVB::PropertiesDictionary::CombineKeys(baseKey, KVB::BaseProperties::TypeKey), type);
        return nullptr;
    }
    return kind->second(*_table, baseKey, *this);
}

} // namespace KVBFestivalSystem
