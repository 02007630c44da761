/*
 * Checks where the tutorial's skip tab sits on the advisor's speech bubble in both reading
 * directions. The test runs once for each direction: it starts the game up to the welcome screen,
 * switches the language, plays on with the tutorial kept and compares the areas of the bubble and
 * the tab on the screen. Finally it taps the tab to see that it still works.
 */
#include "framework/localization/Cultures.h"
#include "game/shell/KVBSettings.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

/// The advisor's first words, in English and in Arabic, which is written from the right.
class TutorialDialogs : public Support::EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialDialogs, KeepTheSkipTabOnTheCornerWhereTheLinesEnd) {
    const bool isRightToLeft = GetParam();
    // Arabic reads the English texts here, so that the bubble can be found by them.
    files.Substitute("Localization/Cultures.xml", R"(<Cultures>
        <Culture><Identifier>English</Identifier><Name>en-US</Name><TextAsset>text/en</TextAsset></Culture>
        <Culture><Identifier>Arabic</Identifier><Name>ar</Name><TextAsset>text/en</TextAsset></Culture>
        </Cultures>)");
    // The list of cultures is replaced before the game starts, so that Arabic is there to be
    // switched to.
    Support::Playing::StartToWelcome(*this);
    KVBSettings::Instance().SwitchLanguage(isRightToLeft ? "Arabic" : "English");
    ASSERT_EQ(KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft(), isRightToLeft);
    Support::Playing::Play(*this, Support::Playing::Tutorial::Keep);
    ASSERT_TRUE(Support::Sight::AwaitWithinReach(*this, "SkipTutorial"));
    Wait(1);

    const auto bubbles = Support::Sight::Find("Bubble");
    const auto tabs = Support::Sight::Find("SkipTutorial");
    ASSERT_FALSE(bubbles.empty());
    ASSERT_FALSE(tabs.empty());
    const Rect bubble = bubbles.front().area;
    const Rect tab = tabs.front().area;
    // The tab belongs right of the bubble's middle for English and left of it for Arabic, and
    // within the bubble's sides for both.
    EXPECT_EQ(tab.Center().x > bubble.Center().x, !isRightToLeft);
    EXPECT_GT(tab.x, bubble.x);
    EXPECT_LT(tab.XMax(), bubble.XMax());
    EXPECT_FALSE(Support::Sight::IsCovered(tabs.front()));

    // It still skips.
    Support::Playing::Tap(*this, "SkipTutorial");
    ASSERT_TRUE(WaitUntil([] { return Support::Sight::Find("SkipTutorial").empty(); }));
}

INSTANTIATE_TEST_SUITE_P(InBothDirections, TutorialDialogs, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
