// The changes between two versions in words, one row per run or per changed
// segment, in the order every shell lists them: what one version holds
// beyond the other, the runs of moved segments and boundary traces, the runs
// of moved records (the lap lines, then the centre line), the changed fields
// of each segment, and those of the track header. The window's status line
// and its Changes dock, and virelap-dump --diff, all show these texts.
//
//   Race.LP records 500–599 moved, at most 1.00 m at record 550
//   Segments 2–74 moved, at most 1.00 m at segment 2, trace 0
//   Segment 1, straight: Length 80.0000 m → 81.0000 m
//   MinRace.LP record 2000 added
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "geometry/version_changes.h"

namespace virelap {

// Where a row lies, for a view that frames it.
struct ChangePlace {
    enum class Kind {
        Nothing,   // nothing of either version to show (segments removed)
        Track,     // the whole track: a change of the track header or of its traces
        Records,   // records First to Last of line Line of the Lap Lines List
        Segments,  // segments First to Last
    };
    Kind What = Kind::Nothing;
    int32_t Line = 0;
    int32_t First = 0;
    int32_t Last = 0;
    // The records lie on the previous version's lines only: they were removed.
    bool Previous = false;

    friend bool operator==(const ChangePlace&, const ChangePlace&) = default;
};

struct ChangeRow {
    std::string Where;   // "Race.LP records 500–599", "Segment 1, straight"
    std::string Change;  // "moved, at most 1.00 m", "Length 80.0000 m → 81.0000 m"
    std::string At;      // where the largest move lies: "record 550"; may be empty
    std::string Text;    // the row in one line, as above
    std::string Brief;   // the same without At: "Race.LP records 500–599 moved, at most 1.00 m"
    ChangePlace Place;
};

// The rows in order; only the first `most`, where fewer are wanted.
std::vector<ChangeRow> ChangeRows(const VersionChanges& changes,
                                  size_t most = std::numeric_limits<size_t>::max());
// How many rows ChangeRows gives, none of them put into words.
size_t ChangeRowCount(const VersionChanges& changes);

// "records 500–599", "record 500"; "segments 1–74", "segment 1".
std::string RangeText(const char* one, const char* many, int32_t first, int32_t last);

}  // namespace virelap
