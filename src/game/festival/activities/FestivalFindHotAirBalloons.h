#pragma once

#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {

class Festival;

/// A hot-air balloon to be found each day: every island entered gets one roll, and the one that wins keeps the balloon
/// until it is collected.
class FestivalFindHotAirBalloons final : public TypedFestivalActivity<FestivalFindHotAirBalloonsProperties> {
public:
    static constexpr std::string_view CollectedKey = "numberOfBalloonsCollected";
    static constexpr std::string_view LastLimitUpdateKey = "lastLimitUpdate";
    static constexpr std::string_view VisitedKey = "visited";

    struct Dependencies : IDependencies {
        explicit Dependencies(KVBFestivalSystem::Festival& festival) : Festival(festival) {}
        KVBFestivalSystem::Festival& Festival;
    };

    /// Today's rolls for one install.
    struct VisitedIslandData {
        std::string InstallUuid;
        bool BalloonCollected = false;
        std::string IslandWithBalloon;
        std::vector<std::string> IslandsWithoutBalloon;

        static VisitedIslandData Read(const KVB::StorageDictionary& storage);
        KVB::StorageDictionary Serialize() const;
    };

    FestivalFindHotAirBalloons(std::shared_ptr<FestivalFindHotAirBalloonsProperties> properties, Festival& festival);
    FestivalFindHotAirBalloons(KVB::StorageDictionary storage,
                               std::shared_ptr<FestivalFindHotAirBalloonsProperties> properties);

    FestivalActivityType Type() const override { return FestivalActivityType::FindHotAirBalloons; }
    void ResolveDependencies(const IDependencies& dependencies) override;
    KVB::StorageDictionary Serialize() override;

    /// Starts a new day first, when the local date has changed.
    bool MayCollectBalloon();
    /// `island` is the scene name of the island entered.
    bool MaySpawnBalloon(const std::string& installUuid, const std::string& island);
    /// What did not fit into the wallet; a balloon that did not fit whole does not count.
    FestivalCurrencies CollectBalloon(const std::string& installUuid);

    int BalloonsCollected() const { return _balloonsCollected; }

private:
    void ResetDaily();
    VisitedIslandData* Find(const std::string& installUuid);

    Handle<Festival> _festival;
    int _balloonsCollected = 0;
    DateTime _lastLimitUpdate;
    std::vector<VisitedIslandData> _visited;
};

} // namespace KVBFestivalSystem
