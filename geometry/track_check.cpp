/*
 * Takes the joins from MeasureJoins one at a time: each is judged and counted, offered to the
 * running worst figures, and only then moved into the result.
 */
#include "geometry/track_check.h"

#include <cmath>

namespace virelap {

namespace {

// Keeps the figure of the largest size; the first of equals stays.
void Consider(std::optional<WorstFigure>& worst, double value, const JoinFigures& join,
              size_t trace = 0) {
    // Sizes are compared but the signed value is kept: after -3, a 3 changes nothing and a -4
    // replaces it.
    if (worst && std::abs(value) <= std::abs(worst->Value)) return;
    worst = WorstFigure{value, join.From, join.To, trace};
}

}  // namespace

const char* SegmentKindName(int32_t kind) {
    return kind == kKindStraight ? "straight" : "turn";
}

TrackCheck CheckJoins(const TTrkHeader& header, std::span<const TSegmentRecord> segments,
                      const JoinTolerances& tolerances) {
    TrackCheck check;
    for (JoinFigures& join : MeasureJoins(header, segments)) {
        join.Open = ExceedsTolerances(join, tolerances);
        if (join.Open) ++check.OpenCount;
        Consider(check.Worst.Gap, join.Gap, join);
        Consider(check.Worst.Heading, join.Heading, join);
        // A join without traces has no farthest or steepest one to index, and leaves both trace
        // figures as they stand.
        if (!join.Traces.empty()) {
            const size_t far = join.FarthestTrace();
            const size_t steep = join.SteepestTrace();
            Consider(check.Worst.TraceDistance, join.Traces[far].Distance, join, far);
            Consider(check.Worst.HeightStep, join.Traces[steep].HeightStep, join, steep);
        }
        // The join is given away here, so this stays last in the loop.
        check.Joins.push_back(std::move(join));
    }
    return check;
}

}  // namespace virelap
