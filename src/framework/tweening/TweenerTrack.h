#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "framework/tweening/TweenerTrackBase.h"

#include <concepts>

namespace Tweening {

/// As a start value: whatever the target shows when the track begins.
inline constexpr struct FromCurrent {
} DynamicFrom;

/// Drives a property (see `Property.h`) from a start value to an end value.
///
/// Numbers, vectors and colours are blended. A flag is on only while its blend is 1. Anything else, such as a sprite,
/// is swapped at the end. The end may be a `Handle` to a second target, whose value is then followed as it changes.
/// A track whose target has been destroyed does nothing.
template <class Property, class End = typename Property::Value>
class TweenerTrack final : public TweenerTrackBase {
public:
    using Target = typename Property::Target;
    using Value = typename Property::Value;

    TweenerTrack(Handle<Target> component, Value from, End to, TrackTiming timing)
        : TweenerTrackBase(std::move(timing)), _component(component), _from(std::move(from)), _to(std::move(to)) {}
    TweenerTrack(Handle<Target> component, FromCurrent, End to, TrackTiming timing)
        : TweenerTrackBase(std::move(timing)), _component(component), _dynamicFrom(true), _to(std::move(to)) {}

    void SetFrom(Value from) { _from = std::move(from); }
    void SetTo(End to) { _to = std::move(to); }

private:
    static constexpr bool IsSwitch = std::same_as<Value, bool>;

    void UpdateComponentValue(float evaluatedTime) override {
        if constexpr (std::same_as<End, Handle<Target>>) {
            if (_to)
                Write(Math::LerpUnclamped(_from, Property::Get(*_to), evaluatedTime));
        } else if constexpr (IsSwitch) {
            Write(IsComplete(Math::LerpUnclamped<float>(_from, _to, evaluatedTime)));
        } else if constexpr (requires { (_to - _from) * evaluatedTime; }) {
            Write(Math::LerpUnclamped(_from, _to, evaluatedTime));
        } else if (IsComplete(evaluatedTime)) {
            Write(_to);
        }
    }

    void InitializeComponentValue() override {
        if (!_dynamicFrom)
            Write(_from);
        else if (_component)
            _from = Property::Get(*_component);
    }

    void ResetComponentValue() override { InitializeComponentValue(); }

    void Write(const Value& value) {
        if (_component && !(IsSwitch && Property::Get(*_component) == value))
            Property::Set(*_component, value);
    }

    Handle<Target> _component;
    bool _dynamicFrom = false;
    Value _from{};
    End _to;
};

/// Moves towards where another target is at that moment.
template <class Property>
using TargetTrack = TweenerTrack<Property, Handle<typename Property::Target>>;

} // namespace Tweening
