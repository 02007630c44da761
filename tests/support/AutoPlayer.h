#pragma once

#include "game/city/buildings/KVBBuilding.h"
#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBDecoration.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/expansions/BuyExpansionPopupRequest.h"
#include "game/city/expansions/ExpansionBlock.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Calvoria.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/content/Island.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/quests/QuestPopupRequest.h"
#include "game/progression/quests/popups/QuestItem.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/shop/BuildingShelf.h"
#include "game/world/IsometricIsland.h"
#include "game/world/buildings/Builder.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/roads/RoadBuilder.h"
#include "support/HeadlessEngine.h"
#include "support/Playing.h"
#include <cmath>

namespace Support {

/// A player who comes back a few times a day and does whatever the city offers, through the game's own screens and
/// rules: collects, claims, builds what the town lacks, upgrades, buys land and opens the next island. It never buys
/// a pack; it keeps the gold the game gives for land it cannot pay for in cash.
///
/// It lives in the test's process, so a test of it plays one installation from start to finish without restarts.
class AutoPlayer {
public:
    using Currencies = TALMOEngine::Currencies;
    using GridIndex = TALMOEngine::GridIndex;

    /// Something that happened, with the time since the game began: the time played and the time on the calendar.
    struct Milestone {
        double playedMinutes = 0;
        double calendarHours = 0;
        std::string what;
    };

    explicit AutoPlayer(HeadlessEngine& engine)
        : _engine(engine), _began(engine.clocks.utcNow),
          _earned(State().CurrenciesEarned().GetValue(Currencies::Cash)) {}

    /// The tutorial as a newcomer plays it, from the island's first sight: the home, its road, the shop and the
    /// community building that it asks for, each from the shop and placed where the game puts it, then the level that
    /// they bring and the advisor's last words. It counts as time played, so the pace starts where a newcomer's does.
    void PlayTutorial() {
        const DateTime began = _engine.clocks.utcNow;
        Playing::Tap(_engine, "\"Continue\"");
        const auto build = [&](std::string_view card) {
            // Its mask, with a hole over the shop's button, comes with its words.
            if (!_engine.WaitUntil([] { return !Sight::Find("TutorialMask").empty(); }))
                throw Error("The tutorial did not point at the shop.");
            for (const std::string_view next :
                 {std::string_view("Shop"), card, std::string_view("CashButton"), std::string_view("Bar/Row/Confirm")})
                Playing::Tap(_engine, next);
        };
        const auto await = [&](KVBEnums::KVBTutorialState state) {
            if (!_engine.WaitUntil([&] { return KVBTutorialManager::Instance()->State() == state; }))
                throw Error(fmt::format("The tutorial did not come to its step {}.", static_cast<int>(state)));
        };
        build("CottageCard");
        await(KVBEnums::KVBTutorialState::Road);
        for (KVBBuilding* building : Calvoria::Current()->BuiltBuildings())
            if (dynamic_cast<const KVBResidentialBuilding*>(building) && building->LacksRoad())
                LayRoad(building->Tile());
        await(KVBEnums::KVBTutorialState::BuildCommercial);
        build("BakeryCard");
        await(KVBEnums::KVBTutorialState::BuildCommunity);
        build("VillageHallCard");
        // The level that the last building brings, and then the advisor's last words.
        Playing::Tap(_engine, "\"Continue\"");
        Playing::Tap(_engine, "\"Continue\"");
        if (!_engine.WaitUntil([] { return KVBTutorialManager::Instance()->IsFinished(); }))
            throw Error("The tutorial did not end.");
        _played += (_engine.clocks.utcNow - began).TotalSeconds();
        Note();
    }

    /// Plays for that long, island by island, and tells whether there was anything to do.
    bool Visit(double seconds) {
        int actions = 0;
        const double end = _played + seconds;
        const std::vector<::Island> islands = Unlocked();
        _reserve = Reserve();
        for (std::size_t i = 0; i < islands.size(); ++i) {
            GoTo(islands[i]);
            const double share = (end - _played) / static_cast<double>(islands.size() - i);
            actions += PlayHere(_played + share);
        }
        Pass(end - _played);
        Note();
        if (actions == 0)
            ++_idleVisits;
        return actions > 0;
    }

