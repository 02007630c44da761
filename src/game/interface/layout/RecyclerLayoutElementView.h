#pragma once

#include "engine/ui/layout/LayoutElement.h"

namespace KVB {

/// Base of the item views whose size a list sets. The layout group around the view then applies it.
class RecyclerLayoutElementView : public Engine::UI::Element {
public:
    void SetWidth(float width) { Settings().SetPreferred(Engine::UI::Axis::X, width); }
    void SetHeight(float height) { Settings().SetPreferred(Engine::UI::Axis::Y, height); }

private:
    Engine::UI::LayoutElement& Settings() { return Owner().GetOrAdd<Engine::UI::LayoutElement>(); }
};

} // namespace KVB
