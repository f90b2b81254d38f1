#pragma once

#include <cmath>
#include <numbers>

inline constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

/// A point or a vector. The y axis points down, so a positive angle turns clockwise on screen.
struct Vec2 {
    double x = 0;
    double y = 0;

    static Vec2 polar(double length, double angle) {
        return {length * std::cos(angle), length * std::sin(angle)};
    }

    double length() const { return std::sqrt(x * x + y * y); }
    double angle() const { return std::atan2(y, x); }
    constexpr double dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr double cross(Vec2 v) const { return x * v.y - y * v.x; }

    /// Turned a quarter turn clockwise on screen.
    constexpr Vec2 perpendicular() const { return {-y, x}; }

    /// Of length 1; the zero vector stays as it is.
    Vec2 normalized() const {
        const double size = length();
        return size > 0 ? *this / size : *this;
    }

    Vec2 rotated(double angle) const {
        return *this * std::cos(angle) + perpendicular() * std::sin(angle);
    }

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(double k) { return *this = *this * k; }
    constexpr bool operator==(const Vec2&) const = default;
};
