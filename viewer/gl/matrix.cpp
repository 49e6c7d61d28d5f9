/*
 * Matrices are column-major, so the element at a row and column has index column * 4 + row.
 */
#include "viewer/gl/matrix.h"

namespace virelap::gl {

Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 product{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = a[row] * b[column * 4];
            for (int k = 1; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    }
    return product;
}

Mat4 Scaled(Mat4 m, float s) {
    // Indices 0 to 11 are the first three columns; the fourth, the translation, stays.
    for (int i = 0; i < 12; ++i) m[i] *= s;
    return m;
}

}  // namespace virelap::gl