    /// What the happiness label reads, once a minute of play.
    struct Reading {
        double playedMinutes = 0;
        int level = 0;
        double percent = 0;
    };

    /// Stays away for that long; an absence of more than a quarter of an hour starts the game anew.
    void Away(double seconds) {
        _engine.Away(seconds);
        if (seconds > 900) {
            Playing::AwaitScene(_engine, "Welcome");
            Playing::Play(_engine);
        }
        _current = ::Island::None;
    }

    /// Four visits a day, ten minutes each, spread evenly.
    static constexpr double VisitSeconds = 10 * 60;
    static constexpr double AbsenceSeconds = 6 * 3600 - VisitSeconds;

    /// Comes and goes until `done`, or for at most that many days, and prints how each visit ends.
    void PlayUntil(double days, const Delegate<bool()>& done) {
        while (!done() && CalendarHours() < days * 24) {
            const std::size_t readings = _happiness.size();
            Visit(VisitSeconds);
            const auto [least, most] = std::ranges::minmax(
                std::ranges::subrange(_happiness.begin() + static_cast<std::ptrdiff_t>(readings), _happiness.end()) |
                std::views::transform(&Reading::percent));
            fmt::print(
                "after {:.0f} min played, {:.1f} h: level {}, {}, {}, {} blocks bought, happiness {:.0f}-{:.0f}%\n",
                PlayedMinutes(), CalendarHours(), State().Level(), State().Balance().ToString(), Savings(),
                KVBGameStats::Instance()->NumberOfExpansionsPurchased(), least, most);
            std::fflush(stdout);
            if (!done())
                Away(AbsenceSeconds);
        }
    }

    void PrintTimeline() const {
        for (const Milestone& milestone : _timeline)
            fmt::print("{:>9.1f} min played {:>7.1f} h since the start   {}\n", milestone.playedMinutes,
                       milestone.calendarHours, milestone.what);
        std::fflush(stdout);
    }

    double PlayedMinutes() const { return _played / 60; }
    double CalendarHours() const { return (_engine.clocks.utcNow - _began).TotalSeconds() / 3600; }
    int IdleVisits() const { return _idleVisits; }
    /// What it puts aside for the way to the next island, and how much of that it has.
    std::string Savings() const {
        return fmt::format("saved {} of {}", std::min(_savings, _reserve).ToString(), _reserve.ToString());
    }
    const std::vector<Milestone>& Timeline() const { return _timeline; }
    const std::vector<Reading>& Happiness() const { return _happiness; }

    /// The label's figure: the city's happiness for each of its homes, or a hundred percent without homes.
    static double HappinessShown() {
        const int homes = State().GlobalHousing();
        return homes == 0 ? 100 : std::max(0.0, 100.0 * State().GlobalHappiness() / homes);
    }
    /// The first time that it happened, if it has.
    const Milestone* When(std::string_view what) const {
        const auto found = std::ranges::find(_timeline, what, &Milestone::what);
        return found == _timeline.end() ? nullptr : &*found;
    }

    static std::string LevelName(int level) { return fmt::format("level {}", level); }
    static std::string IslandName(::Island island) { return fmt::format("{} opened", NameOf(island)); }

private:
    using Template = Engine::Template;
    using Shop = KVBFestivalSystem::CommercialFestivalBuilding;

    static KVBGameState& State() { return *KVBGameState::Instance(); }
    static TALMOEngine::IsometricIsland& Root() { return Calvoria::Current()->IsometricIsland(); }
    static Decimal Cash() { return State().Balance().GetValue(Currencies::Cash); }
    static Decimal Gold() { return State().Balance().GetValue(Currencies::Gold); }
    static bool CraneIsFree() {
        const KVBBuilderManager& cranes = *KVBBuilderManager::Instance();
        return cranes.CurrentBuildCount() < cranes.MaxBuildCount();
    }
    static bool Affords(const Currencies& price) { return State().Balance().MissingCurrencies(price).IsEmpty(); }

    static std::vector<::Island> Unlocked() {
        std::vector<::Island> islands;
        for (const ::Island island : AllIslands)
            if (State().IsIslandUnlocked(island))
                islands.push_back(island);
        return islands;
    }

