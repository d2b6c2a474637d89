// Row-major matrix helpers for the camera and for orienting effects.
#pragma once

// out = a x b. `out` may be one of the inputs.
void matrixMultyplied(const float a[4][4], const float b[4][4], float out[4][4]);
// The same with a fourth column of zeros in b, and so in out.
void matrixMultyplied(const float a[4][4], const float b[4][3], float out[4][4]);

// Rotations by the table sine and cosine.
void MatrixYRotation(float angle, float out[4][4]);
void MatrixZRotation(float angle, float out[4][4]);

float determinantMatrix2x2(const float* m);
float determinantMatrix3x3(const float* m);
// What is left of m without one row and one column.
void Minor2x2From3x3(const float* m, float* out, int row, int col);
// The cofactor of an entry.
float AlgebrDopolnena3x3(const float* m, int row, int col);
// Transposes in place.
void Transport3x3(float* m);

// Inverts in place. A singular matrix gives values that are not finite.
void InverseMatrix3x3(float* m);
// The inverse of the *transpose* of `in`.
void InverseMatrix3x3(float out[3][3], const float in[3][3]);
