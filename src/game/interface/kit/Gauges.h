#pragma once

#include "game/interface/kit/Texts.h"

// The pieces that show an amount or draw the eye. They come in green, red, gold and blue; all but badges in purple too.

namespace Kit {

/// As wide as it can be. `As` finds the `Image` whose fill amount is the progress, and the `LocalizedText` on it.
Node ProgressBar(Tone tone = Tone::Green, Wording wording = {});
/// An `Engine::UI::Slider`. Without its knob the player cannot move it.
Node SliderBar(Tone tone = Tone::Green, bool hasKnob = false);
/// The dark counter of the HUD around a row of pieces.
Node HudBar(const Nodes& content);

/// A dot that widens for its text; it goes `At` a corner.
Node Badge(Tone tone = Tone::Red, Wording wording = {});
/// The red star of a sale, a little askew.
Node SaleBadge(Wording wording = {}, float size = 72);
/// A festive title.
Node Ribbon(Tone tone, Wording wording = {});
/// Rays of light that turn slowly; they go `At` the middle of a reward, before it.
Node Rays(float size, Color color = Color::FromRgb(0xFFD75E));

} // namespace Kit
