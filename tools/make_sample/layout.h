// A circuit described the way a designer sketches it: straights and arcs in
// metres and degrees, a cross-section, hills and how the lap paths are laid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace virelap::sample {

struct LayoutElement {
    enum class Kind { Straight, Arc };
    Kind kind = Kind::Straight;
    double Length = 0.0;  // straight: metres
    double Radius = 0.0;  // arc: centre-line radius, metres
    double Angle = 0.0;   // arc: degrees, positive to the left
};
LayoutElement Straight(double metres);
LayoutElement Arc(double radiusMetres, double degrees);

// One long wave of the elevation: Cycles whole waves per lap, so the hills
// meet themselves at the line.
struct ElevationWave {
    double Amplitude = 0.0;  // metres
    int Cycles = 1;
    double Phase = 0.0;  // radians
};

struct CircuitLayout {
    std::string Name;      // as given on the command line
    std::string FileStem;  // upper case: STEM.DAT or STEM.TRK
    bool Archive = false;  // a DAT archive holding STEM.TRK, or a bare TRK
    double StartX = 0.0;   // metres
    double StartY = 0.0;
    double StartHeading = 0.0;            // degrees
    std::vector<LayoutElement> Elements;  // element 0 is the main straight
    std::vector<double> TraceDLats;       // metres, min side first
    double HalfWidth = 0.0;               // the tarmac's edges, metres either side
    std::vector<ElevationWave> Hills;
    double BankPerCurvature = 0.0;    // metres: cross slope = this / radius
    double PitSide = -1.0;            // -1: the pit lane lies on the min side; +1: max side
    int32_t RecordCount = 0;          // lap-path records
    double MaxStraightPiece = 100.0;  // metres per segment
    double MaxArcPiece = 10.0;        // degrees per segment
};

}  // namespace virelap::sample
