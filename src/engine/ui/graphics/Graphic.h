#pragma once

#include "engine/ui/layout/LayoutParticipant.h"

namespace Engine::UI {

/// Base of the elements that are seen. On its own it draws nothing, and makes an invisible area that catches pointers.
class Graphic : public LayoutParticipant {
public:
    explicit Graphic(Color color = {}, bool catchesPointers = true)
        : _color(color), _catchesPointers(catchesPointers) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool CatchesPointers() const { return _catchesPointers; }
    void SetCatchesPointers(bool catches) { _catchesPointers = catches; }

    bool IsHitAt(Vector2 point) const override { return _catchesPointers && Transform().LocalRect().Contains(point); }

private:
    Color _color;
    bool _catchesPointers;
};

} // namespace Engine::UI
