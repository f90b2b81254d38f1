#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Vec2.h"

/// An affine transform of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double angle) {
        const double cos = std::cos(angle), sin = std::sin(angle);
        return {cos, sin, -sin, cos, 0, 0};
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounds of the transformed rectangle.
    Rect apply(const Rect& r) const {
        const Vec2 middle = apply(r.center());
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    double determinant() const { return a * d - b * c; }

    /// A transform that flattens the plane has no inverse, and gives the identity.
    Matrix inverted() const {
        const double det = determinant();
        if (det == 0) return {};
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The transform that applies `m` first and then this one.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
};