    void GoTo(::Island island) {
        if (_current == island && Calvoria::IsCurrent(island))
            return;
        KVBIslandsManager::Instance()->LoadIsland(island);
        Pass(2);
        _current = island;
    }

    /// In frames of a second: construction and profit run in game time, and a popup opens within one.
    void Pass(double seconds) {
        for (; seconds > 0; seconds -= 1) {
            _engine.RunFrame(1);
            _played += 1;
            if (std::fmod(_played, 60) < 1)
                _happiness.push_back({PlayedMinutes(), State().Level(), HappinessShown()});
        }
        Note();
    }

    /// Records the levels and islands that have come since the last look.
    void Note() {
        const auto note = [&](std::string what) {
            if (!When(what))
                _timeline.push_back({PlayedMinutes(), CalendarHours(), std::move(what)});
        };
        for (int level = 2; level <= State().Level(); ++level)
            note(LevelName(level));
        for (const ::Island island : Unlocked())
            if (island != ::Island::GoneGreenlands)
                note(IslandName(island));
    }

    /// Taps it if it is on the screen and nothing lies over it: another popup may have come first.
    bool TryTap(std::string_view what) {
        const std::vector<Sight::Seen> found = Sight::Find(what);
        const auto free = std::ranges::find_if_not(found, Sight::IsCovered);
        if (free == found.end())
            return false;
        _engine.Tap(free->area.Center());
        return true;
    }

    /// Closing each popup as it comes also takes the level rewards, as leaving the level-up popup does.
    void CloseScreens() {
        PopupManager::Instance()->CloseRecursive(false);
        Pass(1);
    }

    int PlayHere(double until) {
        int actions = 0;
        CloseScreens();
        actions += ClaimQuests(false) + ClaimQuests(true);
        while (_played < until) {
            CloseScreens();
            const int done = Collect() + (Act() ? 1 : 0);
            actions += done;
            if (done == 0)
                Pass(std::min(20.0, until - _played));
            else
                Pass(1);
        }
        CloseScreens();
        return actions;
    }

    /// Taps every icon of profit that is ready, also that of a shop short of staff, whose next cycle waits for the
    /// tap, and, once the town stands, puts half of what comes in aside for the next island.
    int Collect() {
        int collected = 0;
        for (Shop* shop : Root().Grid().Owner().GetAllInChildren<Shop>())
            if (shop->Icons().HasIcon(KVBEnums::GridTileIconType::Profit) ||
                shop->Icons().HasIcon(KVBEnums::GridTileIconType::LowProfit))
                if (auto* profit = shop->GetProfitBehaviour<KVBFestivalSystem::ProfitBehaviourBase>()) {
                    profit->OnIconClicked();
                    ++collected;
                }
        // The cash arrives with the coins that fly to the counter, so it is counted once it has come.
        const Decimal earned = State().CurrenciesEarned().GetValue(Currencies::Cash);
        if (State().Level() >= SavesFromLevel)
            _savings += (earned - _earned) / 2;
        _earned = earned;
        return collected;
    }

    /// Opens the quests, or the daily quests, and presses each one's button to claim, until nothing more comes.
    int ClaimQuests(bool daily) {
        int claims = 0;
        for (bool paid = true; paid && claims < 20; ++claims) {
            PopupManager::Instance()->RequestPopup(QuestPopupRequest(daily));
            Pass(1);
            const Currencies before = State().CurrenciesEarned();
            for (QuestItem* item : Engine::Object::Find("Interface")->GetAllInChildren<QuestItem>())
                // The button of a quest for videos plays an advertisement instead.
                if (item->Owner().IsActiveInHierarchy() && !item->IsVideoQuest())
                    item->OnClaimRewardClicked();
            Pass(3);
            paid = State().CurrenciesEarned() != before;
            CloseScreens();
        }
        return claims - 1;
    }

    /// One step of the plan: the first of these that can be done.
    bool Act() { return ConnectRoads() || ActivateSpecial() || BuildWhatIsLacking() || Upgrade() || BuyLand(); }

    /// A road to each building that shows the sign for one, as the tutorial's last words ask.
    bool ConnectRoads() {
        bool laid = false;
        for (KVBBuilding* building : Calvoria::Current()->BuiltBuildings())
            if (building->State() == TALMOEngine::BuildingState::Normal && building->LacksRoad())
                laid = LayRoad(building->Tile()) || laid;
        return laid;
    }

