#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

#include <optional>

namespace Engine {

/// Whose coordinates an object's world position is in: the camera's world, or the screen's pixels, which lie on top.
enum class Space { World, Screen };

/// A component that draws. Renderers are sorted by space, layer and order, then from far to near, then by age.
class Renderer : public Component {
public:
    Space DrawSpace() const { return _space; }
    int SortingLayer() const { return _layer; }
    void SetSortingLayer(int layer);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);
    using Key = std::tuple<Space, int, int, float, std::uint64_t>;
    /// What is drawn later compares greater.
    Key SortKey() const { return {_space, _layer, _order, -Owner().Position().z, _serial}; }

    /// In world coordinates.
    const Rect& Bounds() const;

    /// `brush` is set up for the object's own coordinates.
    virtual void Draw(DrawList& list, const Brush& brush) = 0;

protected:
    explicit Renderer(Space space = Space::World);

    ~Renderer() override { Leave(); }

    /// Around all that it draws, in the object's own coordinates. Call `InvalidateBounds` when it changes.
    virtual Rect LocalBounds() const = 0;
    void InvalidateBounds();

    void OnEnable() override;
    void OnDisable() override { Leave(); }
    void OnMoved() override { InvalidateBounds(); }

private:
    friend const DrawList& ComposeFrame();
    static constexpr std::size_t Unlisted = ~std::size_t{0};

    void Leave();
    /// Has the frame read its place and its bounds again.
    void MarkStale();

    mutable std::optional<Rect> _bounds;
    Space _space;
    int _layer = 0;
    int _order = 0;
    std::uint64_t _serial;
    /// Its place among the enabled renderers.
    std::size_t _listing = Unlisted;
};

/// What the main camera and the screen show at this moment, until the next call.
const DrawList& ComposeFrame();

} // namespace Engine
