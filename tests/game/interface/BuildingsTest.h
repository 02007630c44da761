#pragma once

#include "CityTest.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/input/IslandInput.h"

/// A test in a city that owns all its land, and gets its buildings for nothing.
class BuildingsTest : public CityTest {
protected:
    using Currencies = TALMOEngine::Currencies;

    void SetUp() override {
        CityTest::SetUp();
        for (TALMOEngine::GridElement& cell : Island().Grid().Elements())
            cell.SetUnlocked(true);
        // No experience from here on is enough for a level, whose popup would get in the way.
        KVBGameState::Instance()->SetLevel(KVBGameState::Instance()->MaxLevel());
    }

    static TALMOEngine::IsometricIsland& Island() { return *TALMOEngine::IsometricIsland::Current(); }
    static Engine::Template TemplateOf(std::string_view name) {
        return TALMOEngine::ObjectTemplateManager::Instance()->GetTemplateWithName(name);
    }
    static Currencies Cash(Decimal amount) { return {Currencies::Cash, amount}; }
    static Currencies Gold(Decimal amount) { return {Currencies::Gold, amount}; }

    /// Under construction, near the middle of the view; for that many seconds, if any are given.
    Handle<KVBBuilding> Begun(std::string_view name, std::optional<int> seconds = {}) {
        TALMOEngine::Builder& builder = Island().Builder();
        builder.BeginBuild(TemplateOf(name));
        const Handle building = builder.CurrentBuilding();
        if (seconds)
            building->SetConstructionTime(*seconds);
        builder.FinishBuild();
        WaitUntil([&] { return !builder.IsBuilding(); });
        return building.As<KVBBuilding>();
    }
    Handle<KVBBuilding> Built(std::string_view name) {
        const Handle<KVBBuilding> building = Begun(name);
        building->FinishConstruction();
        Settle();
        return building;
    }

    /// One of those that the island has from the start.
    static Handle<KVBBuilding> Site(std::string_view name) {
        const auto buildings = Island().BuildingsOnIsland();
        const auto found =
            std::ranges::find(buildings, name, [](const auto& building) { return building->CachedName(); });
        return found == buildings.end() ? nullptr : found->As<KVBBuilding>();
    }

    void TapOnBuilding(const KVBBuilding& building) {
        Island().Input()->CenterViewOn(building.Owner(), false);
        Step();
        const auto cell = TALMOEngine::GridPoint(building.Tile().Index()) + TALMOEngine::GridPoint(0.5f, 0.5f);
        const Vector2 foot = Island().Grid().GetWorldPositionForGridPoint(cell).XY();
        Tap(Engine::Screen::Flip().MapPoint(Island().IslandCamera().WorldToScreen(foot)));
        Settle();
    }

    /// Since the last call.
    Currencies Spent() {
        const Currencies spent = KVBGameState::Instance()->CurrenciesSpent();
        return spent - std::exchange(_spent, spent);
    }

private:
    Currencies _spent;
};