    // What the town lacks

    enum class Need { Homes, Happiness, Jobs };

    /// The homes of the island, and the happiness that its people may count on, with what is being built.
    static std::pair<int, int> HomesAndHappiness() {
        int homes = Calvoria::Current()->IslandState().Housing();
        int happiness = State().GlobalHappiness() - (State().GlobalHousing() - homes);
        for (const KVBBuilding* building : Calvoria::Current()->BuiltBuildings())
            if (building->State() == TALMOEngine::BuildingState::Constructing) {
                homes += building->Definition().maxPeopleBaseValue;
                happiness += building->Definition().baseHappinessValue;
            }
        return {homes, happiness};
    }

    /// A town kept well does not plant parks for nobody: happiness beyond a quarter above the homes is not added.
    static bool WelcomesHappiness() {
        const auto [homes, happiness] = HomesAndHappiness();
        return 4 * happiness < 5 * homes;
    }

    /// Residents need happiness and homes; jobs need residents. The scarcest of the three is built next, and then the
    /// others, happiness only while it is welcome.
    static std::vector<Need> Needs() {
        const auto [homes, happiness] = HomesAndHappiness();
        const int jobs = Calvoria::Current()->IslandState().Jobs();
        std::vector<Need> needs;
        if (homes >= happiness)
            needs.push_back(Need::Happiness);
        if (jobs < homes)
            needs.push_back(Need::Jobs);
        needs.push_back(Need::Homes);
        if (std::ranges::find(needs, Need::Happiness) == needs.end() && WelcomesHappiness())
            needs.push_back(Need::Happiness);
        if (std::ranges::find(needs, Need::Jobs) == needs.end())
            needs.push_back(Need::Jobs);
        return needs;
    }

    static std::vector<Template> Catalogue(Need need) {
        const Calvoria& city = *Calvoria::Current();
        if (need == Need::Homes)
            return city.Residential();
        if (need == Need::Jobs)
            return city.Commercial();
        std::vector<Template> happiness = city.Community();
        happiness.insert(happiness.end(), city.Decoration().begin(), city.Decoration().end());
        return happiness;
    }

    static bool IsForHappiness(const KVBBuilding& building) {
        return dynamic_cast<const KVBCommunityBuilding*>(&building) || dynamic_cast<const KVBDecoration*>(&building);
    }

    /// What one copy gives towards the need.
    static int Worth(const KVBBuilding& building) {
        const auto& definition = building.Definition();
        return std::max(
            {definition.maxPeopleBaseValue, definition.maxEmployeesBaseValue, definition.baseHappinessValue});
    }

    /// On offer for cash, and allowed on this island: the shop refuses one whose ground the town does not own.
    static bool IsOnOffer(const KVBBuilding& building) {
        if (BuildingShelf::ObstacleFor(building.Tile().RequiredGridType()))
            return false;
        const Currencies price = building.PurchasePrice();
        if (!building.IsUnlocked() || building.Activatable() || building.RewardedBuilding() ||
            !price.ContainsPositive(Currencies::Cash) || price.ContainsPositive(Currencies::Gold))
            return false;
        if (building.StrictMax() >= 0 &&
            KVBGameStats::Instance()->NumberOf(building.Owner().Name()) >= building.StrictMax())
            return false;
        return Worth(building) > 0;
    }

    /// The money that is kept for the way to the next island: the cheapest that the islands open so far offer.
    static Decimal Reserve() {
        std::optional<Decimal> reserve;
        for (const Template& gate : Calvoria::Current()->Unlock()) {
            const auto& prototype = *gate.Get<KVBUnlockBuilding>();
            if (!State().IsIslandUnlocked(prototype.Definition().island) ||
                State().IsIslandUnlocked(prototype.UnlocksIsland()))
                continue;
            if (const Decimal cost = prototype.UpgradeCost().GetValue(Currencies::Cash); !reserve || cost < *reserve)
                reserve = cost;
        }
        return reserve.value_or(Decimal());
    }

