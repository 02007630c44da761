/*
 * Builds the overlays' object trees in code and sets up the canvas that they live on.
 * `AddOverlayCanvas` hands the manager its builders for buttons, title and progress, while
 * `PlingTemplate` wraps `BuildPling` with an icon and a colour. Each builder is given a root, pins
 * it to a point of its container, adds the visible parts below it, and last adds the component
 * that drives them, which needs references to those parts.
 */
#include "game/interface/overlays/OverlayTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LineGroup.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/InterfaceTracks.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/kit/ButtonFeedback.h"
#include "game/interface/overlays/KeepLegible.h"
#include "game/interface/overlays/KeepOverlaysApart.h"
#include "game/interface/overlays/OverlayButtons.h"
#include "game/interface/overlays/OverlayManager.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/interface/overlays/OverlayTitle.h"
#include "game/interface/overlays/Pling.h"
#include "game/interface/overlays/PlingAssetCollection.h"
#include "game/world/SortingLayer.h"
#include "game/world/effects/ParticlesAssetCollection.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Tweening;

namespace OverlayTemplates {
namespace {

// Shared by a button's growth and its slide, so that both end together.
constexpr float PopTime = 0.2f;

Object& AddPinned(Object& parent, std::string name, Vector2 size, Vector2 offset = {}) {
    Object& object = AddRect(parent, std::move(name));
    RectOf(object).Pin(Anchor::MiddleCenter, size, offset);
    return object;
}

Image& AddPicture(Object& object, std::string_view sprite) {
    auto& image = object.Add<Image>(Resources::GetSprite(sprite));
    // A picture lets pointers through, so that an icon does not take the tap meant for the
    // button's face beneath it.
    image.SetCatchesPointers(false);
    return image;
}

LocalizedText& AddText(Object& parent, std::string name, float size, Color color = {}) {
    Object& object = AddRect(parent, std::move(name));
    // The outline grows with the text: a size of 28 gets about 3.1. The label starts empty, and
    // its words come later through the `LocalizedText` returned.
    const TextEffects effects{.outlineColor = Color::FromRgb(0x352C4E), .outlineWidth = size / 9};
    object.Add<Label>("", LabelStyle{.fontSize = size, .wraps = false, .effects = effects}, color);
    return object.Add<LocalizedText>();
}

LineGroup& AddSelfSizingLine(Object& object, Axis direction, float spacing) {
    // The object takes its size from its content, which is why the callers pin it with an empty
    // size.
    object.Add<SizeFitter>(true, true);
    auto& line = object.Add<LineGroup>(direction, spacing);
    line.SetChildAlignment(Anchor::MiddleCenter);
    return line;
}

void AddPop(Tweener& tweener, Object& object) {
    tweener.AddTrack<TransformScaleTweenerTrack>(object, Vector3(0, 0, 1), Vector3(1, 1, 1),
                                                 TrackTiming{.duration = PopTime, .curve = Curves::Spring()});
}

/// The buttons fan out from the foot of the building, so that they leave it in view.
void BuildButtons(Object& root) {
    RectOf(root).Pin(Anchor::LowerCenter, {});
    root.Add<KeepLegible>();
    auto& tweener = root.Add<Tweener>();
    constexpr Vector2 ButtonSize{76, 76};
    std::optional<Rect> area;
    const auto button = [&](std::string name, std::string_view color, std::string_view icon, Vector2 place) {
        const Rect spot = Rect::FromCenter(place, ButtonSize);
        // Each call widens the area by its button's full-size spot, so it is complete only after
        // the last one. The four below give x from -156 to 156 and y from -66 to 40.
        area = area ? area->Union(spot) : spot;
        Object& object = AddPinned(root, std::move(name), ButtonSize, place);
        const Sprite active = Resources::GetSprite(fmt::format("ui/round_{}", color));
        // The picture sits on a child, so that the feedback is handed a different object from the
        // one that the pop scales.
        Object& face = AddRect(object, "Face");
        auto& image = face.Add<Image>(active);
        AddPicture(AddPinned(face, "Icon", {46, 46}, {0, 4}), icon);
        AddPop(tweener, object);
        // All the buttons start from one point, 30 above the root's centre, and spread out to
        // their places.
        tweener.AddTrack<AnchoredPositionTweenerTrack>(RectOf(object), Vector2(0, 30), place,
                                                       TrackTiming{.duration = PopTime, .curve = Curves::EaseOut()});
        auto& control = object.Add<Button>();
        object.Add<Kit::ButtonFeedback>(control, face);
        return &object.Add<OverlayButton>(control, image, active, Resources::GetSprite("ui/round_grey"));
    };
    // A braced list is evaluated from left to right, so the children and their tracks are added in
    // the order written here.
    const OverlayButtons::Buttons buttons{
        button("Info", "blue", "glyphs/info", {-118, 2}), button("Move", "blue", "glyphs/move", {-41, -28}),
        button("Upgrade", "green", "glyphs/up", {41, -28}), button("Demolish", "red", "icons/demolish", {118, 2})};
    root.Add<OverlayButtons>(buttons, *area, tweener);
}

void BuildTitle(Object& root) {
    RectOf(root).Pin(Anchor::UpperCenter, {}, {0, 4});
    root.Add<KeepLegible>();
    Object& plate = AddPinned(root, "Plate", {});
    // With its pivot at its foot, the plate grows upwards as it pops up or its text gets taller. A
    // centred pivot would send half of that growth down over the building.
    RectOf(plate).SetPivot({0.5f, 0});
    AddPicture(plate, "ui/panel_dark");
    AddSelfSizingLine(plate, Axis::Y, -2).SetPadding({.left = 20, .right = 20, .top = 8, .bottom = 10});
    LocalizedText& title = AddText(plate, "Title", 28);
    LocalizedText& subtitle = AddText(plate, "Subtitle", 20, Color::FromRgb(0xFFE066));
    auto& tweener = root.Add<Tweener>();
    // The plate is scaled and not the root: `OverlayTitle` measures the title's full height
    // through the root's transform, and a pop on the root would shrink that measure while it
    // plays.
    AddPop(tweener, plate);
    root.Add<OverlayTitle>(title, subtitle, tweener);
}

void BuildProgress(Object& root) {
    // On the lot's front corner, over the foot of the scaffold, and growing upwards over it as the camera zooms out:
    // hung below the lot, a bar that gives way to a neighbour's stands so far down that it reads as another's.
    RectOf(root).Pin(Anchor::LowerCenter, {116, 26}, {0, 4}).SetPivot({0.5f, 0});
    root.Add<KeepLegible>();
    AddPicture(root, "ui/bar_track");
    Object& bar = AddRect(root, "Fill");
    // The margin leaves the fill 110 by 20 within the track's 116 by 26.
    RectOf(bar).Fill(Margins::All(3));
    Image& fill = AddPicture(bar, "ui/bar_green");
    // Empty from the start, because `OverlayProgress` leaves the fill alone until it is
    // initialized.
    fill.SetFillAmount(0);
    // The timer is added after the fill, and as the later sibling it is drawn over it.
    root.Add<OverlayProgress>(fill, AddText(root, "Timer", 19));
}

void BuildPling(Object& root, const std::string& icon, Color color) {
    RectOf(root).Pin(Anchor::MiddleCenter, {});
    root.Add<KeepLegible>();
    Object& body = AddPinned(root, "Body", {});
    AddSelfSizingLine(body, Axis::X, 6);
    // Without an icon no picture is made at all, so that the line centres the value alone.
    if (!icon.empty()) {
        Object& picture = AddRect(body, "Icon");
        AddPicture(picture, icon);
        // Gives the line a fixed 40 by 40 for the icon, whatever the size of its sprite.
        picture.Add<LayoutElement>(Vector2(40, 40));
    }
    LocalizedText& value = AddText(body, "Value", 30, color);

    auto& intro = root.Add<Tweener>();
    AddPop(intro, body);
    // A tweener of its own, because the intro is later played backwards while the body stays at
    // the height it has reached. It moves the body, as the root's position is set by
    // `CreatePling`.
    auto& move = root.Add<Tweener>();
    // Words need longer to be read than an amount does.
    move.AddTrack<AnchoredPositionYTweenerTrack>(
        RectOf(body), 0, 70, TrackTiming{.duration = icon.empty() ? 2 : 1.1f, .curve = Curves::EaseOut()});
    // Both tweeners have the same type, so swapping them would still compile, but the pling would
    // then vanish by sinking back instead of shrinking.
    root.Add<Pling>(value, intro, move);
}

} // namespace

OverlayManager& AddOverlayCanvas(Object& object) {
    RectOf(object);
    object.Add<Canvas>(Space::World).SetSortingLayer(SortingLayer::Overlays);
    // `PlingManager` and `Pling` reach these two collections through `Instance()`, so they have to
    // exist before the first pling is shown.
    object.Add<PlingAssetCollection>();
    object.Add<ParticlesAssetCollection>();
    object.Add<KeepOverlaysApart>();
    // No canvas is passed, so the manager takes its own object, this one, as the canvas.
    return object.Add<OverlayManager>(OverlayManager::Templates{.buttons = {"OverlayButtons", BuildButtons},
                                                                .progress = {"OverlayProgress", BuildProgress},
                                                                .title = {"OverlayTitle", BuildTitle}});
}

Template PlingTemplate(std::string name, std::string icon, Color color) {
    // The builder owns its copy of the icon's name, because it runs long after this call has
    // returned.
    return {std::move(name), [icon = std::move(icon), color](Object& root) { BuildPling(root, icon, color); }};
}

} // namespace OverlayTemplates
