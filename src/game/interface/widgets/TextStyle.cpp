/*
 * Holds the table of text looks and writes them into labels. A style keeps its colours as strings,
 * which Parse reads each time the style is applied; one that cannot be read is logged, and that
 * part of the label stays as it was. Size and effect are changed in a copy of the label's current
 * style, which is then set back, so that its other settings survive.
 */
#include "game/interface/widgets/TextStyle.h"

#include "engine/ui/graphics/Label.h"

namespace KVB {
namespace {

using enum TextStyle::TextEffect;

std::optional<Color> Parse(std::string_view hex) {
    const std::optional<Color> color = Engine::ParseHtmlColor(hex);
    if (!color)
        Log::Error("Cannot parse HEX: {} to a Color.", hex);
    return color;
}

} // namespace

// The values follow the order of the fields: name, text colour, size, effect, effect colour,
// effect distance.
const TextStyle TextStyle::Header{"Header", "#2bc4a1", 40, Shadow, "#007056", {0, -1}};
const TextStyle TextStyle::SecondaryTextWhiteThirty{
    "Secondary Text White (30pt)", "#ffffff", 30, Shadow, "#006f49", {0, -2}};
const TextStyle TextStyle::SecondaryTextWhiteTwentyTwo{
    "Secondary Text White (22pt)", "#ffffff", 22, Shadow, "#006f49", {0, -2}};
const TextStyle TextStyle::SecondaryTextWhiteEighteen{
    "Secondary Text White (18pt)", "#ffffff", 18, Shadow, "#006f49", {0, -2}};
const TextStyle TextStyle::WhiteOutlinedThirty{
    "White Outlined (30pt)", "#ffffff", 30, Outline, "#585858", {0.5f, -0.5f}};
const TextStyle TextStyle::WhiteOutlinedTwentyTwo{
    "White Outlined (22pt)", "#ffffff", 22, Outline, "#585858", {0.5f, -0.5f}};
const TextStyle TextStyle::WhiteOutlinedEighteen{
    "White Outlined (18pt)", "#ffffff", 18, Outline, "#585858", {0.5f, -0.5f}};
const TextStyle TextStyle::OrangeThirty{"Orange (30pt)", "#ff9c3c", 30, Shadow, "#B7143A", {0, -1}};
const TextStyle TextStyle::OrangeTwentyTwo{"Orange (22pt)", "#ff9c3c", 22, Shadow, "#B7143A", {0, -1}};
const TextStyle TextStyle::OrangeEighteen{"Orange (18pt)", "#ff9c3c", 18, Shadow, "#B7143A", {0, -1}};
// These end at the size, so their effect stays None.
const TextStyle TextStyle::BlueLagoonThirty{"Blue Lagoon (30pt)", "#006c70", 30};
const TextStyle TextStyle::BlueLagoonTwentyTwo{"Blue Lagoon (22pt)", "#006c70", 22};
const TextStyle TextStyle::BlueLagoonEighteen{"Blue Lagoon (18pt)", "#006c70", 18};
const TextStyle TextStyle::SecondaryBlueTwentyTwo{"Secondary Blue (22pt)", "#2bc4a1", 22};
const TextStyle TextStyle::SecondaryBlueEighteen{"Secondary Blue (18pt)", "#2bc4a1", 18};
const TextStyle TextStyle::TimerThirty{"Timer (30pt)", "#ffffff", 30, Outline, "#006f49", {2, 2}};
const TextStyle TextStyle::TimerTwentyTwo{"Timer (22pt)", "#ffffff", 22, Outline, "#006f49", {2, 2}};
const TextStyle TextStyle::RedButtonTwentyTwo{"Red Button (22pt)", "#ffffff", 22, Shadow, "#6F0000", {0, -2}};
const TextStyle TextStyle::GoldButtonTwentyTwo{"Gold Button (22pt)", "#ffffff", 22, Shadow, "#6F3E00", {0, -2}};
const TextStyle TextStyle::OrangeStarTextWhiteThirty{
    "Secondary Text White (30pt)", "#ffffff", 30, Outline, "#e38a29", {0.5f, 0.5f}};
// The last two digits are the alpha: the pressed shadow is fully transparent, the unpressed one
// has 0x80, 128 of 255 or about half. Both set a shadow colour because TabButtonView puts them on
// the same label by turns, and each has to replace what the other left.
const TextStyle TextStyle::TabPressed{"Tab Pressed", "#06602CFF", 22, Shadow, "#00000000", {0, -2}};
const TextStyle TextStyle::TabUnpressed{"Tab Unpressed", "#FFFFFFFF", 22, Shadow, "#00000080", {0, -2}};

void TextStyle::ApplyTo(Engine::UI::Label* label) const {
    if (!label)
        return Log::Error("Text component is null.");
    const std::optional<Color> color = Parse(textHexColor);
    if (!color)
        return;
    label->SetColor(*color);
    // A style without a size leaves the label's font size alone.
    if (textSize) {
        Engine::UI::LabelStyle style = label->Style();
        style.fontSize = static_cast<float>(*textSize);
        label->SetStyle(style);
    }
}

// The effect step reads the label's style afresh, so when both arguments are the same label, as in
// TabButtonView, the font size that was just set is kept.
void TextStyle::ApplyTo(Engine::UI::Label* label, Engine::UI::Label* effectLabel) const {
    ApplyTo(label);
    ApplyEffect(effectLabel);
}

void TextStyle::ApplyEffect(Engine::UI::Label* label) const {
    if (!label)
        return Log::Error("Shadow component is null.");
    const std::optional<Color> color = Parse(effectHexColor);
    if (!color)
        return;
    Engine::UI::LabelStyle style = label->Style();
    // The label's own outline width picks the branch, not the style's effect field. An outline has
    // a single width, so the larger part of the distance counts, without its sign: {0.5, -0.5}
    // gives 0.5 and {0, -2} gives 2. A shadow takes the distance as it is, signs included.
    if (style.effects.outlineWidth > 0) {
        style.effects.outlineColor = *color;
        style.effects.outlineWidth = std::max(std::abs(effectDistance.x), std::abs(effectDistance.y));
    } else {
        style.effects.shadowColor = *color;
        style.effects.shadowOffset = effectDistance;
    }
    label->SetStyle(style);
}

} // namespace KVB
