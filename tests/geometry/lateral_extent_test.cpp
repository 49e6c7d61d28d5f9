// The lateral extent of the lap paths converts only the DLats that can move
// it; it must come out exactly as converting every one in file order does,
// including the order the rule depends on (a new minimum moves Min one unit
// beyond it, so a later DLat one unit lower leaves it there).
#include "geometry/lateral_extent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap {
namespace {

// Every record of every file converted, in order.
LateralExtent EveryRecordConverted(const Track& track) {
    LateralExtent e;
    const int32_t records = std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords);
    for (const TLapFile& file : track.LapFiles) {
        for (int32_t n = 0; n < records; ++n) {
            const int32_t r = SceneToTrack(file.Records[static_cast<size_t>(n)].DLat);
            if (r < e.Min) e.Min = WrapSub(r, 1);
            if (r > e.Max) e.Max = WrapAdd(r, 1);
        }
    }
    return e;
}

TEST(LateralExtent, EqualsConvertingEveryRecordInOrder) {
    const float kTrackUnit = 1.0f / 19685.0f;
    struct Case {
        const char* name;
        std::vector<float> dlats;  // MinRace.LP's; the other files get them reversed
    };
    std::mt19937 random(20261230);
    std::uniform_real_distribution<float> wide(-60.0f, 60.0f);
    std::vector<float> seeded(4000);
    for (float& d : seeded) d = wide(random);
    // Neighbouring track units, so conversions meet at one unit apart.
    std::vector<float> units;
    for (int k = 0; k < 200; ++k) units.push_back(static_cast<float>(-k % 7) * kTrackUnit);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"seeded", seeded},
        {"one unit lower after a new minimum",
         {-5 * kTrackUnit, -6 * kTrackUnit, 5 * kTrackUnit, 6 * kTrackUnit, -7 * kTrackUnit}},
        {"track units side by side", units},
        {"beyond the range where conversions keep their order",
         {1.0f, 3.0e5f, -3.0e5f, 2.0e5f, 1.0e9f, -1.0e9f}},
        {"not a number and infinity",
         {nan, 2.0f, std::numeric_limits<float>::infinity(), -2.0f, nan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto track = std::make_unique<Track>();
        const auto count = static_cast<int32_t>(c.dlats.size());
        for (size_t f = 0; f < track->LapFiles.size(); ++f) {
            TLapFile& file = track->LapFiles[f];
            file.RecordCount = count;
            for (int32_t n = 0; n < count; ++n) {
                const auto k = static_cast<size_t>(f % 2 == 0 ? n : count - 1 - n);
                file.Records[static_cast<size_t>(n)].DLat = c.dlats[k];
            }
        }
        const LateralExtent expected = EveryRecordConverted(*track);
        const LateralExtent measured = MeasureLateralExtent(*track);
        EXPECT_EQ(measured.Min, expected.Min);
        EXPECT_EQ(measured.Max, expected.Max);
    }
}

}  // namespace
}  // namespace virelap
