// The figure of the axes: three dotted lines through a centre along X, Y and
// Z, each reaching L either way; positive halves in full red, green and blue,
// negative halves at half intensity. The track group shows it at the origin,
// and node marks show it small on each node.
#pragma once

#include <vector>

namespace virelap::gl {

// One end of a dotted segment, with the whole segment: the dot pattern is
// counted from Start, in window pixels.
struct DottedVertex {
    float Start[3];
    float End[3];
    float Color[3];
    float AtEnd;  // 0 at Start, 1 at End
};

// Half-length of the figure that marks a node.
inline constexpr float kNodeMarkLength = 0.5f;

// Appends the figure's six segments (twelve vertices, drawn as GL_LINES).
// Each segment starts at the centre, so the dot pattern starts there too.
void AppendAxesFigure(std::vector<DottedVertex>& out, float x, float y, float z, float L);

}  // namespace virelap::gl
