#pragma once
// Small value types shared by every layer: vectors, colours, rectangles and a 3D affine matrix.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel by channel product, as a tint darkens and fades what it covers.
    Color Tinted(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

// Axis-aligned rectangle: x, y of the lower-left corner, then size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(Rect, Rect) = default;
};

float LerpFloat(float a, float b, float t);
float Clamp01(float t);

// Row-major 3x4 affine matrix: rotation/scale in the 3x3 part, translation in the last column.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    // Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
    static Affine Compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
    Affine operator*(const Affine& o) const;
    Vec3 Apply(Vec3 p) const;
    Vec3 ApplyVector(Vec3 v) const;
    Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    Affine Inverse() const;
};

}  // namespace engine
