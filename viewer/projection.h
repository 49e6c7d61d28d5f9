// How a frame of the view is projected: the camera's orientation (looking from
// its position at its target, up +Z; a map view with +Y up when it looks
// straight down or up), its view matrix and the perspective of the view's size.
#pragma once

#include <array>
#include <optional>

#include "viewer/scene.h"
#include "viewer/vec3.h"

namespace virelap {

using Mat4 = std::array<float, 16>;  // column-major, as OpenGL takes it

struct ViewportSize {
    int Width = 800;
    int Height = 600;
};

// The camera's axes in scene coordinates: screen right, screen up, and Back
// pointing from the target toward the camera.
struct ViewBasis {
    Vec3 Right{1.0L, 0.0L, 0.0L};
    Vec3 Up{0.0L, 1.0L, 0.0L};
    Vec3 Back{0.0L, 0.0L, 1.0L};
};

// The orientation of a camera looking at its target, or nothing when the two
// coincide (or a position is not finite) and no direction of sight exists.
std::optional<ViewBasis> LookAtBasis(const Camera& camera);

// Remembers the last orientation, so that a camera standing on its target
// keeps looking the way it looked. Starts as the map view from above.
class ViewOrientation {
  public:
    const ViewBasis& Update(const Camera& camera);

  private:
    ViewBasis basis_;
};

// The near clipping plane of the view: how far it lies in front of the camera
// and how far the view reaches on it from the middle to the right and to the top.
struct NearPlane {
    long double Distance = 0.0L;
    long double HalfWidth = 0.0L;
    long double HalfHeight = 0.0L;
};
NearPlane NearPlaneOf(const Camera& camera, ViewportSize size);

Mat4 ViewMatrix(const Camera& camera, const ViewBasis& basis);
Mat4 ProjectionMatrix(const Camera& camera, ViewportSize size);

// A pixel of the view: x right, y down from the top-left corner.
struct PixelPoint {
    double x;
    double y;
};
// Projects many points, and turns pixels back into points, for one camera,
// orientation and view size.
class ViewProjector {
  public:
    ViewProjector(const Camera& camera, const ViewBasis& basis, ViewportSize size);
    // The pixel at which a scene point appears, or nothing when it lies
    // outside the view's depth range.
    std::optional<PixelPoint> Pixel(double x, double y, double z) const;
    // The scene point that shows at the pixel and lies the distance depth in
    // front of the camera, measured along the line of sight.
    Vec3 PointAt(PixelPoint pixel, long double depth) const;

  private:
    Vec3 eye_;
    ViewBasis basis_;
    NearPlane near_;
    long double far_;
    long double width_;
    long double height_;
};

}  // namespace virelap
