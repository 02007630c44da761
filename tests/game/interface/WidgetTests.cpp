/*
 * Exercises interface widgets one at a time by adding them to a bare root, sending real input to
 * them and reading back areas, colours, texts or counters. Layout and animation advance only as
 * frames run, so the tests step or wait between a change and its check. Places for taps and drags
 * are in pixels from the upper left. Counters are mostly cumulative within a test, so the order of
 * the checks matters.
 */
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/PopupBackgroundScaler.h"
#include "game/interface/widgets/AnimatedSprite.h"
#include "game/interface/widgets/DynamicScrollRect.h"
#include "game/interface/widgets/KVBCanvasScaler.h"
#include "game/interface/widgets/LongPress.h"
#include "game/interface/widgets/TextStyle.h"
#include "game/interface/widgets/TextTyper.h"
#include "game/interface/widgets/TutorialMaskView.h"
#include "game/interface/widgets/UIParticleRenderer.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using namespace KVB;
using Localization::Literal;
using testing::ElementsAre;
using testing::Pair;
using WidgetTest = Support::InterfaceTest;

TEST(CanvasScaler, DampsTheScaleOnScreensThatAreLargeInInches) {
    KVBCanvasScaler scaler;
    // The diagonal is about 2203 pixels, or 5.2 inches at 420 dots per inch, and the scale stays
    // at 1.5. At 10 dots per inch, 1280 by 720 would be some 147 inches, and the scale ends at
    // 0.25. A density of 0 must still give a usable scale.
    EXPECT_NEAR(scaler.ScaleFor({1920, 1080}, 420), 1.5, 1e-4);
    EXPECT_NEAR(scaler.ScaleFor({2560, 1600}, 320), 2.0939, 1e-4);
    EXPECT_NEAR(scaler.ScaleFor({1280, 720}, 0), 0.87975, 1e-4);
    EXPECT_EQ(scaler.ScaleFor({1280, 720}, 10), 0.25f);
    scaler.uiScaleMode = KVBCanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;
    // Against 1280 by 720 the width ratio is 2 and the height ratio 0.5. Matched halfway they
    // cancel out to 1, where a plain average would give 1.25.
    EXPECT_NEAR(scaler.ScaleFor({2560, 360}, 96), 1, 1e-4);
}

TEST_F(WidgetTest, TabsReportEveryTapButOnlyRealChangesFromCode) {
    Handle<TabView> tabs;
    Kit::Tabs({Kit::Tab(Literal("A")), Kit::Tab(Literal("B")).Named("B")}).As(&tabs).AddTo(root);
    std::vector<std::pair<int, int>> changes;
    tabs->TabIndexChangedEvent += [&](int from, int to) { changes.emplace_back(from, to); };
    Step();

    TapOn(*root.FindDescendant("B"));
    TapOn(*root.FindDescendant("B"));
    // Index 1 is already active and reports nothing, 2 is refused with a log entry, and 0 reports
    // the change from 1. Tapping the active tab did report, hence the pair of 1 and 1.
    for (const int index : {1, 2, 0})
        tabs->SetActiveTabIndex(index);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 1), Pair(1, 1), Pair(1, 0)));
    EXPECT_EQ(log.Count("to 2 because it it our of bounds[0~1]"), 1);
    EXPECT_FALSE(root.FindDescendant("B")->Require<TabButtonView>().IsActive());
}

TEST_F(WidgetTest, ADisabledPriceButtonHidesItsPriceAndComesBackAsItWas) {
    int taps = 0;
    Handle<CurrencyButton> button;
    Handle<Image> icon;
    Object& object = Kit::PriceButton(Kit::Tone::Gold, "icons/gold_small", [&] { ++taps; })
                         .As(&button)
                         .As(&icon, "Icon")
                         .AddTo(root);
    // The sprite differs from the one the button was built with, so the last check can tell
    // whether Enable brings back what was shown or what was first given.
    icon->SetSprite(Kit::Art("icons/cash_small").sprite);
    Step();

    button->Disable();
    // Repeated on purpose: one Enable must undo both calls, and the second must not take the
    // disabled look for the one to restore.
    button->Disable();
    TapOn(object);
    EXPECT_FALSE(button->Label().Owner().IsActive());
    button->Enable();
    TapOn(object);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(icon->GetSprite().Name(), "icons/cash_small");
}

