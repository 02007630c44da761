#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/layout/Layout.h"

namespace Engine::UI {

/// Base of the elements that layout depends on: whenever one comes, goes or changes, its tree is laid out again.
class LayoutParticipant : public Element {
protected:
    void MarkLayoutDirty() const { Layout::MarkDirty(Owner()); }

    /// Stores a setting that the layout depends on, and tells whether that changed it.
    template <class T>
    bool SetLayoutProperty(T& property, const std::type_identity_t<T>& value) {
        if (property == value)
            return false;
        property = value;
        MarkLayoutDirty();
        return true;
    }

    void OnEnable() override {
        Transform();
        MarkLayoutDirty();
    }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }
};

} // namespace Engine::UI
