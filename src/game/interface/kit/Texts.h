#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"

// Texts, each a `Label` with a `LocalizedText`, and pictures, each an `Image`. A text shrinks rather than overflow.

namespace Kit {

/// What a text says: the translation of a key, a value, or nothing until the screen sets it.
struct Wording {
    Wording() = default;
    Wording(const char* key) : key(key) {}
    Wording(std::string key) : key(std::move(key)) {}
    Wording(LocalizedString value) : value(std::move(value)) {}

    std::string key;
    LocalizedString value;
};

/// In any style; the others are made with this one.
Node Words(Wording wording, const Engine::UI::LabelStyle& style, Color color);

/// One large white line, for a dialog's band or a ribbon.
Node Title(Wording wording = {});
/// One white line with a dark outline, for colour and for the world.
Node Outlined(Wording wording = {}, float fontSize = 24, Color outline = Colors::Outline);

// On cream.

/// One line, larger than the body.
Node Heading(Wording wording = {});
/// One line, such as a name or a number in a list.
Node Line(Wording wording = {});
/// Wraps, and makes what holds it as tall as it needs.
Node Body(Wording wording = {});
/// Wraps; small and faint.
Node Caption(Wording wording = {});
/// A body that types itself out: a `KVB::TextTyper`.
Node TypedBody(Wording wording = {}, float letterDelay = 0.02f);

/// Fitted into a square.
Node Icon(Art art, float size);
/// Fitted into its rectangle, which is the sprite's size unless it is given another.
Node Picture(Art art = {});
/// An icon and a line beside it.
Node Amount(Art icon = {}, Wording wording = {});

} // namespace Kit
