/*
 * Gives points and directions the arithmetic of plain values, in the plane and with a depth. The
 * compound operators are built on the binary ones, and the lengths and distances on the squared
 * length. A `Vector2` turns into a `Vector3` of depth 0 by itself, so the two can be mixed in one
 * expression, while the way back has to be asked for with `XY`.
 */
#pragma once

#include <cmath>

/// A point or direction in the plane; y is up.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Needed because the constructor below would otherwise suppress the default one; the members
    // start at zero.
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Spares the square root, which is enough for comparing lengths or testing against a squared
    // radius.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Of length 1; zero for a vector too short to have a direction.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector2(); }

    // Compares the floats exactly, so results that differ by rounding are not equal.
    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    /// Axis by axis.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // The divisor must not be zero. `Normalized` tests the length before it divides for this
    // reason.
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    // The sum is complete before it is assigned, and `v` is a copy, so adding a vector to itself
    // works.
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

/// A point in the plane with a depth; the greater z is further from the viewer.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, which is what lets a `Vector2` stand wherever a `Vector3` is expected.
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    // The depth counts here; take `XY()` first for the length in the plane.
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Of length 1; zero for a vector too short to have a direction.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector3(); }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    /// Axis by axis.
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
};

// Zero for perpendicular vectors, negative when they point apart by more than a right angle. (1,
// 2) and (3, 4) give 3 + 8 = 11.
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) {
    // From (1, 0) to (0, 1) this is 1 * 1 - 0 * 0 = 1; swapping the two gives -1. Parallel vectors
    // give 0.
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

// Also chosen when only one argument is a `Vector2`, which then counts as lying at depth 0.
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
