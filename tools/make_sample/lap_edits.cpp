/*
 * Changes the race line of a built track in place. EditLaps finds the straight, turns its middle
 * into a record index and then either moves that record sideways or overwrites the run that starts
 * there.
 */
#include "tools/make_sample/lap_edits.h"

#include <algorithm>
#include <stdexcept>

#include "model/units.h"

namespace virelap::sample {

namespace {

constexpr size_t kRace = 2;
constexpr float kKinkMetres = 5.0f;
constexpr float kOffRoadMetres = 3.0f;
constexpr int32_t kOffRoadRecords = 40;

// The longest straight but the first, which holds the pits.
size_t EditedStraight(const writer::TrkFile& trk) {
    // 0 stands for none found, which works because the loop starts at segment 1.
    size_t best = 0;
    for (size_t s = 1; s < trk.SegmentHeaders.size(); ++s) {
        const TSegmentHeader& h = trk.SegmentHeaders[s];
        if (h.Kind != kKindStraight) continue;
        if (best == 0 || h.Length > trk.SegmentHeaders[best].Length) best = s;
    }
    if (best == 0) throw std::runtime_error("the circuit has no straight to edit");
    return best;
}

// The largest DLatEnd of the segment's surfaces, in metres.
float RoadEdge(const writer::TrkFile& trk, const TSegmentHeader& h) {
    int32_t edge = 0;
    for (int32_t k = 0; k < h.SurfaceCount; ++k)
        edge = std::max(edge, trk.Surfaces[static_cast<size_t>(h.FirstSurface + k)].DLatEnd);
    return static_cast<float>(edge / kTrackUnitsPerMetre<float>);
}

}  // namespace

void EditLaps(BuiltTrack& built, int32_t recordCount, LapEdit edit) {
    if (edit == LapEdit::None) return;
    const TSegmentHeader& h = built.Trk.SegmentHeaders[EditedStraight(built.Trk)];
    // Track distance between records, so a distance divided by it is a record index: with a step
    // of 100, a straight of 4000 from 10000 has its middle at record 120.
    const int32_t step = built.Trk.TrackLength / recordCount;
    // The records from the straight's middle on.
    const int32_t middle = (h.Start + h.Length / 2) / step;
    std::vector<float>& race = built.Laps[kRace].DLat;
    if (edit == LapEdit::Kink) {
        race[static_cast<size_t>(middle)] += kKinkMetres;
        return;
    }
    // The run starts halfway, so the straight must hold twice its records for it to end before the
    // next segment.
    if (h.Length / step < 2 * kOffRoadRecords)
        throw std::runtime_error("the straight is too short");
    const float beyond = RoadEdge(built.Trk, h) + kOffRoadMetres;
    for (int32_t k = middle; k < middle + kOffRoadRecords; ++k)
        race[static_cast<size_t>(k)] = beyond;
}

}  // namespace virelap::sample
