/*
 * Turns a description into objects. Each method copies the node and appends a step, so a node can
 * be kept and varied without changing the first one. Nothing happens until the node is furnished;
 * then the steps run in order on one object, and a step for a child furnishes that child
 * completely before the next begins. A step can therefore rely on earlier ones, and a later
 * setting replaces an earlier one.
 */
#include "game/interface/kit/Node.h"

#include "base/Errors.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"
#include "game/interface/kit/ReadingOrder.h"

namespace Kit {
namespace {

using namespace Engine::UI;
using Engine::Object;

/// All groups do but a fixed row.
bool Mirrors(const LayoutGroup& group) {
    // A sideways line counts only when it is reversed, so the padding and alignment of a fixed row
    // stay as given.
    const auto* line = dynamic_cast<const LineGroup*>(&group);
    return !line || line->Direction() == Axis::Y || line->IsReversed();
}

LayoutElement& SizingOf(Object& object) {
    return object.GetOrAdd<LayoutElement>();
}

} // namespace

Object& Node::AddTo(Object& parent) const {
    return Engine::Build(_name, &parent, [this](Object& object) { Furnish(object); });
}

// The name is not applied here: an object that is there already keeps its own.
void Node::Furnish(Object& object) const {
    RectOf(object);
    for (const Step& step : _steps)
        step(object);
}

Node Node::Named(std::string name) const {
    Node node = *this;
    node._name = std::move(name);
    return node;
}

Node Node::With(Step step) const {
    Node node = *this;
    node._steps.push_back(std::move(step));
    return node;
}

Node Node::Hidden() const {
    return With([](Object& object) { object.SetActive(false); });
}

Node Node::EqualWidth() const {
    // With nothing preferred and no minimum, the length of the content has no say and all the
    // width is spare: three such pieces in 300 units get 100 each, spacing aside.
    return With([](Object& object) { SizingOf(object).SetPreferred(Axis::X, 0); }).MinWidth(0).Grow();
}

Node Node::Fill(const Margins& margins) const {
    return With([margins](Object& object) {
        SizingOf(object).SetIgnored(true);
        RectOf(object).Fill(margins);
    });
}

Node Node::Padding(const Margins& padding) const {
    return With([padding](Object& object) {
        auto& group = object.Require<LayoutGroup>();
        group.SetPadding(Mirrors(group) ? InReadingOrder(padding) : padding);
    });
}

Node Node::Spacing(float spacing) const {
    return With([spacing](Object& object) { object.Require<LineGroup>().SetSpacing(spacing); });
}

Node Node::Align(Anchor alignment) const {
    return With([alignment](Object& object) {
        if (auto* group = object.Get<LayoutGroup>())
            group->SetChildAlignment(Mirrors(*group) ? InReadingOrder(alignment) : alignment);
        else
            object.Require<Label>().SetAlignment(alignment);
    });
}

Node Node::On(Art background, Color tint) const {
    return Add<Image>(background.sprite, tint);
}

Node Node::FontSize(float size) const {
    return With([size](Object& object) {
        Label& label = Find<Label>(object);
        LabelStyle style = label.Style();
        // The exchange gives the old size while it stores the new one. From 20 to 30 the factor is
        // 1.5, so an outline of 2 becomes 3 and the letters keep their look.
        const float factor = size / std::exchange(style.fontSize, size);
        style.minFontSize *= factor;
        style.effects.outlineWidth *= factor;
        style.effects.shadowOffset *= factor;
        label.SetStyle(style);
    });
}

Node Node::Tint(Color color) const {
    return With([color](Object& object) { object.Require<Graphic>().SetColor(color); });
}

Node Node::Rotated(float degrees) const {
    return With([degrees](Object& object) { object.SetLocalRotation(degrees); });
}

Node Node::Verbatim() const {
    return With([](Object& object) {
        Label& label = Find<Label>(object);
        LabelStyle style = label.Style();
        style.readsTags = false;
        label.SetStyle(style);
    });
}

// Call this before `As`, which reads the subject when it is called and not when the node is built.
Node Node::About(std::string part) const {
    Node node = *this;
    node._subject = std::move(part);
    return node;
}

Object& Node::PartOf(Object& object, std::string_view name) {
    Object* part = name.empty() ? &object : object.FindDescendant(name);
    if (!part)
        throw NullReferenceError(fmt::format("'{}' has no part named '{}'.", object.Path(), name));
    return *part;
}

void Node::Adopt(const Node& child) {
    // The step keeps a copy of the child. Children are added in the order of the steps, and a step
    // that looks for one by name must come after this.
    _steps.emplace_back([child](Object& object) { child.Furnish(AddRect(object, child._name)); });
}

void Node::Adopt(const Nodes& children) {
    for (const Node& child : children)
        Adopt(child);
}

Node Node::Exactly(Axis axis, float size) const {
    // Minimum and preferred size agree and the share is 0, so the piece neither shrinks nor
    // stretches. A later `Grow` replaces only the share.
    return With([axis, size](Object& object) { SizingOf(object).SetPreferred(axis, size); })
        .AtLeast(axis, size)
        .Flexible(axis, 0);
}

Node Node::AtLeast(Axis axis, float size) const {
    return With([axis, size](Object& object) { SizingOf(object).SetMin(axis, size); });
}

Node Node::Flexible(Axis axis, float share) const {
    return With([axis, share](Object& object) { SizingOf(object).SetFlexible(axis, share); });
}

Node Node::Float(Anchor anchor, Anchor pivot, Vector2 offset) const {
    return With([anchor, pivot, offset](Object& object) {
        // The parent no longer sizes the piece, so the fitter below has to. The pivot is the point
        // that lands on the offset: `At(Anchor::UpperRight, {-32, -28})` puts the centre 32 to the
        // left of that corner and 28 below it.
        SizingOf(object).SetIgnored(true);
        RectOf(object).Pin(anchor, {}, offset).SetPivot(PointOf(pivot));
        object.Add<SizeFitter>(true, true);
    });
}

} // namespace Kit
