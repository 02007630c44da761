#include "engine/ui/Canvas.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Prefetch.h"

namespace Engine::UI {
namespace {

template <class Function>
void ForEachElement(const Object& object, Function function) {
    // By index, since an element may give its object the rectangle that it lacks.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* element = object.Components()[i].As<Element>(); element && element->IsEnabled())
            function(*element);
}

/// The enabled elements of an object, found once for both passes of a visit.
class Elements {
public:
    explicit Elements(const Object& object) {
        for (const Component& component : object.Components())
            Prefetch(&component, 2 * 64);
        ForEachElement(object, [&](Element& element) {
            if (_count < _found.size())
                _found[_count] = &element;
            ++_count;
        });
    }

    /// Falls back on looking again for an object with more elements than are kept.
    template <class Function>
    void ForEach(const Object& object, Function function) const {
        if (_count > _found.size())
            return ForEachElement(object, function);
        for (Element* element : std::span(_found).first(_count))
            function(*element);
    }

private:
    std::array<Element*, 6> _found{};
    std::size_t _count = 0;
};

/// A template rather than a delegate, since drawing calls `visit` for every element on show in every frame.
template <class Visit>
void VisitTree(const Object& object, Brush brush, const Affine& worldToWindow, const Visit& visit) {
    // The children are asked for now, so that they have come by the time they are visited.
    for (const Object& child : object.Children())
        Prefetch(&child, sizeof(Object));
    brush.toWindow = worldToWindow * object.LocalToWorld();
    const Elements elements(object);
    elements.ForEach(object, [&](const Element& element) { element.Prepare(brush); });
    if (brush.tint.a <= 0 || brush.clip.IsEmpty() || brush.toWindow.Determinant() == 0)
        return;
    elements.ForEach(object, [&](Element& element) { visit(element, brush); });
    for (const Object& child : object.Children())
        if (child.IsActive())
            VisitTree(child, brush, worldToWindow, visit);
}

template <class Visit>
void VisitCanvas(const Canvas& canvas, const Visit& visit) {
    VisitTree(canvas.Owner(), {.clip = Platform::PixelRect::Nearest(Screen::Bounds())},
              Screen::Flip() * canvas.ToScreen(), visit);
}

void RaycastTree(Object& object, Vector2 worldPoint, std::vector<Object*>& hits) {
    const Vector2 point = object.ToLocal(worldPoint);
    bool isAdmitted = object.IsActive() && object.LocalToWorld().Determinant() != 0;
    bool isHit = false;
    ForEachElement(object, [&](const Element& element) {
        isAdmitted = isAdmitted && element.Admits(point);
        isHit = isHit || element.IsHitAt(point);
    });
    if (!isAdmitted)
        return;
    for (Object& child : object.Children() | std::views::reverse)
        RaycastTree(child, worldPoint, hits);
    if (isHit)
        hits.push_back(&object);
}

} // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases(Roster<Canvas>::All().begin(), Roster<Canvas>::All().end());
    std::erase_if(canvases,
                  [](const Canvas* canvas) { return canvas->DrawSpace() == Space::World && !Camera::Main(); });
    std::ranges::sort(canvases, std::greater(), &Canvas::SortKey);
    return canvases;
}

void Canvas::FitAll() {
    for (Canvas* canvas : Roster<Canvas>::All())
        canvas->Fit();
}

float Canvas::ScaleFactor() const {
    return _scaleFactor.value_or(std::min(Screen::Size().x / ReferenceSize.x, Screen::Size().y / ReferenceSize.y));
}

void Canvas::SetScaleFactor(std::optional<float> scale) {
    _scaleFactor = scale;
    Fit();
}

Affine Canvas::ToScreen() const {
    return DrawSpace() == Space::World && Camera::Main() ? Camera::Main()->ToScreen() : Affine();
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Object*>& hits) const {
    RaycastTree(Owner(), ToScreen().Inverse().MapPoint(screenPoint), hits);
}

void Canvas::Visit(const Delegate<void(Element&, const Brush&)>& visit) const {
    VisitCanvas(*this, visit);
}

void Canvas::Draw(DrawList& list, const Brush&) {
    VisitCanvas(*this, [&](Element& element, const Brush& brush) { element.Paint(list, brush); });
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    _seat.Take(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    _seat.Leave();
}

Rect Canvas::LocalBounds() const {
    // Its elements can be anywhere, and each is culled on its own.
    return Rect().Expanded(1e9f);
}

void Canvas::Fit() {
    if (DrawSpace() != Space::Screen)
        return;
    const float scale = ScaleFactor();
    RectOf(Owner()).SetAnchors({}, {}).SetSizeDelta(Screen::Size() / scale);
    Owner().SetLocalScale({scale, scale});
    Owner().SetPosition(Screen::Size() / 2);
}

} // namespace Engine::UI
