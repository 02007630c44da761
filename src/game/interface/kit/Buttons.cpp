/*
 * Builds buttons, tabs and text fields out of nodes, whose With steps add the components once
 * there is an object. Tappable is the base of the text, price and round buttons: it puts the face
 * as child 0 into an outer object that takes the touches. Glossy adds art and a grey look to it,
 * and ButtonOf and RoundButton give it their content. Later steps look up components and children
 * that earlier ones made, so the order of both matters. Tabs stand apart, as they use a plain
 * Button that Tabs connects to its view.
 */
#include "game/interface/kit/Buttons.h"

#include "engine/ui/controls/TextField.h"
#include "game/interface/kit/ButtonFeedback.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/kit/ReadingOrder.h"
#include "game/interface/widgets/GraphicRaycastTarget.h"

namespace Kit {
namespace {

using namespace Engine::UI;
using Engine::Inactive;
using Engine::Object;

constexpr float ButtonHeight = 60;

/// Puts the art of a shape behind a face, and turns it grey while the button cannot be used.
Node Glossy(std::string_view shape, Tone tone, const Node& face, Action onClick) {
    const auto usable = LookOf(shape, tone);
    const auto unusable = LookOf(shape, Tone::Grey);
    return Tappable(face.Named("Face").On(usable.buttonSprite), std::move(onClick)).With([=](Object& object) {
        // Needs the Button that Tappable adds, and the face as its child 0. Inactive labels are
        // searched too, so that a text hidden at first also changes colour.
        object.Add<KVB::InteractableButton>(object.Require<Button>(), object.Child(0).Require<Image>(),
                                            object.GetInChildren<LocalizedText>(Inactive::Include), usable, unusable);
    });
}

/// Shows which text field has the keyboard.
class FocusRing final : public Engine::Component {
    void OnLateUpdate() override {
        // The focus is asked for in every late update, so nothing has to report a change. The
        // field's Image and TextField must be on this same object.
        Owner().Require<Image>().SetSprite(Owner().Require<TextField>().HasFocus() ? _focused.sprite : _idle.sprite);
    }

