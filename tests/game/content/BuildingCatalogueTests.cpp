/*
 * Checks the building catalogue in two ways. The first tests load the shipped content and hold it
 * to rules of balance: enough choice, steady novelty, a town that works from the first level and a
 * way to every island. The later ones feed the reader small texts of their own to pin down
 * sprites, parsed values and the exact wording and line of errors. Changing the content can
 * therefore break the first group without any change to code.
 */
#include "engine/resources/Resources.h"
#include "game/content/BuildingCatalogue.h"
#include "game/content/IslandDefinition.h"
#include "support/EngineTest.h"
#include "support/Errors.h"

namespace Content {
namespace {

using KVBEnums::SurfaceType;
using testing::HasSubstr;
using Building = const BuildingDefinition&;
using enum BuildingKind;

// A building without unlock levels counts as there from the start.
int FirstLevel(Building building) {
    return building.unlockLevels.empty() ? 1 : building.unlockLevels.front();
}

class Catalogue : public Support::EngineTest {
protected:
    int Count(auto matches) const { return static_cast<int>(std::ranges::count_if(catalogue.All(), matches)); }

    /// The sum of a value over every copy that cash can buy at a level.
    int OnOffer(int level, auto value) const {
        int sum = 0;
        for (Building building : catalogue.All())
            if (building.initialPurchasePrice.cash > 0)
                for (const int unlockLevel : building.unlockLevels)
                    sum += unlockLevel <= level ? std::invoke(value, building) : 0;
        return sum;
    }

