#include "framework/localization/Cultures.h"
#include "game/interface/kit/Motions.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/rewards/LevelUpPopupRequest.h"
#include "game/shell/KVBSettings.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

using Support::Sight::Seen;

/// What level 2 opens, in the order of the catalogue.
const std::vector<std::string> LevelTwoCards = {"Cottage", "Bungalow", "Ice Cream Stand", "Village Hall",
                                                "Cherry Blossom"};

bool IsCardName(const std::string& text) {
    return std::ranges::find(LevelTwoCards, text) != LevelTwoCards.end();
}

/// The level-up popup's row of new buildings, in English and in Arabic, which is written from the right.
class LevelUpCards : public Support::EngineTest, public testing::WithParamInterface<bool> {
protected:
    /// Arabic reads the English texts here, so that the cards can be found by name.
    void StartIn(std::string_view language) {
        files.Substitute("Localization/Cultures.xml", R"(<Cultures>
            <Culture><Identifier>English</Identifier><Name>en-US</Name><TextAsset>text/en</TextAsset></Culture>
            <Culture><Identifier>Arabic</Identifier><Name>ar</Name><TextAsset>text/en</TextAsset></Culture>
            </Cultures>)");
        Support::Playing::StartToWelcome(*this);
        KVBSettings::Instance().SwitchLanguage(std::string(language));
        Support::Playing::Play(*this);
        PopupManager::Instance()->RequestPopup(std::make_unique<LevelUpPopupRequest>(2, TALMOEngine::Currencies()));
        ASSERT_TRUE(WaitUntil([] { return !Support::Sight::Find("SkipAnimation").empty(); }));
    }

    /// The middle of each card's name that is in sight, from the left, in window pixels.
    static std::map<float, std::string> NamesInSight() {
        std::map<float, std::string> names;
        for (const Seen& seen : Support::Sight::All())
            if (IsCardName(seen.text))
                names.emplace(seen.area.Center().x, seen.text);
        return names;
    }

    /// Whether every name in sight has its middle inside the row's view, so that no sliver of a card that has slid
    /// out is left at the edge.
    static bool ShowsOnlyCardsInView() {
        const std::vector<Seen> all = Support::Sight::All();
        return std::ranges::all_of(all, [&](const Seen& seen) {
            if (!IsCardName(seen.text))
                return true;
            const Engine::Object* viewport = seen.element->Owner().Parent();
            while (viewport && viewport->Name() != "Viewport")
                viewport = viewport->Parent();
            const auto view = std::ranges::find(all, viewport, [](const Seen& each) { return &each.element->Owner(); });
            if (view == all.end())
                return false;
            const float middle = seen.element->Transform().WorldRect().Center().x;
            const Rect viewArea = view->element->Transform().WorldRect();
            return middle > viewArea.x && middle < viewArea.XMax();
        });
    }
};

TEST_P(LevelUpCards, FollowTheReadingDirectionAndLeaveNoSliversAtTheEdges) {
    const bool isRightToLeft = GetParam();
    StartIn(isRightToLeft ? "Arabic" : "English");
    ASSERT_EQ(KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft(), isRightToLeft);

    // The first card comes in first.
    std::map<float, std::string> first;
    ASSERT_TRUE(WaitUntil([&] { return !(first = NamesInSight()).empty(); }));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(first.begin()->second, LevelTwoCards.front());

    bool showsOnlyCardsInView = true;
    ASSERT_TRUE(WaitUntil([&] {
        showsOnlyCardsInView = showsOnlyCardsInView && ShowsOnlyCardsInView();
        return !Support::Sight::Find("\"Continue\"").empty();
    }));
    EXPECT_TRUE(showsOnlyCardsInView);

    // At rest on the third card, between its neighbours; the first has slid out of sight.
    Wait(1);
    std::vector<std::string> fromTheLeft;
    for (const auto& [middle, name] : NamesInSight())
        fromTheLeft.push_back(name);
    std::vector<std::string> inReadingOrder(LevelTwoCards.begin() + 1, LevelTwoCards.begin() + 4);
    if (isRightToLeft)
        std::ranges::reverse(inReadingOrder);
    EXPECT_EQ(fromTheLeft, inReadingOrder);
}

using LevelUpReveal = Support::EngineTest;

TEST_F(LevelUpReveal, ShowsTheRewardAtOnceAndSkipsToTheWayOnAtATap) {
    Support::Playing::StartToCity(*this);
    const auto sees = [](std::string_view text) { return !Support::Sight::Find(fmt::format("\"{}\"", text)).empty(); };
    using TALMOEngine::Currencies;
    PopupManager::Instance()->RequestPopup(std::make_unique<LevelUpPopupRequest>(2, Currencies(Currencies::Cash, 500)));
    ASSERT_TRUE(WaitUntil([&] { return sees("500"); }, Kit::Motions::OpenSeconds + 0.1));
    ASSERT_TRUE(WaitUntil([&] { return sees("Tap to skip"); }, 0.5));
    EXPECT_FALSE(sees("Continue"));
    EXPECT_TRUE(sees("More to build"));

    Support::Playing::Tap(*this, "SkipAnimation");
    Step();
    EXPECT_TRUE(sees("Continue"));
    EXPECT_FALSE(sees("Tap to skip"));
    EXPECT_TRUE(sees("500"));
}

INSTANTIATE_TEST_SUITE_P(InBothDirections, LevelUpCards, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "RightToLeft" : "LeftToRight";
});

} // namespace
