#pragma once

#include "game/interface/layout/RecyclerLayoutBase.h"
#include "game/interface/layout/RecyclerLayoutElementView.h"

namespace KVB {

/// A value that knows its length along a list.
template <class T>
concept IRecyclerLayoutElement = std::equality_comparable<T> && requires(const T& element) {
    { element.Size() } -> std::convertible_to<float>;
};

/// One row or column in a scroll view, with views only for the elements that can be seen. An ordinary line group
/// arranges those, and its padding grows to stand in for the rest. Indices count from the left or the top, also in a
/// group that runs backwards.
template <IRecyclerLayoutElement TElement, std::derived_from<RecyclerLayoutElementView> TElementView>
class RecyclerLayout : public RecyclerLayoutBase {
public:
    using ObjectPool = Engine::InstanceQueue;

    /// Shows a new list.
    void Initialize(std::vector<TElement> elements) {
        Deinitialize();
        Prepare();
        _elements = std::move(elements);
        if (IsReverse())
            std::ranges::reverse(_elements);
        Show();
    }

    void Deinitialize() override {
        RecyclerLayoutBase::Deinitialize();
        _elements.clear();
    }

    void RemoveElements(const std::predicate<const TElement&> auto& matches) {
        std::erase_if(_elements, matches);
        Show();
    }

    // Each of these is null when there is no such element or view.

    const TElement* GetElement(int index) const {
        return index >= 0 && index < Count() ? &_elements[static_cast<std::size_t>(index)] : nullptr;
    }
    const TElement* GetElement(const std::predicate<const TElement&> auto& matches) const {
        const auto found = std::ranges::find_if(_elements, matches);
        return found != _elements.end() ? &*found : nullptr;
    }
    const TElement* GetFirstVisibleElement() const { return GetElement(FirstIndex()); }
    TElementView* GetElementView(int index) const {
        const auto found = VisibleViews().find(index);
        return found != VisibleViews().end() ? &ViewOf(*found->second) : nullptr;
    }
    TElementView* ScrollToElement(int index, float offset = 0) {
        return ScrollToIndex(index, offset) ? GetElementView(index) : nullptr;
    }
    TElementView* ScrollToElement(const TElement& element, float offset = 0) {
        return ScrollToElement(IndexOf(element), offset);
    }

    using RecyclerLayoutBase::ScrollToElementOverTime;
    void ScrollToElementOverTime(const TElement& element, float duration, bool startAtZero = false,
                                 Delegate<void(int)> callback = {}) {
        ScrollToElementOverTime(IndexOf(element), duration, startAtZero, std::move(callback));
    }

    /// In the order of their elements.
    std::vector<TElementView*> VisibleElementViews() const {
        std::vector<TElementView*> views;
        for (const auto& [index, view] : VisibleViews())
            views.push_back(&ViewOf(*view));
        return views;
    }

    /// Its place among the visible elements as a fraction of their number, negative when it is out of sight; nothing
    /// when it is not in the list.
    std::optional<float> TryGetElementVisibleLocation(const TElement& element) const {
        const int index = IndexOf(element);
        return index >= 0 ? std::optional(VisibleLocation(index)) : std::nullopt;
    }

protected:
    using RecyclerLayoutBase::RecyclerLayoutBase;

    /// An override calls this one, which sizes the view.
    virtual void InitializeElementView(TElementView& elementView, const TElement& element) {
        IsHorizontal() ? elementView.SetWidth(element.Size()) : elementView.SetHeight(element.Size());
    }
    virtual void DeinitializeElementView(TElementView& elementView) = 0;

private:
    static TElementView& ViewOf(const Engine::Object& view) { return view.Require<TElementView>(); }

    void BindView(Engine::Object& view, int index) final { InitializeElementView(ViewOf(view), *GetElement(index)); }
    void UnbindView(Engine::Object& view) final { DeinitializeElementView(ViewOf(view)); }

    int IndexOf(const TElement& element) const {
        const auto found = std::ranges::find(_elements, element);
        return found != _elements.end() ? static_cast<int>(found - _elements.begin()) : -1;
    }

    void Show() {
        std::vector<float> sizes;
        sizes.reserve(_elements.size());
        for (const TElement& element : _elements)
            sizes.push_back(element.Size());
        ShowElements(sizes);
    }

    std::vector<TElement> _elements;
};

} // namespace KVB