    /// A price is paid when it leaves what has been put aside.
    bool MaySpend(const Currencies& price) const {
        return Affords(price) && Cash() - price.GetValue(Currencies::Cash) >= std::min(_savings, _reserve);
    }

    bool BuildWhatIsLacking() {
        if (!CraneIsFree())
            return false;
        _lackingRoom = false;
        for (const Need need : Needs()) {
            std::optional<Template> best;
            double bestValue = 0;
            for (const Template& candidate : Catalogue(need)) {
                const auto& building = *candidate.Get<KVBBuilding>();
                if (!IsOnOffer(building) || !MaySpend(building.PurchasePrice()))
                    continue;
                const double value = Worth(building) / building.PurchasePrice().GetValue(Currencies::Cash).ToDouble();
                if (value > bestValue) {
                    best = candidate;
                    bestValue = value;
                }
            }
            if (!best)
                continue;
            if (const std::optional<GridIndex> spot = FindSpot(*best)) {
                if (Place(*best, *spot))
                    return true;
            } else {
                _lackingRoom = true;
            }
        }
        return false;
    }

    // Where to put it

    static std::vector<GridIndex> Around(GridIndex anchor, TALMOEngine::GridSize size) {
        std::vector<GridIndex> cells;
        for (int u = anchor.u - size.u + 1; u <= anchor.u; ++u)
            cells.insert(cells.end(), {{u, anchor.v + 1}, {u, anchor.v - size.v}});
        for (int v = anchor.v - size.v + 1; v <= anchor.v; ++v)
            cells.insert(cells.end(), {{anchor.u + 1, v}, {anchor.u - size.u, v}});
        return cells;
    }

    static bool IsRoad(GridIndex cell) {
        const TALMOEngine::GridTile* tile = Root().Grid().TileAt(cell);
        return tile && tile->IsRoad();
    }

    static bool TakesRoad(GridIndex cell) {
        TALMOEngine::IsometricGrid& grid = Root().Grid();
        return grid.IsWithinBounds(cell) && !grid[cell].Tile() && grid[cell].Unlocked() &&
               Root().RoadBuilder().CanBuildTile(TemplateOf("Road").Prototype().Require<TALMOEngine::GridTile>(), cell,
                                                 false);
    }

    static Template TemplateOf(std::string_view name) {
        return TALMOEngine::ObjectTemplateManager::Instance()->GetTemplateWithName(name);
    }

    /// A free spot beside a road, or where one can go, nearest the island's first road: the town grows in one piece.
    static std::optional<GridIndex> FindSpot(const Template& what) {
        const auto& tile = what.Prototype().Require<TALMOEngine::GridTile>();
        const bool needsRoad = what.Get<KVBBuilding>()->ChecksForRoad();
        TALMOEngine::Builder& builder = Root().Builder();
        std::optional<GridIndex> best;
        int bestScore = 0;
        for (const TALMOEngine::GridElement& cell : Root().Grid().Elements()) {
            if (!cell.Unlocked() || cell.Tile() || !builder.CanBuildTile(tile, cell.Index(), false, false))
                continue;
            const std::vector<GridIndex> around = Around(cell.Index(), tile.Size());
            const bool byRoad = std::ranges::any_of(around, IsRoad);
            if (needsRoad && !byRoad && !std::ranges::any_of(around, TakesRoad))
                continue;
            // Beside a road first, then beside other buildings, so that land is used up block by block.
            int score = byRoad ? 4 : 1;
            for (const GridIndex next : around)
                if (const TALMOEngine::GridTile* neighbour = Root().Grid().TileAt(next);
                    neighbour && !neighbour->IsRoad())
                    ++score;
            if (score > bestScore) {
                best = cell.Index();
                bestScore = score;
            }
        }
        return best;
    }

