#pragma once

#include "packages/recycler_scroll_rects/RecyclerScrollRectBase.h"

namespace RecyclerScrollRects {

/// A value that knows how much room its view needs.
template <class T>
concept IRecyclerElement = std::equality_comparable<T> && requires(const T& element) {
    { element.Size() } -> std::convertible_to<Vector2>;
};

/// A scroll view for a long list or grid of elements of any sizes, with views only for those that can be seen. A
/// subclass says how a view, a component of the template's instances, shows an element.
template <IRecyclerElement TElement, class TElementView>
class RecyclerScrollRect : public RecyclerScrollRectBase {
public:
    const std::vector<TElement>& Elements() const { return _elements; }

    /// Shows a new list.
    void Initialize(std::vector<TElement> elements) {
        Deinitialize();
        _elements = std::move(elements);
        std::vector<Vector2> sizes;
        sizes.reserve(_elements.size());
        for (const TElement& element : _elements)
            sizes.push_back(element.Size());
        ShowElements(std::move(sizes));
    }

    void Deinitialize() override {
        RecyclerScrollRectBase::Deinitialize();
        _elements.clear();
    }

    /// Scrolls at once, and gives the element's view if that is on show afterwards. An index outside the list stands
    /// for the nearest end, and an element that is not in it for the first.
    TElementView* ScrollToElement(int index, bool offsetWithPadding = false, Vector2 offsetInViewport = {}) {
        return ViewOf(ScrollToIndex(index, offsetWithPadding, offsetInViewport));
    }
    TElementView* ScrollToElement(const TElement& element, bool offsetWithPadding = false,
                                  Vector2 offsetInViewport = {}) {
        return ScrollToElement(IndexOf(element), offsetWithPadding, offsetInViewport);
    }

    using RecyclerScrollRectBase::ScrollToElementOverTime;
    void ScrollToElementOverTime(const TElement& element, float duration, ScrollToElementEventHandler callback = {},
                                 bool offsetWithPadding = false, Vector2 offsetInViewport = {}) {
        ScrollToElementOverTime(IndexOf(element), duration, std::move(callback), offsetWithPadding, offsetInViewport);
    }

    /// Null for an element that is not on show.
    TElementView* TryGetElementView(const TElement& element) const {
        for (const auto& [index, view] : VisibleViews())
            if (_elements[static_cast<std::size_t>(index)] == element)
                return ViewOf(view.Get());
        return nullptr;
    }

    /// Of the top left corner of an element of the list, from the viewport's top left corner, in viewport sizes.
    Vector2 GetNormalizedPositionInViewport(const TElement& element) const {
        return PositionInViewport(IndexOf(element));
    }

protected:
    using RecyclerScrollRectBase::RecyclerScrollRectBase;

    virtual void InitializeElementView(TElementView& elementView, const TElement& element) = 0;
    virtual void DeinitializeElementView(TElementView& elementView) = 0;

    /// -1 when it is not in the list.
    int IndexOf(const TElement& element) const {
        const auto found = std::ranges::find(_elements, element);
        return found != _elements.end() ? static_cast<int>(found - _elements.begin()) : -1;
    }

private:
    static TElementView* ViewOf(const Engine::Object* view) { return view ? &view->Require<TElementView>() : nullptr; }

    void BindView(Engine::Object& view, int index) final {
        InitializeElementView(*ViewOf(&view), _elements[static_cast<std::size_t>(index)]);
    }
    void UnbindView(Engine::Object& view) final { DeinitializeElementView(*ViewOf(&view)); }

    std::vector<TElement> _elements;
};

} // namespace RecyclerScrollRects
