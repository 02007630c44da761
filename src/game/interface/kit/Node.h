#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/kit/Theme.h"

namespace Kit {

using Engine::Margins;
using Engine::UI::Anchor;
using Engine::UI::Axis;

class Node;
using Nodes = std::vector<Node>;

/// The description of a piece of a screen: a name, and the steps that furnish an object. Each method gives a new node
/// with one more step. It refers to the handles that it is to fill, so it is built where it is described.
class Node {
public:
    using Step = Delegate<void(Engine::Object&)>;

    explicit Node(std::string name = "Node") : _name(std::move(name)) {}

    /// Builds it as a new last child. Unless it is pinned or the parent arranges its children, it fills the parent.
    Engine::Object& AddTo(Engine::Object& parent) const;
    /// Builds it into an object that is there already, such as a view's or a template's.
    void Furnish(Engine::Object& object) const;

    [[nodiscard]] Node Named(std::string name) const;
    /// Hands over the object, or the piece's component of that class: its own, or else the first below it.
    template <class T>
    [[nodiscard]] Node As(Handle<T>* handle) const {
        return As(handle, _subject);
    }
    /// The same for the descendant of that name.
    template <class T>
    [[nodiscard]] Node As(Handle<T>* handle, std::string part) const {
        return With([handle, part, isOwn = part == _subject](Engine::Object& object) {
            Engine::Object& found = PartOf(object, part);
            if constexpr (std::same_as<T, Engine::Object>)
                *handle = isOwn ? object : found;
            else
                *handle = isOwn && !found.Get<T>() ? Find<T>(object) : Find<T>(found);
        });
    }

    /// Any step of one's own.
    [[nodiscard]] Node With(Step step) const;
    /// A component, made from copies of the arguments.
    template <class T, class... Args>
    [[nodiscard]] Node Add(Args... args) const {
        return With([args...](Engine::Object& object) { object.Add<T>(args...); });
    }
    /// More children: nodes, or lists of them.
    template <class... Children>
    [[nodiscard]] Node Holding(const Children&... children) const {
        Node node = *this;
        (node.Adopt(children), ...);
        return node;
    }
    [[nodiscard]] Node Hidden() const;

    // Size

    [[nodiscard]] Node Size(float width, float height) const { return Width(width).Height(height); }
    [[nodiscard]] Node Width(float width) const { return Exactly(Axis::X, width); }
    [[nodiscard]] Node Height(float height) const { return Exactly(Axis::Y, height); }
    [[nodiscard]] Node MinWidth(float width) const { return AtLeast(Axis::X, width); }
    [[nodiscard]] Node MinHeight(float height) const { return AtLeast(Axis::Y, height); }
    /// Takes a share of the spare width of a row, or all the width of a column. What holds it then grows too.
    [[nodiscard]] Node Grow(float share = 1) const { return Flexible(Axis::X, share); }
    [[nodiscard]] Node GrowTall(float share = 1) const { return Flexible(Axis::Y, share); }
    /// Grows from nothing, so that all the pieces of a row that do so are equally wide.
    [[nodiscard]] Node EqualWidth() const;

    // Out of the parent's arrangement. These do not mirror.

    /// At its preferred size, with its own `anchor` at `offset` from the parent's; y is up.
    [[nodiscard]] Node Pin(Anchor anchor, Vector2 offset = {}) const { return Float(anchor, anchor, offset); }
    /// The same with its centre there, as for a badge on a corner.
    [[nodiscard]] Node At(Anchor anchor, Vector2 offset = {}) const {
        return Float(anchor, Anchor::MiddleCenter, offset);
    }
    [[nodiscard]] Node Fill(const Margins& margins = {}) const;

    // For rows, columns, stacks and grids

    [[nodiscard]] Node Padding(const Margins& padding) const;
    [[nodiscard]] Node Padding(float horizontal, float vertical) const {
        return Padding({horizontal, horizontal, vertical, vertical});
    }
    [[nodiscard]] Node Spacing(float spacing) const;
    /// Where the children stand; for a text, where that does.
    [[nodiscard]] Node Align(Anchor alignment) const;
    /// A picture behind it, which catches taps.
    [[nodiscard]] Node On(Art background, Color tint = {}) const;

    // For texts and pictures

    /// Of the piece's text, wherever in it that is.
    [[nodiscard]] Node FontSize(float size) const;
    [[nodiscard]] Node Tint(Color color) const;
    [[nodiscard]] Node Rotated(float degrees) const;
    /// Shows the tags in its text as they stand, as a field does, for text that comes from outside.
    [[nodiscard]] Node Verbatim() const;

    /// Names the descendant that `As` looks at first, such as a bar's fill.
    [[nodiscard]] Node About(std::string part) const;

private:
    /// The object itself for an empty name.
    static Engine::Object& PartOf(Engine::Object& object, std::string_view name);
    template <class T>
    static T& Find(const Engine::Object& object) {
        T* component = object.GetInChildren<T>(Engine::Inactive::Include);
        return component ? *component : object.Require<T>();
    }

    void Adopt(const Node& child);
    void Adopt(const Nodes& children);
    Node Exactly(Axis axis, float size) const;
    Node AtLeast(Axis axis, float size) const;
    Node Flexible(Axis axis, float share) const;
    Node Float(Anchor anchor, Anchor pivot, Vector2 offset) const;

    std::string _name;
    std::string _subject;
    std::vector<Step> _steps;
};

} // namespace Kit
