// What the status line says of a measure between two nodes (Ctrl+click, then
// Ctrl+click again): the straight distance between them, and how much higher
// and how much farther across the second lies than the first.
#pragma once

#include <string>

namespace virelap {

struct MeasuredNode {
    double X = 0.0, Y = 0.0, Z = 0.0;  // metres in the scene
    double DLat = 0.0;                 // metres across, as its readout gives it
};

// While only the first node is chosen.
inline constexpr const char* kMeasureFirstNode = "Measure: Ctrl+click a second node";

// "Measure: 12.34 m apart · height +0.50 m · DLat -3.20 m".
std::string MeasureText(const MeasuredNode& from, const MeasuredNode& to);

}  // namespace virelap