TEST_F(WidgetTest, TheTutorialMaskLetsTapsThroughItsHoleAloneUnlessClickable) {
    int taps = 0;
    Object& below = AddRect(root, "Below");
    below.Add<Image>();
    below.Add<Button>([&] { ++taps; });
    auto& mask = AddRect(root, "Mask").Add<TutorialMaskView>();
    const auto tapsThrough = [&] {
        taps = 0;
        // The first pixel lies in the hole: 620 down a screen 720 high is 100 up, as the hole is
        // measured. The others lie in the upper left corner, to the right of the hole, below it
        // and to its left.
        for (const Vector2 pixel : {Vector2(100, 620), {1, 1}, {1279, 620}, {100, 719}, {1, 620}})
            Tap(pixel);
        return taps;
    };

    mask.Show({100, 100, 80, 80}, {0, 0}, {0, 0}, false);
    EXPECT_EQ(tapsThrough(), 1);
    EXPECT_EQ(ColorAt({100, 620}), 0xFFFFFFu);
    mask.Show({100, 100, 80, 80}, {0, 0}, {0, 0}, true);
    EXPECT_EQ(tapsThrough(), 5);
    EXPECT_NE(ColorAt({1279, 1}), 0xFFFFFFu);
}

TEST_F(WidgetTest, TheSidesOfABackgroundFollowItsWidthDownToTheirLeast) {
    Object& panel = AddBox(root, {0, 0, 1000, 100});
    const auto part = [&]() -> RectTransform& { return RectOf(AddRect(panel, "Part")).Pin(Anchor::MiddleCenter, {}); };
    const PopupBackgroundScaler::Panels parts{part(), part(), part(), RectOf(panel)};
    panel.Add<PopupBackgroundScaler>(parts);
    Step(2);
    // Each side begins 208 from the panel's centre. At a width of 1000 that leaves 500 - 208 = 292
    // for a side. At 500 it would leave 42, so the least width of 80 applies, and the right side
    // still begins at 250 + 208 = 458.
    EXPECT_EQ(AreaOf(parts.left->Owner()), Rect(0, 50, 292, 0));
    EXPECT_EQ(AreaOf(parts.right->Owner()), Rect(708, 50, 292, 0));

    RectOf(panel).SetSize(Axis::X, 500);
    Step(2);
    EXPECT_EQ(AreaOf(parts.right->Owner()), Rect(458, 50, 80, 0));
}

TEST_F(WidgetTest, ALongPressFiresOnceAndAShortOneNever) {
    int presses = 0;
    root.Add<Graphic>();
    root.Add<LongPress>([&] { ++presses; });
    // The count is not reset between the rounds, so the short press has to come first. Holding on
    // for three seconds must still add just one.
    for (const double seconds : {0.9, 3.0}) {
        Post(Platform::Events::MouseButton{{5, 5}, true});
        Wait(seconds);
        Post(Platform::Events::MouseButton{{5, 5}, false});
        Wait(1);
        EXPECT_EQ(presses, seconds > 1 ? 1 : 0);
    }
}

TEST_F(WidgetTest, AStripScrollsOnlyWhileItsContentIsTooWide) {
    Handle<LayoutElement> size;
    Kit::Strip(Kit::Gap(100).As(&size)).Size(400, 100).Pin(Anchor::UpperLeft).AddTo(root);
    Step();
    Drag({300, 40}, {50, 40});
    // Content narrower than the view is centred, at (400 - 100) / 2 = 150, and the drag leaves it
    // there.
    EXPECT_EQ(AreaOf(size->Owner()).x, 150);

    size->SetPreferred(Axis::X, 1000);
    Step();
    Drag({10, 40}, {390, 40});
    // The drag pulls the first end inwards past its limit; once let go, the content returns to 0.
    EXPECT_GT(AreaOf(size->Owner()).x, 10);
    Wait(1);
    EXPECT_EQ(AreaOf(size->Owner()).x, 0);
}

TEST_F(WidgetTest, AStripStaysWhereItIsPutOrScrolledToTheMiddleToo) {
    // 760 in a view of 400: its middle lies two turns of the wheel from its first end.
    Handle<LayoutElement> size;
    Handle<ScrollView> view;
    Kit::Strip(Kit::Gap(760).As(&size)).Size(400, 100).Pin(Anchor::UpperLeft).As(&view).AddTo(root);
    Step();
    // Half the view less half the content gives -180, which is also half of the 760 - 400 = 360
    // there is to scroll.
    const float middle = 200 - 380;

    view->SetNormalizedPosition(0.5f);
    Wait(0.5f);
    EXPECT_EQ(AreaOf(size->Owner()).x, middle) << "put there by the screen";

    view->SetNormalizedPosition(0);
    Wait(0.5f);
    ASSERT_EQ(AreaOf(size->Owner()).x, 0);
    Tap({300, 40});
    Wheel(-2);
    Wait(0.5f);
    EXPECT_EQ(AreaOf(size->Owner()).x, middle) << "scrolled there by the player";
}

