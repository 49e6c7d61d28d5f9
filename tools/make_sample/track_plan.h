// A circuit in the track file's own integers, piece by piece, with what the
// heights, surfaces and lap paths are made from. Every length is in track
// units (19685 to the metre) unless its name says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/units.h"
#include "tools/make_sample/layout.h"

namespace virelap::sample {

int32_t MetresToTrack(long double metres);

// One segment of the track.
struct Piece {
    bool Straight = true;
    int32_t Length = 0;        // along the centre line
    int32_t CenterRadius = 0;  // turns: positive when the centre lies on the max side (left)
    int32_t TurnAngle = 0;     // turns: 2^31 = 360 degrees, positive to the left
};

// Where the centre line is and which way it points. The heading is counted in
// heading units (2^31 = 180 degrees) without wrapping, so a lap adds 2^32.
struct Pose {
    long double X = 0.0L;
    long double Y = 0.0L;
    int64_t Heading = 0;
};

struct TrackPlan {
    std::string FileStem;
    bool Archive = false;
    Pose Start;
    std::vector<Piece> Pieces;
    std::vector<int32_t> TraceDLats;   // min side first
    int32_t HalfWidth = 0;             // the tarmac's edges either side of the centre line
    std::vector<ElevationWave> Hills;  // metres
    long double BankPerCurvature = 0.0L;
    int32_t RecordCount = 0;
    // The pit lane leaves the track over this stretch and runs at PitDLat.
    int32_t PitFrom = 0;
    int32_t PitTo = 0;
    int32_t PitDLat = 0;
    // How far beyond the outermost traces the min and max race lines run off
    // once a lap.
    int32_t RunOff = 0;
};

}  // namespace virelap::sample
