/*
 * Sets up a short street on an empty meadow and gives tests the means to build, demolish, let time
 * pass and reload there. Tests name a plot by its number; AnchorOf turns it into a cell, and the
 * other helpers work through that. Requests to build or demolish are followed by frames, because
 * their effects are only complete after a step.
 */
#pragma once

#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/online/KVBWebService.h"
#include "game/world/icons/GridTileIconManager.h"
#include "support/IslandTest.h"

/// A test of buildings along one road. Plots are counted along it, and are four cells wide.
class TownTest : public Support::IslandTest {
protected:
    using Currencies = TALMOEngine::Currencies;
    using Home = KVBResidentialBuilding;
    using Shop = KVBFestivalSystem::CommercialFestivalBuilding;
    static constexpr int Plots = 3;

    TownTest() {
        if (!KVBWebService::IsAvailable())
            KVBWebService::AddTo(Engine::Object::Find("GameState")->AddChild("WebService"));
        // Already uses _top, which is initialised before this body runs.
        for (int plot = 0; plot < Plots; ++plot)
            SetRoad(plot, true);
    }

    static KVBGameState& State() { return *KVBGameState::Instance(); }
    static KVBGameStats& Stats() { return *KVBGameStats::Instance(); }
    static Decimal Cash() { return State().Balance().GetValue(Currencies::Cash); }

    // With the top at (10, 20), plot 1 is anchored at (17, 23) and its road cell is (17, 24).
    GridIndex AnchorOf(int plot) const { return {_top.u + 4 * plot + 3, _top.v + 3}; }
    // Null when the plot is empty or its building is not of the asked kind.
    template <class Kind = KVBBuilding>
    Kind* On(int plot) const {
        const TALMOEngine::GridTile* tile = island->Grid().TileAt(AnchorOf(plot));
        return tile ? tile->Owner().Get<Kind>() : nullptr;
    }

    // One cell of road is enough to connect a plot. An empty template removes it.
    void SetRoad(int plot, bool isThere) {
        island->RoadBuilder().BeginRoad(isThere ? TemplateOf("Road") : Engine::Template());
        island->RoadBuilder().PlaceRoad({AnchorOf(plot).u, AnchorOf(plot).v + 1});
        island->RoadBuilder().CancelRoad();
    }
    /// As the builder does after a purchase.
    void StartBuilding(std::string_view name, int plot) {
        auto& tile = TemplateOf(name).Instantiate<TALMOEngine::GridTile>(&island->Grid().Owner());
        tile.SetStatus(TALMOEngine::GridTile::Status::Preview);
        ASSERT_TRUE(island->Builder().BuildAt(tile, AnchorOf(plot), false, false));
        Step();
    }
    template <class Kind = KVBBuilding>
    Kind& Build(std::string_view name, int plot) {
        StartBuilding(name, plot);
        // Skips the construction time. The building is looked up once more after the frames, as
        // the kind the caller wants.
        On(plot)->FinishConstruction();
        Step(2);
        return *On<Kind>(plot);
    }
    void Demolish(int plot) {
        island->Destroyer().DestroyBuilding(*On(plot));
        Step(2);
    }
    void CancelDemolition(int plot) {
        On(plot)->CancelDemolishment();
        Step(2);
    }
    /// In long frames.
    void Pass(int seconds) {
        for (int second = 0; second < seconds; ++second)
            RunFrame(1);
    }
    void Reload() { Open(Island::GoneGreenlands); }

private:
    GridIndex _top = FindMeadow(4 * Plots);
};