    /// As a player does from the shop: the building hangs over the island, is dragged to its place and confirmed.
    bool Place(const Template& what, GridIndex spot) {
        const std::string name = what.Prototype().Name();
        PopupManager::Instance()->RequestPopup(BuildConfirmPopupRequest(what, false));
        Pass(2);
        TALMOEngine::Builder& builder = Root().Builder();
        for (const TALMOEngine::GridPoint offset : {TALMOEngine::GridPoint(0.5f, 0.5f), TALMOEngine::GridPoint(0, 0)}) {
            if (builder.CurrentTile() && builder.CurrentTile()->Index() == spot)
                break;
            builder.UpdatePosition(
                Root().Grid().GetWorldPositionForGridPoint(TALMOEngine::GridPoint(spot) + offset).XY(), false);
        }
        if (!builder.CurrentTile() || builder.CurrentTile()->Index() != spot || !builder.CanBuild()) {
            CloseScreens();
            return false;
        }
        if (!TryTap("Bar/Row/Confirm")) {
            CloseScreens();
            return false;
        }
        Pass(1);
        CloseScreens();
        auto* placed = Root().Grid().TileAt(spot);
        if (!placed || placed->Owner().Name() != name)
            return false;
        if (auto* building = placed->Owner().Get<KVBBuilding>(); building && building->LacksRoad())
            LayRoad(*placed);
        return true;
    }

    /// One piece of road beside the building, from the road tool, where there is room for one.
    static bool LayRoad(const TALMOEngine::GridTile& tile) {
        for (const GridIndex cell : Around(tile.Index(), tile.CurrentSize()))
            if (TakesRoad(cell)) {
                TALMOEngine::RoadBuilder& roads = Root().RoadBuilder();
                roads.BeginRoad(TemplateOf("Road"));
                roads.PlaceRoad(cell);
                roads.CancelRoad();
                return IsRoad(cell);
            }
        return false;
    }

    // Growing what stands

    /// The port and the ways to other islands, once their land is bought and the money is there.
    bool ActivateSpecial() {
        if (!CraneIsFree())
            return false;
        for (KVBBuilding* building : Calvoria::Current()->BuiltBuildings()) {
            if (!building->CanActivate() || building->IsUpgrading() || !Affords(building->UpgradeCost()))
                continue;
            if (!building->CanUpgrade()) {
                if (BuyLandUnder(*building))
                    return true;
                continue;
            }
            const Decimal cost = building->UpgradeCost().GetValue(Currencies::Cash);
            if (building->StartUpgrade()) {
                _savings = std::max(Decimal(), _savings - cost);
                return true;
            }
        }
        return false;
    }

    /// The cheapest upgrade that is paid for in cash and does not eat into the savings for the next island, nor,
    /// when the town is out of room, into the price of the land that it wants next; of a park only while happiness is
    /// welcome.
    bool Upgrade() {
        if (!CraneIsFree())
            return false;
        ExpansionBlock* wanted = _lackingRoom ? LandWanted(true) : nullptr;
        const Currencies land(Currencies::Cash, wanted ? wanted->Price().GetValue(Currencies::Cash) : Decimal());
        KVBBuilding* best = nullptr;
        Decimal bestPrice;
        for (KVBBuilding* building : Calvoria::Current()->BuiltBuildings()) {
            if (!building->IsReadyToUpgrade() || building->CanActivate() ||
                (IsForHappiness(*building) && !WelcomesHappiness()))
                continue;
            const Currencies price = building->UpgradeCost();
            if (price.ContainsPositive(Currencies::Gold) || !MaySpend(price + land))
                continue;
            if (!best || price.GetValue(Currencies::Cash) < bestPrice) {
                best = building;
                bestPrice = price.GetValue(Currencies::Cash);
            }
        }
        return best && best->StartUpgrade();
    }

    // Land

    /// Toward the land that the way to the next island waits for, or else, when the town has no room, nearest its
    /// first blocks, the fuller first.
    static ExpansionBlock* LandWanted(bool lackingRoom) {
        const std::optional<GridIndex> gate = GateLand();
        if (!lackingRoom && !gate)
            return nullptr;
        KVBExpansions& expansions = Calvoria::Current()->Expansions();
        const GridIndex target = gate.value_or(HomeOf(expansions));
        ExpansionBlock* best = nullptr;
        int bestDistance = 0;
        for (ExpansionBlock* block : expansions.AllBlocks()) {
            if (!block || !block->CanUnlock() || block->AvailableElements() == 0)
                continue;
            const int distance = Distance(MiddleOf(*block), target);
            if (!best || distance < bestDistance ||
                (distance == bestDistance && block->AvailableElements() > best->AvailableElements())) {
                best = block;
                bestDistance = distance;
            }
        }
        return best;
    }

