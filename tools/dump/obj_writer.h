// The final lines of the scene as a Wavefront OBJ file, for Blender or MeshLab.
#pragma once

#include <ostream>

#include "viewer/scene.h"

namespace virelap::dump {

// One named object per line that has nodes, in the order CenterLine, the six
// lap lines (MinRace .. Pit), Trace0 .. Trace17: its vertices, then one
// polyline through them. Indices are 1-based and count across the file.
void WriteObj(std::ostream& out, const Scene& scene);

}  // namespace virelap::dump
