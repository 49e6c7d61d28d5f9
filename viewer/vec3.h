// Vectors of the view's math: camera orbits and the projection, in extended
// precision.
#pragma once

#include <cmath>

#include "viewer/scene.h"

namespace virelap {

// Gives the view's math plain value vectors: ToVec3 widens the scene's coordinates to long double
// once, and the sums and products then stay there. Nothing here normalizes or rejects a zero
// vector, whose Length is 0, so a caller must check before dividing by it.
struct Vec3 {
    long double X = 0.0L;
    long double Y = 0.0L;
    long double Z = 0.0L;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline Vec3 operator*(long double s, const Vec3& a) {
    return {s * a.X, s * a.Y, s * a.Z};
}
inline long double Dot(const Vec3& a, const Vec3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline long double Length(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 ToVec3(const TCoordinates& c) {
    return {c.X, c.Y, c.Z};
}

}  // namespace virelap
