/*
 * Builds the nodes for texts and pictures out of a wording or art, a style and a colour. The text
 * builders end in `Saying`, which adds the `LocalizedText` and, if the wording says something, a
 * `FirstValue`. That component fills the text in at creation unless a string is already there, so
 * what a screen sets earlier wins.
 */
#include "game/interface/kit/Texts.h"

#include "engine/ui/graphics/Image.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/widgets/TextTyper.h"

namespace Kit {
namespace {

using Engine::Object;
using Engine::UI::LabelStyle;

LabelStyle StyleOf(float fontSize, bool wraps, const Engine::TextEffects& effects = {}) {
    return {.fontSize = fontSize, .minFontSize = std::ceil(fontSize * 0.55f), .wraps = wraps, .effects = effects};
}

/// Shows a value from its first frame on. Set any sooner, it would fix the label's alignment before all the steps
/// have had their say.
class FirstValue final : public Engine::Component {
public:
    explicit FirstValue(LocalizedString value) : _value(std::move(value)) {}

private:
    void OnCreate() override {
        // `Saying` adds the `LocalizedText` before this component, so `Require` finds it on the
        // same object.
        if (auto& text = Owner().Require<LocalizedText>(); !text.GetLocalizedString())
            text.SetLocalizedString(_value);
    }

    LocalizedString _value;
};

Node Saying(const Node& label, const Wording& wording) {
    // A key takes precedence over a value. With neither, the result is empty and no `FirstValue`
    // is added.
    const LocalizedString value = wording.key.empty() ? wording.value : Localization::Key(wording.key);
    const Node text = label.Add<LocalizedText>();
    return value ? text.Add<FirstValue>(value) : text;
}

} // namespace

Node Words(Wording wording, const LabelStyle& style, Color color) {
    return Saying(Node("Text").Add<Engine::UI::Label>(std::string(), style, color), wording);
}

Node Title(Wording wording) {
    return Outlined(std::move(wording), 32).Named("Title");
}

Node Outlined(Wording wording, float fontSize, Color outline) {
    // Width and offset grow with the font: size 32 gives a width of about 2.9 and a vertical
    // offset of about -2.0.
    const float width = fontSize / 11;
    return Words(std::move(wording), StyleOf(fontSize, false, {outline, width, outline, {0, -width * 0.7f}}),
                 Color::White);
}

Node Heading(Wording wording) {
    return Words(std::move(wording), StyleOf(28, false), Colors::Ink).Named("Heading");
}

Node Line(Wording wording) {
    return Words(std::move(wording), StyleOf(22, false), Colors::Ink);
}

Node Body(Wording wording) {
    return Words(std::move(wording), StyleOf(22, true), Colors::Ink).Named("Body");
}

Node Caption(Wording wording) {
    return Words(std::move(wording), StyleOf(18, true), Colors::FaintInk).Named("Caption");
}

Node TypedBody(Wording wording, float letterDelay) {
    return Saying(Node("Body").Add<KVB::TextTyper>(letterDelay, StyleOf(22, true), Colors::Ink), wording);
}

Node Icon(Art art, float size) {
    return Picture(std::move(art)).Named("Icon").Size(size, size);
}

Node Picture(Art art) {
    // The lambda holds its own copy of the sprite, since the parameter is gone once this function
    // returns.
    return Node("Picture").With([sprite = art.sprite](Object& object) {
        auto& image = object.Add<Engine::UI::Image>(sprite);
        image.SetPreservesAspect(true);
        image.SetCatchesPointers(false);
    });
}

Node Amount(Art icon, Wording wording) {
    return Row(Icon(std::move(icon), 32), Line(std::move(wording))).Named("Amount").Spacing(6);
}

} // namespace Kit
