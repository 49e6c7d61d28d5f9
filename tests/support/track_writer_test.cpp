// The track builder lays segments end to end, turns included.
#include "support/track_writer.h"

#include <gtest/gtest.h>

namespace virelap::writer {
namespace {

TEST(TrackBuilder, SegmentsFollowOneAnotherThroughTurns) {
    // A quarter circle of radius 100000 to the max side, from (0, 0) heading +X.
    const int32_t quarter = 157080;  // 100000 x pi / 2, rounded
    const TrkFile trk = TrackBuilder({-1000, 0, 1000})
                            .Straight(50000)
                            .Turn(quarter, 100000)
                            .Surface(-1500, 1500)
                            .Straight(10000)
                            .Build();
    ASSERT_EQ(trk.SegmentCount, 3);
    EXPECT_EQ(trk.TrackLength, 50000 + quarter + 10000);
    EXPECT_EQ(trk.Traces.size(), 9u);
    EXPECT_EQ(trk.SurfaceBytes, 32);

    const TSegmentHeader& turn = trk.SegmentHeaders[1];
    EXPECT_NE(turn.Kind, kKindStraight);
    EXPECT_EQ(turn.Start, 50000);
    EXPECT_EQ(turn.CenterX, 50000);
    EXPECT_EQ(turn.CenterY, 100000);
    // 90 degrees, within the 0.37 units by which the length misses a quarter circle.
    EXPECT_NEAR(turn.TurnAngle, 1 << 29, 2000);
    EXPECT_EQ(turn.FirstTrace, 3);
    EXPECT_EQ(turn.SurfaceCount, 1);
    // Radius of each trace: the centre line's less its DLat.
    EXPECT_EQ(trk.Traces[3].X, 101000);
    EXPECT_EQ(trk.Traces[5].X, 99000);

    const TSegmentHeader& after = trk.SegmentHeaders[2];
    EXPECT_EQ(after.Start, 50000 + quarter);
    EXPECT_EQ(after.Heading, 2 * turn.TurnAngle);  // heading +Y
    EXPECT_EQ(after.FirstTrace, 6);
    EXPECT_EQ(after.SurfaceCount, 0);
    // Trace 0 lies 1000 to the min side of the centre line, which now runs along +Y.
    EXPECT_NEAR(trk.Traces[6].X, 150000 + 1000, 2);
    EXPECT_NEAR(trk.Traces[6].Y, 100000, 2);
}

TEST(TrackWriter, DatDirectoryLayout) {
    const Bytes member = {1, 2, 3};
    DatArchive dat = PackDat({{"A.TRK", member}, {std::string("LONGER_THAN_13.TRK"), member}});
    const Bytes bytes = Serialize(dat);
    ASSERT_EQ(bytes.size(), size_t{kDatDirectoryBytes} + 6);
    EXPECT_EQ(bytes[0], 2);  // entry count, little-endian
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 18), std::string("A.TRK\0", 6));
    // The offset of entry 1, after its 10 + 13 bytes; the name is cut at 13.
    const size_t entry1 = 2 + 27;
    EXPECT_EQ(std::string(bytes.begin() + entry1 + 10, bytes.begin() + entry1 + 23),
              "LONGER_THAN_1");
    const uint32_t offset = bytes[entry1 + 23] | (bytes[entry1 + 24] << 8) |
                            (bytes[entry1 + 25] << 16) | (uint32_t{bytes[entry1 + 26]} << 24);
    EXPECT_EQ(offset, uint32_t{kDatDirectoryBytes} + 3);
    EXPECT_EQ(bytes[offset], 1);
}

TEST(TrackWriter, LapFileLayout) {
    LapFile lap = UniformLap(2, 1.0f);
    lap.RecordCount = 7;
    Bytes bytes = Serialize(lap);
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(bytes[2], 1);  // 65538 = 0x00010002
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[4], 7);
    EXPECT_EQ(bytes[8 + 20 + 8 + 3], 0x3F);  // 1.0f = 0x3F800000, record 1
    lap.ByteLength = 10;
    EXPECT_EQ(Serialize(lap).size(), 10u);
}

}  // namespace
}  // namespace virelap::writer
