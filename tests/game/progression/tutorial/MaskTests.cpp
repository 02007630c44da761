#include "game/shell/KVBSettings.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shell/loading/Loader.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

namespace {

using Support::Sight::Seen;

/// The tutorial's first steps, on windows of every shape, in both reading directions.
class TutorialMask : public Support::EngineTest {
protected:
    /// Arabic is written right to left. It reads the English texts, as no other language ships yet.
    void AddRightToLeftLanguage() {
        files.Substitute("Localization/Cultures.xml", R"(<Cultures>
            <Culture><Identifier>English</Identifier><Name>en-US</Name><TextAsset>text/en</TextAsset></Culture>
            <Culture><Identifier>Arabic</Identifier><Name>ar</Name><TextAsset>text/en</TextAsset></Culture>
            </Cultures>)");
    }

    /// Whatever the window is like, the hole lies just around `target`, and a tap on its middle reaches it.
    void ExpectHoleOn(std::string_view target) {
        for (const Platform::PixelSize size :
             {Platform::PixelSize{1024, 768}, {1280, 720}, {1680, 720}, {2560, 1440}, {1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", target, size.width, size.height));
            window.size = size;
            Wait(1);
            const std::vector<Seen> holes = Support::Sight::Find("TutorialMask");
            const std::vector<Seen> targets = Support::Sight::Find(target);
            ASSERT_EQ(holes.size(), 1u);
            ASSERT_FALSE(targets.empty());
            const Rect hole = holes.front().area;
            const Rect button = targets.front().area;
            EXPECT_NEAR(hole.Center().x, button.Center().x, 1);
            EXPECT_NEAR(hole.Center().y, button.Center().y, 1);
            // A rim of a few units, however large a unit is in pixels.
            const float rim = (hole.width - button.width) / 2;
            EXPECT_GT(rim, 0);
            EXPECT_LT(rim, 0.02f * static_cast<float>(size.height));
            EXPECT_NEAR(hole.height - button.height, 2 * rim, 1);
            EXPECT_FALSE(Support::Sight::IsCovered(targets.front()));
        }
    }

    void PlayToTheRoad() {
        Support::Playing::StartToWelcome(*this);
        Support::Playing::Play(*this, Support::Playing::Tutorial::Keep);
        Support::Playing::Tap(*this, "\"Continue\"");
        ASSERT_TRUE(WaitUntil([] { return !Support::Sight::Find("TutorialMask").empty(); }));
        ExpectHoleOn("Shop");
        Support::Playing::Tap(*this, "Shop");
        ASSERT_TRUE(Support::Sight::AwaitWithinReach(*this, "CottageCard"));
        ExpectHoleOn("CottageCard");
        for (const char* next : {"CottageCard", "CashButton", "Bar/Row/Confirm"})
            Support::Playing::Tap(*this, next);
        ASSERT_TRUE(Support::Sight::AwaitWithinReach(
            *this, "\"People can only move in if a road leads to their door. Lay one beside the house.\""));
        ExpectHoleOn("Roads");
    }
};

TEST_F(TutorialMask, SitsOnItsButtonOnEveryWindow) {
    PlayToTheRoad();
}

TEST_F(TutorialMask, SitsOnItsButtonWhenTheScreenIsMirrored) {
    AddRightToLeftLanguage();
    Support::Playing::StartToWelcome(*this);
    KVBSettings::Instance().SwitchLanguage("Arabic");
    ASSERT_TRUE(KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft());
    PlayToTheRoad();
}

} // namespace