    /// With what has not been put aside. Only the block wanted is priced, since each block priced takes the next,
    /// dearer, entry of the price list.
    bool BuyLand() {
        ExpansionBlock* block = LandWanted(_lackingRoom);
        return block && Buy(*block, false);
    }

    /// The cell under this island's way to another island, while its land is still to be bought.
    static std::optional<GridIndex> GateLand() {
        KVBExpansions& expansions = Calvoria::Current()->Expansions();
        for (KVBBuilding* building : Calvoria::Current()->BuiltBuildings())
            if (const auto* gate = dynamic_cast<const KVBUnlockBuilding*>(building); gate && gate->CanActivate())
                if (const ExpansionBlock* block = expansions.GetBlockForIndex(gate->UnlockTileIndex());
                    block && !block->Unlocked())
                    return gate->UnlockTileIndex();
        return std::nullopt;
    }

    static GridIndex MiddleOf(const ExpansionBlock& block) {
        return {block.Origin().u + block.Size().u / 2, block.Origin().v + block.Size().v / 2};
    }
    static int Distance(GridIndex a, GridIndex b) { return std::abs(a.u - b.u) + std::abs(a.v - b.v); }

    /// The middle of the blocks that the island came with.
    static GridIndex HomeOf(KVBExpansions& expansions) {
        GridIndex sum{0, 0};
        int count = 0;
        for (ExpansionBlock* block : expansions.AllBlocks())
            if (block && block->Definition().initiallyUnlocked) {
                const GridIndex middle = MiddleOf(*block);
                sum = {sum.u + middle.u, sum.v + middle.v};
                ++count;
            }
        return count == 0 ? sum : GridIndex{sum.u / count, sum.v / count};
    }

    /// The land that a building waits for: the block under it, or, when that is not yet for sale, the block for
    /// sale that comes nearest to it.
    bool BuyLandUnder(const KVBBuilding& building) {
        const auto* gate = dynamic_cast<const KVBUnlockBuilding*>(&building);
        const GridIndex target = gate ? gate->UnlockTileIndex() : building.Tile().Index();
        KVBExpansions& expansions = Calvoria::Current()->Expansions();
        ExpansionBlock* nearest = nullptr;
        int nearestDistance = 0;
        for (ExpansionBlock* block : expansions.AllBlocks()) {
            if (!block || !block->CanUnlock())
                continue;
            const int distance = Distance(MiddleOf(*block), target);
            if (!nearest || distance < nearestDistance) {
                nearest = block;
                nearestDistance = distance;
            }
        }
        return nearest && Buy(*nearest, true);
    }

    /// From the buy sign's popup, in cash, or in gold that the game has given when the cash is short. Only the way to
    /// the next island may take what has been put aside.
    bool Buy(ExpansionBlock& block, bool fromSavings) {
        const Currencies price = block.Price();
        const Decimal cash = price.GetValue(Currencies::Cash);
        const bool withCash = fromSavings ? Cash() >= cash : MaySpend(Currencies(Currencies::Cash, cash));
        if (!withCash && Gold() < price.GetValue(Currencies::Gold))
            return false;
        PopupManager::Instance()->RequestPopup(BuyExpansionPopupRequest(block));
        Pass(2);
        if (TryTap(withCash ? "BuyWithCash" : "BuyWithGold"))
            Pass(1);
        CloseScreens();
        if (!block.Unlocked())
            return false;
        if (withCash && fromSavings)
            _savings = std::max(Decimal(), _savings - cash);
        return true;
    }

    /// A newcomer spends what the first shops bring on the town; saving for a voyage comes once it stands.
    static constexpr int SavesFromLevel = 8;

    HeadlessEngine& _engine;
    DateTime _began;
    double _played = 0;
    ::Island _current = ::Island::None;
    bool _lackingRoom = false;
    Decimal _reserve;
    /// Half of all the cash that has come in, less what the ways to islands and their land have taken.
    Decimal _savings;
    /// All the cash that has come in so far.
    Decimal _earned;
    int _idleVisits = 0;
    std::vector<Milestone> _timeline;
    std::vector<Reading> _happiness;
};

} // namespace Support
