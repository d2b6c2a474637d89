/*
 * Multiplies 4x4 matrices, builds rotations and inverts 3x3 matrices. Products and inverses are
 * worked out in locals and copied out last, so an output may share storage with an input. The
 * inverse is the transposed cofactor matrix over the determinant, and the determinant itself is
 * expanded from the cofactors of the first row.
 */
#include "core/matrix.h"

#include <cstring>
#include <utility>

#include "core/fast_math.h"

namespace {

template <int kColumns>
void Multiply(const float a[4][4], const float b[4][kColumns], float out[4][4]) {
    // The zeros start the sums, and with three columns they stay as the fourth column of the
    // product.
    float product[4][4] = {};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            for (int k = 0; k < 4; ++k) product[row][col] += a[row][k] * b[k][col];
        }
    }
    std::memcpy(out, product, sizeof product);
}

}  // namespace

void matrixMultyplied(const float a[4][4], const float b[4][4], float out[4][4]) { Multiply<4>(a, b, out); }

void matrixMultyplied(const float a[4][4], const float b[4][3], float out[4][4]) { Multiply<3>(a, b, out); }

void MatrixYRotation(float angle, float out[4][4]) {
    const float s = fast_sin(angle);
    const float c = fast_cos(angle);
    // Laid out for row vectors multiplied from the left: (1, 0, 0) becomes (c, 0, -s).
    const float rotation[4][4] = {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}};
    std::memcpy(out, rotation, sizeof rotation);
}

void MatrixZRotation(float angle, float out[4][4]) {
    const float s = fast_sin(angle);
    const float c = fast_cos(angle);
    const float rotation[4][4] = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    std::memcpy(out, rotation, sizeof rotation);
}

float determinantMatrix2x2(const float* m) { return m[0] * m[3] - m[1] * m[2]; }

float determinantMatrix3x3(const float* m) {
    float determinant = 0;
    for (int col = 0; col < 3; ++col) determinant += m[col] * AlgebrDopolnena3x3(m, 0, col);
    return determinant;
}

void Minor2x2From3x3(const float* m, float* out, int row, int col) {
    for (int i = 0; i < 9; ++i) {
        // Removing row 0 and column 1 leaves entries 3, 5, 6 and 8, in that order.
        if (i / 3 != row && i % 3 != col) *out++ = m[i];
    }
}

float AlgebrDopolnena3x3(const float* m, int row, int col) {
    float minor[4];
    Minor2x2From3x3(m, minor, row, col);
    const float determinant = determinantMatrix2x2(minor);
    // Signs alternate like a chessboard, so entry (0, 1) has its minor negated.
    return (row + col) % 2 == 0 ? determinant : -determinant;
}

void Transport3x3(float* m) {
    std::swap(m[1], m[3]);
    std::swap(m[2], m[6]);
    std::swap(m[5], m[7]);
}

void InverseMatrix3x3(float* m) {
    const float determinant = determinantMatrix3x3(m);
    float cofactors[9];
    // All nine cofactors are read from m before the last loop overwrites it.
    for (int i = 0; i < 9; ++i) cofactors[i] = AlgebrDopolnena3x3(m, i / 3, i % 3);
    Transport3x3(cofactors);
    for (int i = 0; i < 9; ++i) m[i] = cofactors[i] / determinant;
}

void InverseMatrix3x3(float out[3][3], const float in[3][3]) {
    float m[9];
    std::memcpy(m, in, sizeof m);
    Transport3x3(m);
    InverseMatrix3x3(m);
    std::memcpy(out, m, sizeof m);
}
