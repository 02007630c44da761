/*
 * Drives the generic popup with taps and the back key and checks which answers come back. Ask()
 * opens a popup whose two actions append its name and the choice to answers, so a test can tell
 * how often a popup was answered and with whose action. Other tests look at the screen itself: a
 * title that cannot be formatted, where a building's picture lands, and the steps the back key
 * takes out of the settings.
 */
#include "CityTest.h"
#include "engine/Application.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/GenericPopupRequest.h"

using Localization::Literal;
using testing::ElementsAre;

namespace {

class GenericPopupTest : public CityTest {
protected:
    void Ask(const std::string& name, bool dismissable = true, bool enqueue = false) {
        // The text is captured by copy, because the action runs after Ask() has returned.
        const auto note = [this](std::string text) { return [this, text] { answers.push_back(text); }; };
        Open(GenericPopupRequest::GetOkCancelPopup(Literal(name), Literal("Well?"), {}, note(name + " ok"),
                                                   note(name + " cancel"), dismissable, enqueue));
    }
    void TapBackdrop() {
        Tap({640, 690});
        Settle();
    }

    std::vector<std::string> answers;
};

TEST_F(GenericPopupTest, EveryWayOfDismissingItCancelsOnce) {
    Ask("close");
    TapOn("GenericPopup/View/Window/Spring/Dialog/Close");
    Ask("backdrop");
    Tap({640, 330});
    Settle();
    EXPECT_TRUE(Sees("\"backdrop\"")) << "a tap on the panel is not one on the backdrop";
    TapBackdrop();
    Ask("back");
    Back();
    EXPECT_THAT(answers, ElementsAre("close cancel", "backdrop cancel", "back cancel"));
    // The popup used up the back key. With nothing open the same key pauses the application, as
    // the last test shows.
    EXPECT_FALSE(Engine::Application::IsPaused());
}

TEST_F(GenericPopupTest, OneThatIsNotDismissableNeedsAnAnswer) {
    Ask("forced", false);
    EXPECT_FALSE(Sees("Close"));
    TapBackdrop();
    Back();
    EXPECT_FALSE(Engine::Application::IsPaused());
    TapOn("\"Cancel\"");
    EXPECT_THAT(answers, ElementsAre("forced cancel"));
}

TEST_F(GenericPopupTest, ADoubleTapAnswersOnceAndWithTheActionOfThePopupThatWasTapped) {
    Ask("first");
    Ask("dropped");
    Ask("second", true, true);
    // Both taps go to this one point with no Settle() between them, so the second comes while the
    // first popup is giving way. It must not answer "second", which is still on screen afterwards.
    const Vector2 ok = Support::Sight::Find("\"OK\"").at(0).area.Center();
    Tap(ok);
    Tap(ok);
    Settle();
    EXPECT_TRUE(Sees("\"second\""));
    TapOn("\"OK\"");
    // "dropped" has no answer: it was asked for while "first" was up, and without enqueue.
    EXPECT_THAT(answers, ElementsAre("first ok", "second ok"));
}

TEST_F(GenericPopupTest, ABadFormatCostsItsOwnLabelAndNothingElse) {
    // {1} names a second argument, but just one is given, so the text cannot be formatted.
    const LocalizedString broken = Localization::Format("{1} cranes", Literal("2"));
    Open(GenericPopupRequest::GetOkPopup(
        broken, Literal("Well?"), {}, [this] { answers.push_back("ok"); }, true, false));
    EXPECT_THAT(log.Take(), testing::Contains(testing::ContainsRegex("GenericPopup/.*/Title' cannot show .*cranes")));
    EXPECT_TRUE(Sees("\"Well?\""));
    TapOn("\"OK\"");
    EXPECT_THAT(answers, ElementsAre("ok"));
}

TEST_F(GenericPopupTest, ABuildingFillsTheWellBesideTheTextHoweverMuchEmptyCanvasItsPictureHas) {
    // The sprites with the most and the least of their canvas drawn.
    const auto drawnShare = [](const Handle<KVBBuilding>& building) {
        // The share of the canvas that is drawn: an area of 100 by 50 on a canvas of 200 by 100
        // gives 0.25.
        const Engine::Sprite sprite = building->PopupIconSprite();
        const Rect drawn = sprite.VersionFor(1)->area;
        return drawn.width * drawn.height / (sprite.Size().x * sprite.Size().y);
    };
    const auto [least, most] = std::ranges::minmax(KVBGameStats::Instance()->AllBuildings(), {}, drawnShare);
    for (const Handle<KVBBuilding>& building : {least, most}) {
        SCOPED_TRACE(building->CachedName());
        const Engine::Sprite sprite = building->PopupIconSprite();
        Open(GenericPopupRequest::GetOkPopup(Literal("Pull down?"), Literal("Well?"), sprite, {}, true, false));
        const Rect well = Support::Sight::Find("Inset").at(0).area;
        const Rect picture = Support::Sight::Find("Inset/Icon/Picture").at(0).area;
        // Where the drawn part of the sprite lands in the window, which counts from the top.
        const Rect area = sprite.VersionFor(1)->area;
        const float scale = picture.width / sprite.Size().x;
        // The sprite's area counts from the bottom, so y is flipped. With the picture's lower edge
        // at 400, an area reaching up to 80 and a scale of 0.5, the drawn part begins at 400 - 40
        // = 360.
        const Rect drawn{picture.x + area.x * scale, picture.YMax() - area.YMax() * scale, area.width * scale,
                         area.height * scale};
        EXPECT_TRUE(well.Expanded(1).Contains(drawn.Min()) && well.Expanded(1).Contains(drawn.Max()));
        EXPECT_NEAR(drawn.Center().x, well.Center().x, 1);
        EXPECT_NEAR(drawn.Center().y, well.Center().y, 1);
        // One side is enough: a long or tall picture that keeps its proportions cannot fill the
        // well both ways.
        EXPECT_GT(std::max(drawn.width / well.width, drawn.height / well.height), 0.8f);
        TapOn("\"OK\"");
    }
}

TEST_F(GenericPopupTest, EachPressOfTheBackKeyGoesBackOneScreen) {
    TapOn("Settings");
    TapOn("\"New game\"");
    // The first press closes the question about a new game, the second the settings, and the third
    // finds nothing open and pauses.
    Back();
    EXPECT_TRUE(Sees("\"Music on\""));
    EXPECT_FALSE(Sees("\"Cancel\""));
    Back();
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
    EXPECT_FALSE(Engine::Application::IsPaused());
    Back();
    EXPECT_TRUE(Engine::Application::IsPaused());
}

} // namespace
