#pragma once

#include "game/interface/kit/Texts.h"
#include "game/interface/widgets/CurrencyButton.h"
#include "game/interface/widgets/InteractableButton.h"
#include "game/interface/widgets/TabView.h"
#include "game/shell/audio/Clip.h"

// Each button is an `Engine::UI::Button` that squashes and clicks. `As` also finds its face's `Image`, its
// `LocalizedText`, and the `KVB::InteractableButton` that greys it out. A picture on the face is its part "Icon".

namespace Kit {

/// The face of that shape ("button" or "round") and tone, with the text colours that suit it.
KVB::InteractableButton::Look LookOf(std::string_view shape, Tone tone);

/// Makes a button of any piece, such as a card.
Node Tappable(const Node& face, Action onClick = {});
/// Changes a button's click, or takes it away for one whose handler has a sound of its own.
Node Sounding(std::optional<KVBEnums::Clip> sound, const Node& button);

/// The glossy face around a row of any pieces.
Node ButtonOf(Tone tone, const Nodes& content, Action onClick = {});
/// White, in the outline that suits a face of that tone.
Node ButtonText(Tone tone, Wording wording = {});

/// Named after its key, if it has one.
Node TextButton(Tone tone, Wording wording, Action onClick = {});
/// The same with an icon before the text.
Node TextButton(Tone tone, Art icon, Wording wording, Action onClick);

inline Node GreenButton(Wording wording, Action onClick = {}) {
    return TextButton(Tone::Green, std::move(wording), std::move(onClick));
}
inline Node RedButton(Wording wording, Action onClick = {}) {
    return TextButton(Tone::Red, std::move(wording), std::move(onClick));
}
inline Node BlueButton(Wording wording, Action onClick = {}) {
    return TextButton(Tone::Blue, std::move(wording), std::move(onClick));
}

/// Gives a button of `ButtonOf` another tone, with the text colours that suit it.
void Retone(Engine::Object& button, Tone tone);

/// A currency's icon and an amount: also a `CurrencyButton`.
Node PriceButton(Tone tone, Art currency, Action onClick = {});
/// A disc with a glyph or an icon.
Node RoundButton(Tone tone, Art icon, Action onClick = {}, float size = 64);
/// The small red cross, named "Close".
Node CloseButton(Action onClick);

/// One of `Tabs`. Either the text or the icon may be left out; one with both shows the icon above the text.
Node Tab(Wording wording, Art icon = {});
/// A `KVB::TabView` of equally wide tabs, which stand on a line across what holds them.
Node Tabs(const Nodes& tabs);

/// An `Engine::UI::TextField`.
Node TextInput(Wording placeholder = {}, std::size_t maxLength = 256);

} // namespace Kit
