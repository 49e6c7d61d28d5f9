// A table that is zero until written, copied whole, and indexed as an array.
#include "model/zeroed_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "model/track_tables.h"

namespace virelap {
namespace {

TEST(ZeroedTableTest, IsZeroUntilWrittenAndCopiesWhole) {
    ZeroedTable<TSegmentRecord, kMaxSegments> table;
    static_assert(ZeroedTable<TSegmentRecord, kMaxSegments>::size() == kMaxSegments);
    // Zero as a value-initialised record is.
    const TSegmentRecord zero{};
    EXPECT_TRUE(std::ranges::all_of(table, [&zero](const TSegmentRecord& record) {
        return std::memcmp(&record, &zero, sizeof zero) == 0;
    }));
    table[3].Header.Length = 250;
    table[kMaxSegments - 1].Traces[2].C0 = -7;

    ZeroedTable<TSegmentRecord, kMaxSegments> copy = table;
    EXPECT_NE(copy.data(), table.data());
    EXPECT_EQ(copy[3].Header.Length, 250);
    EXPECT_EQ(copy[kMaxSegments - 1].Traces[2].C0, -7);
    table[3].Header.Length = 1;
    EXPECT_EQ(copy[3].Header.Length, 250);  // its own elements

    copy = table;
    EXPECT_EQ(copy[3].Header.Length, 1);
    // A range of its elements, as the readers and the build take it.
    EXPECT_EQ(std::span(copy).first(4).back().Header.Length, 1);
    EXPECT_EQ(std::span(copy).size(), static_cast<size_t>(kMaxSegments));
}

}  // namespace
}  // namespace virelap