    // Must be declared before the catalogue, which is loaded through it while the members are
    // initialised in order. A missing file throws here.
    const ReadFile read = [](const std::string& path) { return Engine::Resources::LoadText(path).value(); };
    const BuildingCatalogue catalogue = BuildingCatalogue::Load(read);
};

TEST_F(Catalogue, EveryBuildingHasItsPictureAndItsName) {
    const std::string names = read("text/en/building_names.txt");
    for (Building building : catalogue.All()) {
        for (int level = 0; level <= building.maximumLevel; ++level)
            EXPECT_TRUE(Engine::Resources::HasSprite(SpriteAtLevel(building, level))) << building.name << " " << level;
        // The equals sign belongs to the search, so that a longer key which merely begins with
        // this one does not pass for it.
        EXPECT_THAT(names, HasSubstr(building.stringReference + " = "));
    }
    // There is one line for each building, so a surplus name betrays a building that was never
    // listed.
    EXPECT_EQ(std::ranges::count(names, '\n'), std::ssize(catalogue.All())) << "a file is not in catalogue.toml";
}

TEST_F(Catalogue, OffersPlentyOfEachKindOnEverySurfaceAndKeepsSomethingNewComing) {
    for (const auto& [kind, least] :
         {std::pair(Residential, 30), {Commercial, 35}, {Community, 20}, {Decoration, 25}}) {
        EXPECT_GE(Count([&](Building b) { return b.kind == kind; }), least);
        // Walks the surfaces by number, from 1 up to Snow, and so depends on the order of the
        // enum.
        for (int surface = 1; surface <= static_cast<int>(SurfaceType::Snow); ++surface) {
            const auto fits = [&](Building b) {
                return b.kind == kind && b.requiredGridType == SurfaceType(surface) && b.initialPurchasePrice.cash > 0;
            };
            EXPECT_GT(Count(fits), 0) << "kind " << static_cast<int>(kind) << " on " << NameOf(SurfaceType(surface));
        }
    }
    for (int level = 1, levelsWithout = 0; level <= 99; ++level) {
        // Counts the levels in a row that bring nothing new and starts again at zero when one
        // does. Up to level 60 a single empty level is allowed, beyond it five.
        levelsWithout = Count([&](Building b) { return FirstLevel(b) == level; }) > 0 ? 0 : levelsWithout + 1;
        EXPECT_LE(levelsWithout, level <= 60 ? 1 : 5) << "nothing new for too long at level " << level;
    }
}

TEST_F(Catalogue, TheFirstOfEachTabStandsOnGrassAndTogetherTheyMakeAWorkingTown) {
    std::map<BuildingKind, const BuildingDefinition*> first;
    int cash = 0, experience = 0;
    for (const BuildingKind kind : {Residential, Commercial, Community}) {
        // The shop's order among equal first levels is open, so there must be just one.
        const auto atLevelOne = [&](Building b) { return b.kind == kind && FirstLevel(b) == 1; };
        ASSERT_EQ(Count(atLevelOne), 1);
        // The pointer leads into the fixture's catalogue, which outlives the map.
        Building building = *(first[kind] = &*std::ranges::find_if(catalogue.All(), atLevelOne));
        EXPECT_EQ(building.requiredGridType, SurfaceType::Grass) << building.name;
        EXPECT_EQ(building.initialPurchasePrice.gold, 0) << building.name;
        EXPECT_LE(building.constructionTime, 30) << building.name;
        cash += building.initialPurchasePrice.cash;
        experience += building.constructionXP.xp;
    }
    // The tutorial has them built with the cash that a new game begins with, which leaves little over.
    const int startingCash = TomlValue::Load(read, "new_game.toml")["cash"].Int();
    EXPECT_LE(cash, startingCash);
    EXPECT_GE(cash, startingCash * 3 / 4);
    EXPECT_GE(experience, 200) << "the second level";
    // The three buildings have to support each other: happiness for at least as many as the home
    // holds, and people for at least as many jobs as the shop offers.
    EXPECT_GE(first[Community]->baseHappinessValue, first[Residential]->maxPeopleBaseValue);
    EXPECT_GE(first[Residential]->maxPeopleBaseValue, first[Commercial]->maxEmployeesBaseValue);
}

TEST_F(Catalogue, HappinessHomesAndJobsKeepInStepAtEveryLevel) {
    const int baseHappiness = LoadIsland(read, Island::GoneGreenlands).baseHappiness;
    for (int level = 1; level <= 99; ++level) {
        // A double, so that the ratios below are not cut to whole numbers. The divisor is above
        // zero from level 1 on, because a residential building is on sale there.
        const double homes = OnOffer(level, &BuildingDefinition::maxPeopleBaseValue);
        const double happiness = (baseHappiness + OnOffer(level, &BuildingDefinition::baseHappinessValue)) / homes;
        EXPECT_GE(happiness, 0.9) << level;
        // Beyond the first level's single cottage, a town with everything built reads no more than about 150%.
        EXPECT_LE(happiness, level == 1 ? 2.0 : 1.6) << level;
        // Allows from 0.55 to 1.15 jobs for each place in a home.
        EXPECT_NEAR(OnOffer(level, &BuildingDefinition::maxEmployeesBaseValue) / homes, 0.85, 0.3) << level;
    }
}

TEST_F(Catalogue, BuildingAloneCarriesThePlayerThroughTheFirstLevels) {
    // The total experience at which each level is left; the zero in front makes the index equal
    // the level. Construction has to bring 95% of it, so at least 190 of the 200 for level 1.
    constexpr std::array ToLeaveLevel{0, 200, 492, 864, 1316, 1848, 2460, 3152, 3924, 4859};
    for (int level = 1; level < std::ssize(ToLeaveLevel); ++level)
        EXPECT_GE(OnOffer(level, [](Building b) { return b.constructionXP.xp; }), ToLeaveLevel[level] * 0.95) << level;
}

TEST_F(Catalogue, CashOpensEveryIslandFromOneThatIsOpenAlready) {
    std::vector<Island> open{Island::GoneGreenlands};
    // The list grows while it is walked, so each island opened is searched for further ways in its
    // turn. Going by index stays valid when push_back moves the elements. The bound on the size
    // ends the loop if islands open each other in a circle.
    for (std::size_t next = 0; next < open.size() && open.size() <= IslandNames.size(); ++next)
        for (Building building : catalogue.All())
            if (building.kind == Unlock && building.island == open[next] && building.activationCost.gold == 0)
                open.push_back(building.unlocksIsland);
    // The right count together with no duplicates means that every island is reached exactly once.
    EXPECT_EQ(open.size(), IslandNames.size());
    EXPECT_EQ(std::set(open.begin(), open.end()).size(), IslandNames.size());
    EXPECT_EQ(Count([](Building b) { return b.kind == Port; }), 1);
}

constexpr std::string_view Kiosk = R"([Kiosk]
name = "Kiosk"
kind = "Commercial"
surface = "Beach"
size = 2
unlockLevels = [3, 8]
price = { Cash = 900 }
constructionTime = "1h30m5s"
constructionXP = 12
goldCostAtMax = 4
instantGoldCost = 6
maximumLevel = 5
baseUpgradeCost = 300
jobs = 7
profit = { Cash = 40, XP = 1 }
profitTime = "45s"
smoke = [[10, 0, 2]]
model = "lot"
)";

// Plays a catalogue that lists a single file and returns the text for any other path, which is why
// errors name buildings/a.toml.
BuildingCatalogue LoadText(const std::string& text) {
    return BuildingCatalogue::Load(
        [&](const std::string& path) { return path.ends_with("catalogue.toml") ? R"(files = ["a.toml"])" : text; });
}

TEST(SpriteAtLevel, GivesEachThirdOfTheLaterLevelsALookFromTheFirstUpgradeOn) {
    const struct {
        int maximumLevel;
        bool activatable;
        std::vector<std::string> looks;
    } cases[] = {
        {10,
         false,
         {"", "/look1", "/look1", "/look1", "/look2", "/look2", "/look2", "/look3", "/look3", "/look3", "/look3"}},
        {3, false, {"", "/look1", "/look2", "/look3"}},
        {2, false, {"", "/look2", "/look3"}},
        {1, false, {"", "/look3"}},
        // The activation is no level of its own.
        {4, true, {"", "", "/look1", "/look2", "/look3"}},
        {1, true, {"", ""}},
    };
    for (const auto& [maximumLevel, activatable, looks] : cases) {
        const BuildingDefinition building{
            .sprite = "buildings/Hall", .maximumLevel = maximumLevel, .activatable = activatable};
        std::vector<std::string> sprites;
        for (int level = 0; level <= maximumLevel; ++level)
            sprites.push_back(SpriteAtLevel(building, level));
        std::vector<std::string> expected;
        for (const std::string& look : looks)
            expected.push_back("buildings/Hall" + look);
        EXPECT_EQ(sprites, expected) << maximumLevel << " " << activatable;
    }
}

TEST(ReadBuilding, ReadsTimesAndPointsAndFindsNamesInAnyCase) {
    const BuildingCatalogue catalogue = LoadText(std::string(Kiosk));
    const BuildingDefinition* kiosk = catalogue.Find("kIOSK");
    ASSERT_NE(kiosk, nullptr);
    // 3600 + 1800 + 5 seconds.
    EXPECT_EQ(kiosk->constructionTime, 5405);
    // One for each of the two unlock levels. The two values after it are not in the text and show
    // what applies when a key is left out.
    EXPECT_EQ(kiosk->maxFacilities, 2);
    EXPECT_EQ(kiosk->strictMax, -1);
    EXPECT_TRUE(kiosk->checkForRoad);
    // Two units above the middle of the lower right edge.
    EXPECT_LT(Distance(kiosk->smoke.at(0), {50, 25 + 12.25f}), 0.1f);
    EXPECT_EQ(catalogue.Find("Shop"), nullptr);
}

TEST(ReadBuilding, NamesTheFileLineAndReasonOfAMistake) {
    // Each case replaces the first occurrence of one piece of the valid entry. A key that is
    // missing is reported at the line of the table's header, a wrong value at its own line.
    const struct {
        std::string_view right, wrong, error;
    } cases[] = {
        {"[Kiosk]", "[\"!Kiosk\"]", "1: a building's key holds only letters and digits"},
        {"surface = \"Beach\"", "", "1: 'surface' is missing"},
        {"Beach", "AnyTypeOfLandOrBeach", "4: no building can be placed on"},
        {"[3, 8]", "[8, 3]", "6: 'unlockLevels' must ascend"},
        {"Cash = 900", "Cash = 900, Gold = 1", "7: 'price' must be either cash or gold"},
        {"1h30m5s", "159h", "8: 'constructionTime' must be from 0 to 571999 seconds"},
        {"1h30m5s", "90", "8: 'constructionTime' must be a time"},
        {"goldCostAtMax = 4", "goldCostAtMax = 0", "10: 'goldCostAtMax' must be from 1"},
        {"instantGoldCost = 6", "instantGoldCost = 3", "11: 'instantGoldCost' must be from 4"},
        {"maximumLevel = 5", "maximumLevel = 21", "12: 'maximumLevel' must be from 1 to 20"},
        {"jobs", "job", "14: unknown key 'job'"},
        {"Commercial", "Port", "1: the kind Port needs an 'activationCost'"},
        {"jobs = 7", "jobs = 7\npeople = 2", "15: 'people' has no meaning for the kind Commercial"},
        {"jobs = 7", "jobs = 7\nactivationCost = { Cash = 1 }", "7: 'price' has no meaning"},
        {"45s", "0s", "16: 'profitTime' must be from 1"},
        {"\"lot\"", "\"lot\"\n[KIOSK]", "19: there is a building 'KIOSK' already"},
    };
    // Some limits come from other keys: instantGoldCost may not be below the 4 of goldCostAtMax.
    // Others are fixed, such as the longest construction time, which 159 hours, or 572400 seconds,
    // just exceeds.
    for (const auto& [right, wrong, error] : cases) {
        std::string text(Kiosk);
        text.replace(text.find(right), right.size(), wrong);
        // Only the beginning is compared, so a message may go on with further detail.
        EXPECT_THAT(Support::ErrorOf<ContentError>([&] { LoadText(text); }),
                    testing::StartsWith(fmt::format("buildings/a.toml:{}", error)));
    }
}

} // namespace
} // namespace Content
