/*
 * Describes an object's placement and on/off state as properties and names the tracks for them.
 * Scale and rotation are held by the object in two parts, within the plane and in depth, and are
 * joined here into one `Vector3` so that whole-value and single-axis tracks can share them. The
 * `RectTransform` tracks take a second object as their end and read its position at each update,
 * so they follow it if it moves.
 */
#pragma once

#include "engine/scene/Object.h"
#include "framework/tweening/Property.h"
#include "framework/tweening/TweenerTrack.h"

// The tracks that drive an object's placement, and those that switch objects and components.

namespace Tweening {
namespace Properties {

using Position = Accessors<Engine::Object, &Engine::Object::Position, &Engine::Object::SetPosition>;
using LocalPosition = Accessors<Engine::Object, &Engine::Object::LocalPosition, &Engine::Object::SetLocalPosition>;
using Active = Accessors<Engine::Object, &Engine::Object::IsActive, &Engine::Object::SetActive>;
using Enabled = Accessors<Engine::Component, &Engine::Component::IsEnabled, &Engine::Component::SetEnabled>;

// Joins the plane scale (x, y) and the depth scale (z), which gives `XOf`, `YOf` and `ZOf` the
// fields they need.
struct LocalScale {
    using Target = Engine::Object;
    using Value = Vector3;

    static Vector3 Get(const Target& object) { return {object.LocalScale(), object.LocalDepthScale()}; }
    // Both parts are written even when a one-axis track changes a single number; the others go
    // back as they were just read.
    static void Set(Target& object, Vector3 scale) {
        object.SetLocalScale(scale.XY());
        object.SetLocalDepthScale(scale.z);
    }
};

/// In degrees; z is the turn within the plane.
struct LocalEulerAngles {
    using Target = Engine::Object;
    using Value = Vector3;

    // The tilt supplies x and y, and the rotation supplies z. `Set` must split them the same way,
    // or a one-axis write would disturb the other angles.
    static Vector3 Get(const Target& object) { return {object.LocalTilt(), object.LocalRotation()}; }
    // Tracks blend angles as plain numbers: from 350 to 10 the halfway point is 180, a long turn
    // backwards. An end of 370 passes through 360 and takes the short way.
    static void Set(Target& object, Vector3 angles) {
        object.SetLocalTilt(angles.XY());
        object.SetLocalRotation(angles.z);
    }
};

} // namespace Properties

using ObjectToggleTweenerTrack = TweenerTrack<Properties::Active>;
using ComponentToggleTweenerTrack = TweenerTrack<Properties::Enabled>;

using TransformLocalPositionTweenerTrack = TweenerTrack<Properties::LocalPosition>;
using TransformPositionTweenerTrack = TweenerTrack<Properties::Position>;
using TransformPositionXTweenerTrack = TweenerTrack<XOf<Properties::Position>>;
using TransformPositionYTweenerTrack = TweenerTrack<YOf<Properties::Position>>;
using TransformPositionZTweenerTrack = TweenerTrack<ZOf<Properties::Position>>;

using TransformRotationTweenerTrack = TweenerTrack<Properties::LocalEulerAngles>;
using TransformRotationXTweenerTrack = TweenerTrack<XOf<Properties::LocalEulerAngles>>;
using TransformRotationYTweenerTrack = TweenerTrack<YOf<Properties::LocalEulerAngles>>;
using TransformRotationZTweenerTrack = TweenerTrack<ZOf<Properties::LocalEulerAngles>>;

using TransformScaleTweenerTrack = TweenerTrack<Properties::LocalScale>;
using TransformScaleXTweenerTrack = TweenerTrack<XOf<Properties::LocalScale>>;
using TransformScaleYTweenerTrack = TweenerTrack<YOf<Properties::LocalScale>>;
using TransformScaleZTweenerTrack = TweenerTrack<ZOf<Properties::LocalScale>>;

// These fly one object to another.
using RectTransformPositionTweenerTrack = TargetTrack<Properties::Position>;
using RectTransformPositionXTweenerTrack = TargetTrack<XOf<Properties::Position>>;
using RectTransformPositionYTweenerTrack = TargetTrack<YOf<Properties::Position>>;
using RectTransformPositionZTweenerTrack = TargetTrack<ZOf<Properties::Position>>;

} // namespace Tweening
