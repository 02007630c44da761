/*
 * Describes values of interface components as properties and names the tracks that drive them. A
 * track uses `Get` for a start taken from the target and `Set` to show each step, and the
 * property's value type decides whether it blends or switches. `Accessors` is enough where a
 * component has a matching getter and setter; the structs written out here cover values that lie
 * on another object or inside a larger style. Text and image tracks for colour and alpha are the
 * same types, since both work on `UI::Graphic`.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/tweening/Property.h"
#include "framework/tweening/TweenerTrack.h"

// The tracks that drive the interface's components.

namespace Tweening {
namespace Properties {

namespace UI = Engine::UI;

using AnchoredPosition =
    Accessors<UI::RectTransform, &UI::RectTransform::AnchoredPosition, &UI::RectTransform::SetAnchoredPosition>;
using SizeDelta = Accessors<UI::RectTransform, &UI::RectTransform::SizeDelta, &UI::RectTransform::SetSizeDelta>;
using GroupAlpha = Accessors<UI::CanvasGroup, &UI::CanvasGroup::Alpha, &UI::CanvasGroup::SetAlpha>;
using GroupInteractable =
    Accessors<UI::CanvasGroup, &UI::CanvasGroup::IsInteractable, &UI::CanvasGroup::SetInteractable>;
using GraphicColor = Accessors<UI::Graphic, &UI::Graphic::GetColor, &UI::Graphic::SetColor>;
using ImageSprite = Accessors<UI::Image, &UI::Image::GetSprite, &UI::Image::SetSprite>;

/// Anchors have no depth, so this is the object's own.
struct AnchoredDepth {
    using Target = UI::RectTransform;
    using Value = float;

    static float Get(const Target& rect) { return rect.Owner().LocalPosition().z; }
    // Passes the object's present local x and y back along with the new z, so a depth track can
    // run beside tracks that move the object within the plane.
    static void Set(Target& rect, float z) { rect.Owner().SetLocalPosition({rect.Owner().LocalPosition().XY(), z}); }
};

// The two directions differ: `Get` measures the element, while `Set` gives it a preferred width. A
// track begun with `DynamicFrom` therefore starts from the width measured at that moment.
struct PreferredWidth {
    using Target = UI::LayoutElement;
    using Value = float;

    static float Get(const Target& element) { return element.Measure(UI::Axis::X).preferred; }
    static void Set(Target& element, float width) { element.SetPreferred(UI::Axis::X, width); }
};

// The member pointer picks the colour at compile time, so outline and shadow share this code yet
// remain separate properties with their own tracks.
template <Color Engine::TextEffects::*Field>
struct EffectColor {
    using Target = UI::Label;
    using Value = Color;

    static Color Get(const Target& label) { return label.Style().effects.*Field; }
    static void Set(Target& label, Color color) {
        // Works on a copy of the style and hands the whole back, so the rest of the style stays as
        // it was. The style is read anew for each write, which lets an outline track and a shadow
        // track run on one label without undoing each other. An alpha track nests this twice:
        // alpha into the colour, then the colour into the style.
        UI::LabelStyle style = label.Style();
        style.effects.*Field = color;
        label.SetStyle(style);
    }
};
using OutlineColor = EffectColor<&Engine::TextEffects::outlineColor>;
using ShadowColor = EffectColor<&Engine::TextEffects::shadowColor>;

} // namespace Properties

using AnchoredPositionTweenerTrack = TweenerTrack<Properties::AnchoredPosition>;
using AnchoredPositionXTweenerTrack = TweenerTrack<XOf<Properties::AnchoredPosition>>;
using AnchoredPositionYTweenerTrack = TweenerTrack<YOf<Properties::AnchoredPosition>>;
using AnchoredPositionZTweenerTrack = TweenerTrack<Properties::AnchoredDepth>;
using LayoutElementPreferredWidthTweenerTrack = TweenerTrack<Properties::PreferredWidth>;

using CanvasGroupAlphaTweenerTrack = TweenerTrack<Properties::GroupAlpha>;
using CanvasGroupInteractableTweenerTrack = TweenerTrack<Properties::GroupInteractable>;

using ImageAlphaTweenerTrack = TweenerTrack<AlphaOf<Properties::GraphicColor>>;
using ImageColorTweenerTrack = TweenerTrack<Properties::GraphicColor>;
using ImageSpriteTweenerTrack = TweenerTrack<Properties::ImageSprite>;

using TextAlphaTweenerTrack = ImageAlphaTweenerTrack;
using TextColorTweenerTrack = ImageColorTweenerTrack;
using OutlineAlphaTweenerTrack = TweenerTrack<AlphaOf<Properties::OutlineColor>>;
using OutlineColorTweenerTrack = TweenerTrack<Properties::OutlineColor>;
using ShadowAlphaTweenerTrack = TweenerTrack<AlphaOf<Properties::ShadowColor>>;
using ShadowColorTweenerTrack = TweenerTrack<Properties::ShadowColor>;

} // namespace Tweening
