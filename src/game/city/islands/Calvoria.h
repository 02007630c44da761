#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Template.h"
#include "game/content/Island.h"
#include "game/economy/currencies/Currencies.h"
#include "game/world/grid/IsometricGrid.h"
#include "packages/local_notifications/NotificationData.h"

class KVBBuilding;
class KVBExpansions;
class KVBIslandState;

/// The city on one island: which island it is, what can be built there, and what is done to all its buildings at once.
/// It is on the same object as the `IsometricIsland`.
class Calvoria final : public Engine::Component,
                       public TALMOEngine::IGridListener,
                       public OrvaneNotifications::INotificationProvider {
public:
    using Currencies = TALMOEngine::Currencies;
    /// Each has a `KVBBuilding`.
    using Templates = std::vector<Engine::Template>;

    explicit Calvoria(::Island island) : _island(island) {}

    /// That of the island that is loaded, if any.
    static Calvoria* Current();
    /// On the component's object or its nearest ancestor.
    static Calvoria* GetParent(const Engine::Component& component) {
        return component.Owner().GetInParents<Calvoria>();
    }
    /// Null and `None` are current while no island is.
    static bool IsCurrent(const Calvoria* city) { return IsCurrent(city ? city->_island : ::Island::None); }
    static bool IsCurrent(::Island island) { return island == (Current() ? Current()->_island : ::Island::None); }

    ::Island Island() const { return _island; }
    TALMOEngine::IsometricIsland& IsometricIsland() const;
    KVBExpansions& Expansions() const;
    KVBIslandState& IslandState() const;

    // The catalogue, each kind in the order in which it unlocks.

    const Templates& Residential() const { return _residential; }
    const Templates& Commercial() const { return _commercial; }
    const Templates& Community() const { return _community; }
    const Templates& Decoration() const { return _decoration; }
    const Templates& Unlock() const { return _unlock; }
    /// The grounds that festivals ask for.
    const Templates& FestivalBuildings() const { return _festivalBuildings; }
    /// All of them, kind by kind.
    Templates Buildings() const;

    // What stands on the island.

    std::vector<KVBBuilding*> BuiltBuildings() const;
    static std::vector<KVBBuilding*> ProfitGeneratingBuildings();

    /// The gold for finishing every construction, upgrade and demolition; the more there are, the less each costs.
    static Currencies GetTotalSpeedupCost();
    /// Takes no payment.
    static void SpeedupAllBuildings();

    /// The seconds after which to tell the player that all shops are ready; nothing when that is not worth telling.
    std::optional<int> CommercialBuildingsReadyDelay() const;
    /// That the shops are ready, when it is worth telling.
    OrvaneNotifications::NotificationList GetNotifications() override;

    /// Grants what the server has sent, and says so.
    static void DeliverCurrencies(const Currencies& currencies);
    void OnNativeMessage(std::string_view message);

    void OnGridDeserialized() override;

    DateTime TimeWarpEnd;
    double TimeBoostMultiplier = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void BuildCatalogue();
    void PullRequestFinished();
    static void PromptForUpdate();
    static void UpdateConfirmed();

    ::Island _island;
    Handle<TALMOEngine::IsometricIsland> _isometricIsland;
    Handle<KVBExpansions> _expansions;
    Templates _residential;
    Templates _commercial;
    Templates _community;
    Templates _decoration;
    Templates _unlock;
    Templates _festivalBuildings;
    Handle<Engine::Object> _earthquake;
};
