/*
 * Builds screens from the kit's pieces and measures them once they are laid out. A tree is first
 * described as nodes and gets its objects through AddTo(screen); As() fills a handle to one of its
 * components and With() adjusts a built object. Since layout happens in frames, the tests step
 * after each change before they measure. They cover fitting into windows of many shapes, dialogs
 * that grow and shrink with their text, and a grid that shows thousands of items with a dozen
 * views.
 */
#include "engine/render/Camera.h"
#include "engine/ui/controls/Slider.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "support/InterfaceTest.h"
#include "support/Sight.h"

namespace {

using namespace Kit;
using Engine::Object;
using Localization::Literal;

class KitTest : public Support::InterfaceTest {
protected:
    KitTest() { Object::Create("Camera").Add<Engine::Camera>(360, Color::FromRgb(0x6FBF4A)); }

    void ExpectAllTextFits() {
        for (const Engine::UI::Label* label : screen.GetAllInChildren<Engine::UI::Label>())
            EXPECT_FALSE(label->Overflows()) << label->Owner().Path() << ": " << label->Text();
    }

    Object& Part(std::string_view name) { return *screen.FindDescendant(name); }

    Object& screen = ScreenCanvas(Object::Create("Screen"));
};

// One dialog that holds many kinds of pieces at once, with long and short texts, so that a single
// screen shows whether they fit together. It just describes the tree; no object exists before it
// is added to a screen.
Node EveryPiece() {
    const auto quest = [](Tone tone, const char* icon, const char* text) {
        const auto fill = [](Object& bar) {
            // Agrees with the "3 / 5" written on the bar.
            bar.FindDescendant("Fill")->Require<Engine::UI::Image>().SetFillAmount(0.6f);
        };
        return Card(tone, Row(Icon(icon, 56),
                              Column(Line(Literal(text)), ProgressBar(Tone::Green, Literal("3 / 5")).With(fill))
                                  .Spacing(4)
                                  .Align(Anchor::MiddleLeft),
                              Amount("icons/xp_small", Literal("120"))));
    };
    const Node list = Column(quest(Tone::Cream, "icons/residential", "Build five homes"),
                             quest(Tone::Gold, "icons/road", "Lay a road to the harbour"),
                             quest(Tone::Blue, "icons/people", "Welcome new residents"),
                             quest(Tone::Grey, "icons/crane", "Hire a crane"))
                          .Spacing(6);
    const auto setValue = [](Object& bar) { bar.Require<Engine::UI::Slider>().SetValue(0.4f); };
    // Puts one button into its disabled look, so that this is laid out and pictured as well.
    const auto disable = [](Object& button) { button.Require<KVB::InteractableButton>().SetInteractable(false); };
    const auto price = [](Object& button) {
        button.Require<CurrencyButton>().Label().SetLocalizedString(Literal("29"));
    };
    const Node side = Column(Ribbon(Tone::Red, Literal("Level up!")),
                             Row(Stack(Rays(150).At(Anchor::MiddleCenter), Icon("icons/trophy_big", 84)),
                                 Speech(Body(Literal("What a lovely town!"))).Width(200), SaleBadge(Literal("-20%"))),
                             Caption(Literal("Small print that explains, and wraps when it has to.")), Divider(),
                             SliderBar(Tone::Blue, true).With(setValue), TextInput(Literal("Your name")),
                             Row(HudBar({Icon("icons/cash_small", 32), Outlined(Literal("30,000"), 22)}),
                                 DarkPanel(Outlined(Literal("2h 5m"), 20)),
                                 RoundButton(Tone::Blue, "icons/settings")
                                     .Holding(Badge(Tone::Red, Literal("3")).At(Anchor::UpperRight, {-8, -8}))))
                          .Width(400);
    return DialogPanel(
        {.width = 1040}, Title(Literal("Every piece")), [] {},
        Column(Tabs({Tab(Literal("Daily")), Tab(Literal("Ongoing")), Tab({}, "icons/gold")}),
               Row(Inset(Scroll(Axis::Y, list)), side).Spacing(20),
               Row(RedButton(Literal("Cancel")), GreenButton(Literal("OK")), BlueButton(Literal("Later")).With(disable),
                   TextButton(Tone::Cream, "icons/music", Literal("Music"), {}),
                   PriceButton(Tone::Gold, "icons/gold_small").With(price)))
            .Padding({26, 26, 10, 22}));
}

TEST_F(KitTest, EveryPieceFitsEveryShapeOfScreen) {
    Modal(EveryPiece()).AddTo(screen);
    for (const Platform::PixelSize size :
         {Platform::PixelSize{1280, 720}, {2560, 1440}, {1024, 768}, {2520, 1080}, {600, 900}}) {
        // The same dialog is kept through all sizes, so each round also tests adapting to a new
        // window. Two frames pass before it is measured.
        window.size = size;
        Step(2);
        KeepScreenshot("kit");
        ExpectAllTextFits();
        const Rect dialog = AreaOf(Part("Dialog"));
        EXPECT_TRUE(dialog.x >= 0 && dialog.y >= 0 && dialog.XMax() <= size.width && dialog.YMax() <= size.height);
        // The interface never gets less than 1280 by 720 units to lay itself out in. A window of
        // 600 by 900 is scaled by 600 / 1280, about 0.47, and so is 1280 units wide and 1920 high.
        // The small slack is for rounding.
        EXPECT_GE(Engine::UI::RectOf(screen).Size().x, 1279.9f);
        EXPECT_GE(Engine::UI::RectOf(screen).Size().y, 719.9f);
    }
}

TEST_F(KitTest, ADialogGrowsWithItsTextAndTellsItsBackdropFromItsPanel) {
    Handle<LocalizedText> body;
    Handle<Tweening::Tweener> opening;
    std::vector<std::string> taps;
    // The text is copied into the action, but the list is captured by reference and must outlive
    // the dialog's last tap.
    const auto note = [&](std::string what) { return [&taps, what] { taps.push_back(what); }; };
    Modal(DialogPanel({}, Title(Literal("Title")), note("close"),
                      Column(Body(Literal("Short")).As(&body), GreenButton(Literal("OK"), note("ok")).Named("OK"))),
          note("backdrop"))
        .As(&opening)
        .AddTo(screen);
    opening->Play();
    // The opening animation has to end first, as it would distort the height measured next.
    Wait(0.5);
    const float height = AreaOf(Part("Dialog")).height;
    body->SetLocalizedString(Literal("One\nTwo\nThree"));
    Step();
    // Two more lines of text, at 27.5 each.
    EXPECT_EQ(AreaOf(Part("Dialog")).height, height + 55);

    // A tap on the text lies on the panel and must add nothing to taps, neither "close" nor
    // "backdrop".
    TapOn(body->Owner());
    TapOn(Part("Close"));
    Tap({5, 5});
    // On its very edge, which the squashed face has left by the time the finger lifts.
    const Vector2 edge = AreaOf(Part("OK")).Min() + Vector2(1, 1);
    // A drag without any distance presses and lifts at the same point, and still counts as a tap
    // on the button.
    Drag(edge, edge);
    EXPECT_THAT(taps, testing::ElementsAre("close", "backdrop", "ok"));
}

TEST_F(KitTest, ADialogLargerThanTheWindowIsShrunkInTheFrameThatMakesItSo) {
    Handle<LocalizedText> body;
    Modal(DialogPanel(
              {}, Title(Literal("Title")), [] {}, Column(Body(Literal("Short")).As(&body))))
        .AddTo(screen);
    Step(2);
    const Rect whole = AreaOf(Part("Dialog"));
    const auto fits = [&] {
        const Rect dialog = AreaOf(Part("Dialog"));
        return dialog.y >= 0 && dialog.YMax() <= static_cast<float>(window.size.height);
    };

    // Forty line breaks make 41 lines. At the 27.5 a line takes in the test above that is over
    // 1,100, far more than the window holds.
    body->SetLocalizedString(Literal("Long" + std::string(40, '\n') + "Long"));
    // A single frame on purpose: a dialog that shrank one frame late would be seen too large.
    Step();
    EXPECT_TRUE(fits());
    // The width shrinks along with the height, so the dialog is scaled as a whole and not cut off
    // or squeezed.
    EXPECT_LT(AreaOf(Part("Dialog")).width, whole.width);
    body->SetLocalizedString(Literal("Short"));
    Step();
    EXPECT_EQ(AreaOf(Part("Dialog")), whole);
    // Here the text stays the same and the window gets smaller, which must shrink the dialog just
    // as well.
    window.size = {1280, 240};
    Step();
    EXPECT_TRUE(fits());
}

TEST_F(KitTest, AGridOfTenThousandItemsScrollsWithAFewViews) {
    const Engine::Template item("Item", [](Object& object) { Card(Tone::Cream, Line()).Furnish(object); });
    Handle<KVB::RecyclerGridLayoutGroup> grid;
    // Two columns of 200 by 100 in a height of 400 show four rows, or eight items. The twelve
    // views leave two rows to spare.
    RecyclingGrid({.cellSize = {200, 100}, .constraintCount = 2}, item, 12)
        .As(&grid)
        .Size(422, 400)
        .Pin(Anchor::UpperLeft)
        .AddTo(screen);
    grid->Init(10000, [](Object& instance, int index) {
        instance.GetInChildren<LocalizedText>()->SetLocalizedString(Literal(std::to_string(index)));
        return true;
    });
    Step();
    Drag({300, 390}, {300, 10}, true);
    Wait(3);
    EXPECT_TRUE(Support::Sight::Find("\"0\"").empty());

    // The target lies below the grid's lower edge at 400, so the thumb is pulled to the very end
    // of its track.
    Drag(AreaOf(Part("Thumb")).Center(), {416, 700});
    // The last item has an odd index and stands in the second column, whose middle is at 200 + 100
    // = 300.
    EXPECT_EQ(AreaOf(Support::Sight::Find("\"9999\"").at(0).element->Owner()).Center().x, 300);
    // At the end the four visible rows hold items 9992 to 9999, so this one is the first in view.
    EXPECT_EQ(Support::Sight::Find("\"9992\"").size(), 1u);
    EXPECT_EQ(grid->Owner().ChildCount(), 12);
}

} // namespace
