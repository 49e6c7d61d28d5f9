// The figure of the axes: three dotted lines through a centre along X, Y and
// Z, each reaching L either way; positive halves in full red, green and blue,
// negative halves at half intensity. The track group shows it at the origin,
// and node marks show it small on each node.
#pragma once

#include <vector>

namespace virelap::gl {

struct ColoredVertex {
    float X, Y, Z;
    float R, G, B;
};

// Appends the figure's six segments (twelve vertices, drawn as GL_LINES).
// Each segment starts at the centre, so the dot pattern starts there too.
void AppendAxesFigure(std::vector<ColoredVertex>& out, float x, float y, float z, float L);

// The dot pattern: 2 pixels drawn, 2 skipped.
inline constexpr unsigned short kAxesStipple = 0x3333;

}  // namespace virelap::gl
