// RGBA colour as the scene keeps it: four 32-bit floats from 0 to 1.
#pragma once

namespace virelap {

struct Rgba {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace virelap
