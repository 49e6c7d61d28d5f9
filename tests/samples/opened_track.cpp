/*
 * Opens a track into a fresh State while recording what the open reports, and checks the tables
 * and points that the open leaves there. The checks read the state's track without testing it for
 * null, so a caller must first make sure that the open completed. One check measures the joins
 * between segments, the other compares the centre and lap points with the outermost traces.
 */
#include "opened_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "tests/support/expected_log.h"
#include "tools/make_sample/join_check.h"

namespace virelap::sample_tests {

std::filesystem::path SamplesDir() {
    return VIRELAP_SAMPLES_DIR;
}

// The call inside is not recursive: its State argument selects the viewer's own open command. The
// record in told passes the result on, and its Outcome is kept beside the state it describes.
std::unique_ptr<OpenedTrack> OpenTrack(const std::filesystem::path& path) {
    auto opened = std::make_unique<OpenedTrack>();
    opened->outcome = opened->told.Add(OpenTrack(*opened->state, path.string())).Outcome;
    return opened;
}

std::vector<std::string> LogWithBothBoundaryTraces(int32_t records) {
    return testing::CompletedOpenLog(records, records - 1, true, true);
}

void ExpectJoinsClose(const State& state) {
    const TTrkHeader& header = state.track->Tables.TrkHeader;
    // Only the first SegmentCount entries of the table belong to the track, so the view is cut
    // there before the joins are measured.
    const auto segments =
        std::span(state.track->Tables.Segments).first(static_cast<size_t>(header.SegmentCount));
    const sample::JoinGaps worst = sample::WorstJoins(segments, header.TraceCount);
    EXPECT_LE(worst.Distance, sample::kJoinDistanceLimit);
    EXPECT_LE(worst.Heading, sample::kJoinHeadingLimit);
    EXPECT_EQ(worst.Height, 0);
}

void ExpectLinePointsWithinTraces(const State& state) {
    const int32_t traces = state.track->Tables.TrkHeader.TraceCount;
    const int32_t records = state.track->LapFiles[0].RecordCount;
    // Step k lies at distance k * step in whole track units, which lets the loop find step rows by
    // remainder.
    const int32_t step = state.track->Tables.TrkHeader.TrackLength / records;
    const auto& outer0 = state.Points.TracePoints[0];
    const auto& outer1 = state.Points.TracePoints[static_cast<size_t>(traces) - 1];
    const size_t rows = state.scene.TraceLine(0)->Nodes().size();
    int32_t stepsSeen = 0;
    for (size_t row = 0; row < rows; ++row) {
        // A row on a step point is that step's row; segment ends between
        // step points have rows of their own.
        if (outer0[row].Dist % step != 0) continue;
        const int32_t k = outer0[row].Dist / step;
        // A row at the very end of the lap gives k equal to records. Line points are checked for 0
        // to records - 1 only.
        if (k >= records) continue;
        ++stepsSeen;
        const long double ax = outer0[row].X, ay = outer0[row].Y;
        const long double bx = outer1[row].X - ax, by = outer1[row].Y - ay;
        const long double across = std::hypot(bx, by);
        for (const PointLine& line : state.Points.LinePoints) {
            const TLinePoint& p = line[static_cast<size_t>(k)];
            const long double px = p.X - ax, py = p.Y - ay;
            // t is how far along the line between the outer traces the point lies, and off is its
            // distance from that line. With the traces 10 apart along X and a point at (4, 0.005)
            // from the first, t is 0.4 and off is 0.005.
            const long double t = (px * bx + py * by) / (across * across);
            const long double off = std::abs(px * by - py * bx) / across;
            ASSERT_GT(t, 0.0L) << "step " << k;
            ASSERT_LT(t, 1.0L) << "step " << k;
            ASSERT_LT(off, 0.01L) << "step " << k;  // scene units
        }
    }
    // Without this count the test could pass after skipping rows that it should have checked.
    EXPECT_EQ(stepsSeen, records);
}

}  // namespace virelap::sample_tests
