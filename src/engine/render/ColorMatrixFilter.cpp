/*
 * Builds saturation matrices and joins two colour filters into one.
 */
#include "engine/render/ColorMatrixFilter.h"

ColorMatrixFilter ColorMatrixFilter::saturation(float change) {
    constexpr std::array LUMA{0.299f, 0.587f, 0.114f};
    ColorMatrixFilter filter;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The weights add up to 1, so each row does too and greys stay as they are. At -1
            // every row is just the weights.
            filter.rows[row][column] = -change * LUMA[column] + (row == column ? 1 + change : 0);
        }
    }
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::operator*(const ColorMatrixFilter& inner) const {
    ColorMatrixFilter product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // An implied last row of (0, 0, 0, 1) lets this filter's own offset through in column
            // 3 alone.
            float sum = column == 3 ? rows[row][3] : 0;
            for (int k = 0; k < 3; ++k) sum += rows[row][k] * inner.rows[k][column];
            product.rows[row][column] = sum;
        }
    }
    return product;
}