    Art _idle = "ui/field";
    Art _focused = "ui/field_focused";
};

} // namespace

KVB::InteractableButton::Look LookOf(std::string_view shape, Tone tone) {
    const bool isCream = tone == Tone::Cream;
    // Cream is light, so it gets dark text and a clear outline; the other tones get white text
    // with an outline in their edge colour.
    return {SpriteOf(shape, tone), isCream ? Colors::Ink : Color::White, isCream ? Color::Clear : EdgeOf(tone)};
}

void Retone(Object& button, Tone tone) {
    // Only the look for a usable button changes, and the grey one stays. The art is that of the
    // "button" shape, so this does not suit a round button.
    button.Require<KVB::InteractableButton>().SetInteractableLook(LookOf("button", tone));
}

Node Tappable(const Node& face, Action onClick) {
    // The outer object catches the touches and only its child 0 is squashed. Code that adds to the
    // button relies on this nesting.
    return Stack(face).Named("Button").Add<KVB::GraphicRaycastTarget>().With(
        [onClick](Object& object) { object.Add<ButtonFeedback>(object.Add<Button>(onClick), object.Child(0)); });
}

Node Sounding(std::optional<KVBEnums::Clip> sound, const Node& button) {
    return button.With([sound](Object& object) { object.Require<ButtonFeedback>().SetSound(sound); });
}

Node ButtonOf(Tone tone, const Nodes& content, Action onClick) {
    // The face's middle lies above the sprite's, which includes the button's side and shadow.
    const Node face = Row(content).Spacing(6).Padding({18, 18, 4, 12});
    // At the least height of 60 the padding leaves 60 - 4 - 12 = 44 for the content, whose middle
    // then lies 4 above that of the sprite.
    return Glossy("button", tone, face, std::move(onClick)).MinWidth(150).MinHeight(ButtonHeight);
}

Node ButtonText(Tone tone, Wording wording) {
    return tone == Tone::Cream ? Line(std::move(wording)) : Outlined(std::move(wording), 24, EdgeOf(tone));
}

Node TextButton(Tone tone, Wording wording, Action onClick) {
    // The wording is copied here and not moved, because its key is still needed for the name.
    const Node button = ButtonOf(tone, {ButtonText(tone, wording)}, std::move(onClick));
    return wording.key.empty() ? button : button.Named(wording.key);
}

Node TextButton(Tone tone, Art icon, Wording wording, Action onClick) {
    const Node button = ButtonOf(tone, {Icon(std::move(icon), 36), ButtonText(tone, wording)}, std::move(onClick));
    return wording.key.empty() ? button : button.Named(wording.key);
}

Node PriceButton(Tone tone, Art currency, Action onClick) {
    const CurrencyButton::Sprites disabled{SpriteOf("button", Tone::Grey), Art("icons/lock_small").sprite};
    // The empty wording still makes a label, which CurrencyButton is given to fill. With no key
    // the button would keep its general name, so it is named here.
    return TextButton(tone, std::move(currency), {}, std::move(onClick))
        .Named("Price")
        .With([disabled](Object& object) {
            // TextButton puts the icon first and the text second, and these indexes depend on
            // that.
            const Object& face = object.Child(0);
            object.Add<CurrencyButton>(object.Require<Button>(), face.Require<Image>(), face.Child(0).Require<Image>(),
                                       face.Child(1).Require<LocalizedText>(), disabled);
        });
}

Node RoundButton(Tone tone, Art icon, Action onClick, float size) {
    // This has to be read before the icon is moved away below. At the default size of 64 a glyph
    // is about 36 wide and an icon about 45, both raised by about 3.
    const bool isGlyph = icon.sprite.Name().starts_with("glyphs/");
    const Node picture =
        Icon(std::move(icon), size * (isGlyph ? 0.56f : 0.7f)).At(Anchor::MiddleCenter, {0, size / 22});
    return Glossy("round", tone, Node().Holding(picture), std::move(onClick)).Size(size, size);
}

Node CloseButton(Action onClick) {
    return RoundButton(Tone::Red, "glyphs/close", std::move(onClick), 56).Named("Close");
}

Node Tab(Wording wording, Art icon) {
    Nodes content;
    if (icon.sprite)
        content.push_back(Icon(icon, 44));
    // The label is left out only if there is an icon and the wording has neither value nor key. A
    // tab with neither icon nor text still gets an empty label.
    if (!icon.sprite || wording.value || !wording.key.empty())
        content.push_back(Words(wording, {.minFontSize = 12, .wraps = false, .effects = {.outlineWidth = 2}}, {}));
    const Art inactive = "ui/tab_inactive";
    const Art active = "ui/tab_active";
    return Column(content)
        .Named(wording.key.empty() ? "Tab" : wording.key)
        .Spacing(0)
        .Padding({10, 10, 7, 5})
        .On(inactive)
        .MinHeight(54)
        .EqualWidth()
        .MinWidth(60)
        .GrowTall()
        .With([=](Object& object) {
            // The Button has no action yet, since Tabs connects it. Without ButtonFeedback the tab
            // does not squash, and no click sounds from there.
            object.Add<Button>();
            object
                .Add<KVB::TabButtonView>(object.Require<Image>(), inactive.sprite, active.sprite,
                                         object.GetInChildren<Label>())
                .SetIsActive(false);
        });
}

Node Tabs(const Nodes& tabs) {
    const Node line = Node("Line").Add<Image>(EdgeOf(Tone::Cream)).Fill().With([](Object& object) {
        RectOf(object).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 2});
    });
    return Row(line, tabs).Named("Tabs").Spacing(4).Padding(10, 0).GrowTall(0).With([](Object& object) {
        // Inactive tabs are included, so that one hidden for now works once it is shown. Each one
        // must have a Button beside its view, as Tab makes it.
        const auto found = object.GetAllInChildren<KVB::TabButtonView>(Inactive::Include);
        auto& view = object.Add<KVB::TabView>(std::vector<Handle<KVB::TabButtonView>>(found.begin(), found.end()));
        // The pointer is captured by value, since the loop's variable is gone by the time of a
        // click.
        for (KVB::TabButtonView* tab : found)
            tab->Owner().Require<Button>().Clicked += Bind(&view, [&view, tab] { view.OnTabButtonClicked(*tab); });
    });
}

Node TextInput(Wording placeholder, std::size_t maxLength) {
    const Node typed = Node("Text").Add<Label>(
        std::string(), LabelStyle{.alignment = InReadingOrder(Anchor::MiddleLeft)}, Colors::Ink);
    const Node hint = Line(std::move(placeholder)).Named("Placeholder").Tint(Colors::FaintInk.WithAlpha(0.7f));
    return Node("Field")
        .On("ui/field")
        .Holding(Node("Line").Add<Clip>().Fill({16, 16, 4, 4}).Holding(typed, hint.Align(Anchor::MiddleLeft)))
        .Height(52)
        .Grow()
        .With([maxLength](Object& object) {
            // The typed text is child 0 and the placeholder child 1, in the order they were given
            // to Holding. Their parent clips them, so that a long text does not run out of the
            // field.
            const Object& line = object.Child(0);
            object.Add<TextField>(line.Child(0).Require<Label>(), line.Child(1), maxLength);
        })
        .Add<FocusRing>();
}

} // namespace Kit
