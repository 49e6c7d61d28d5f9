// Products of the view's matrices, formed as the fixed pipeline formed them
// (float, summed in the same order), so that vertices land on the same pixels.
#pragma once

#include "viewer/projection.h"

namespace virelap::gl {

// a x b, both column-major.
Mat4 Multiply(const Mat4& a, const Mat4& b);
// m scaled by s along every axis, as glScalef scales the model-view matrix.
Mat4 Scaled(Mat4 m, float s);

}  // namespace virelap::gl