TEST_F(WidgetTest, AFadingBarShowsWhileTheListMovesAndCanBeDraggedMeanwhile) {
    Handle<ScrollView> view;
    Handle<CanvasGroup> bar;
    Kit::Scroll(Axis::Y, Kit::Gap(3000), Kit::Bar::WhileMoving)
        .As(&view)
        .As(&bar, "Scrollbar")
        .Size(200, 300)
        .Pin(Anchor::UpperLeft)
        .AddTo(root);
    Wait(2);
    EXPECT_EQ(bar->Alpha(), 0);
    // This spot is on the faded bar near its lower end. The tap must do nothing now, though the
    // same tap further down jumps to the end of the list. Position 1 is the top, 0 the bottom.
    Tap({195, 295});
    EXPECT_EQ(view->NormalizedPosition(), 1);

    Drag({50, 200}, {50, 100});
    EXPECT_EQ(bar->Alpha(), 1);
    Tap({195, 295});
    EXPECT_EQ(view->NormalizedPosition(), 0);
}

TEST_F(WidgetTest, AnimationsShowTheFramesOfTheirMode) {
    using enum KVBEnums::AnimationMode;
    std::vector<Sprite> frames;
    for (const char* name : {"0", "1", "2"})
        frames.emplace_back(Sprite::Data{.name = name});
    const struct {
        KVBEnums::AnimationMode mode;
        float wait;
        const char* shown;
    } cases[] = {
        {Loop, 0, "012012012"}, {Loop, 0.5f, "012222201"}, {PingPong, 0, "012210012"}, {Single, 0, "012222222"}};

    // Nine samples are taken per mode. PingPong shows the frame at either end twice as it turns,
    // Loop with a wait holds the last frame before starting over, and Single stays on the last
    // frame and stops playing.
    for (const auto& expected : cases) {
        auto& renderer = Object::Create("Walker").Add<SpriteRenderer>();
        auto& animation = renderer.Owner().Add<AnimatedSprite>(
            renderer, SpriteAnimation{frames, 16, expected.mode, false, expected.wait});
        animation.Play();
        std::string shown;
        // In the middle of each frame's time.
        for (int i = 0; i < 9; ++i) {
            RunFrame(i == 0 ? 1.0 / 32 : 1.0 / 16);
            shown += renderer.GetSprite().Name();
        }
        EXPECT_EQ(shown, expected.shown);
        EXPECT_EQ(animation.IsPlaying(), expected.mode != Single);
    }
}

TEST_F(WidgetTest, TypedTextAdvancesByVisibleLettersAndFinishesOnce) {
    int finished = 0;
    const auto addTyper = [&](float delay) -> TextTyper& {
        auto& typer = AddRect(root, "Typer").Add<TextTyper>(delay);
        typer.TypingFinishedEvent += [&](TextTyper&) { ++finished; };
        return typer;
    };
    TextTyper& typer = addTyper(0.5f);
    // Three letters are visible, so typing ends after two delays of 0.5, at about 1.0 second.
    // Counting the tags, or the bytes of these letters, would take it well past the 1.3 seconds
    // waited in all.
    typer.SetText("<color=#FF0000>城市</color>ñ");
    Wait(0.9);
    EXPECT_EQ(finished, 0);
    Wait(0.4);
    EXPECT_EQ(finished, 1);

    typer.SetText("A longer message");
    TapOn(typer.Owner());
    TapOn(typer.Owner());
    // Sixteen letters would take about 7.5 seconds, so typing that had gone on after the first tap
    // would have finished a second time by now.
    Wait(10);
    EXPECT_EQ(finished, 2);

    TextTyper& instant = addTyper(0);
    instant.SetText("At once");
    TapOn(instant.Owner());
    EXPECT_EQ(finished, 3);
}

TEST_F(WidgetTest, AStyleWithoutAnEffectLeavesTheShadowAndSaysSo) {
    Label& label = AddRect(root, "Label").Add<Label>();
    TextStyle::OrangeThirty.ApplyTo(&label, &label);
    TextStyle::BlueLagoonEighteen.ApplyTo(&label, &label);
    EXPECT_EQ(label.Style().fontSize, 18);
    // This shadow colour comes from the first style; the second changed the font size and left the
    // shadow alone.
    EXPECT_EQ(label.Style().effects.shadowColor, Color::FromRgb(0xB7143A));
    EXPECT_THAT(log.Take(), ElementsAre("Cannot parse HEX:  to a Color."));
}

TEST_F(WidgetTest, InterfaceParticlesAreCappedAndRunWhileTheGameStandsStill) {
    Object& object = Build("Sparks", &root, [](Object& sparks) {
        sparks.Add<UIParticleRenderer>(
            sparks.Add<ParticleSystem>(ParticleSettings{.burst = 20000, .maxParticles = 20000}));
    });
    // With the scale at 0 the game's own time stands still, so particles that are gone after 1.1
    // seconds must have aged by real time.
    Time::SetScale(0);
    Wait(0.5);
    EXPECT_EQ(object.Require<ParticleSystem>().Particles().size(), 14000u);
    Wait(0.6);
    EXPECT_TRUE(object.Require<ParticleSystem>().Particles().empty());
}

} // namespace
