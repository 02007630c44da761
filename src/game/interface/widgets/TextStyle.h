#pragma once

#include "base/geometry/Vector.h"

#include <optional>
#include <string_view>

namespace Engine::UI {
class Label;
}

namespace KVB {

/// A named look for a label. Colours are written as in HTML.
struct TextStyle {
    enum class TextEffect { None, Shadow, Outline };

    /// Sets the colour, and the size if the style has one.
    void ApplyTo(Engine::UI::Label* label) const;
    void ApplyTo(Engine::UI::Label* label, Engine::UI::Label* effect) const;
    /// Gives colour and distance to the effect that the label has: its outline, or else its shadow.
    void ApplyEffect(Engine::UI::Label* label) const;

    std::string_view name;
    std::string_view textHexColor;
    std::optional<int> textSize;
    TextEffect effect = TextEffect::None;
    std::string_view effectHexColor;
    Vector2 effectDistance;

    static const TextStyle Header, SecondaryTextWhiteThirty, SecondaryTextWhiteTwentyTwo, SecondaryTextWhiteEighteen,
        WhiteOutlinedThirty, WhiteOutlinedTwentyTwo, WhiteOutlinedEighteen, OrangeThirty, OrangeTwentyTwo,
        OrangeEighteen, BlueLagoonThirty, BlueLagoonTwentyTwo, BlueLagoonEighteen, SecondaryBlueTwentyTwo,
        SecondaryBlueEighteen, TimerThirty, TimerTwentyTwo, RedButtonTwentyTwo, GoldButtonTwentyTwo,
        OrangeStarTextWhiteThirty, TabPressed, TabUnpressed;
};

} // namespace KVB
