#include "viewer/scale_bar.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace virelap {

namespace {

// The shortest text that reads back as the value: "0.5", "20".
std::string LabelOf(double metres) {
    if (metres >= 1000.0) return ShortestText(metres / 1000.0) + " km";
    return ShortestText(metres) + " m";
}

}  // namespace

std::optional<ScaleBar> ScaleBarOf(const Camera& camera, const ViewBasis& basis,
                                   ViewportSize size) {
    if (camera.TargetObject == nullptr) return std::nullopt;
    const Vec3 sight = ToVec3(camera.TargetObject->Position) - ToVec3(camera.Position);
    const long double depth = -Dot(sight, basis.Back);
    const NearPlane near = NearPlaneOf(camera, size);
    const long double width = std::max(size.Width, 1);
    const auto metresPerPixel =
        static_cast<double>(2.0L * near.HalfWidth * depth / near.Distance / width);
    if (!(metresPerPixel > 0.0) || !std::isfinite(metresPerPixel)) return std::nullopt;
    // The longest round length within the longest bar: the steps 1, 2, 5, 10
    // grow at most 2.5 times, so it is never shorter than the shortest bar.
    const double longest = kScaleBarLongest * metresPerPixel;
    const int exponent = static_cast<int>(std::floor(std::log10(longest)));
    double metres = 0.0;
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        // A power of ten from its exponent, so 0.1 and 0.01 come out as near as a double gets.
        const double candidate =
            exponent >= 0 ? step * std::pow(10.0, exponent) : step / std::pow(10.0, -exponent);
        if (candidate <= longest * (1.0 + 1e-12)) metres = candidate;
    }
    if (!(metres > 0.0) || !std::isfinite(metres)) return std::nullopt;
    return ScaleBar{metres, metres / metresPerPixel, LabelOf(metres)};
}

}  // namespace virelap
