#pragma once

#include "engine/ui/layout/LineGroup.h"

namespace KVB {

/// Base of the rows and columns that can run backwards.
class KVBLayoutGroup : public Engine::UI::LineGroup {
public:
    bool IsVertical() const { return Direction() == Engine::UI::Axis::Y; }
    /// Whether the last child stands at the left, or at the top.
    virtual bool IsRtl() const = 0;

    bool IsReversed() const final { return IsRtl(); }

protected:
    using LineGroup::LineGroup;
};

/// A row that runs the way the player's language is written.
class CultureHorizontalLayoutGroup : public KVBLayoutGroup {
public:
    explicit CultureHorizontalLayoutGroup(float spacing = 0) : KVBLayoutGroup(Engine::UI::Axis::X, spacing) {}

    bool IsRtl() const override;
};

/// A line that always runs backwards.
template <Engine::UI::Axis LineAxis>
class ReverseLayoutGroup final : public KVBLayoutGroup {
public:
    explicit ReverseLayoutGroup(float spacing = 0) : KVBLayoutGroup(LineAxis, spacing) {}

    bool IsRtl() const override { return true; }
};

using ReverseHorizontalLayoutGroup = ReverseLayoutGroup<Engine::UI::Axis::X>;
using ReverseVerticalLayoutGroup = ReverseLayoutGroup<Engine::UI::Axis::Y>;

} // namespace KVB
