/*
 * Compares a parsed report field by field with fixed start-up values, handing target and camera to
 * ExpectPoint. Sizes are asserted before items are indexed. A failed ASSERT leaves only the helper
 * it stands in, so the caller carries on, whereas a missing key throws std::out_of_range.
 */
#include "tools/report_expectations.h"

#include <gtest/gtest.h>

namespace virelap::testing {

void ExpectPoint(const JsonValue& point, float x, float y, float z) {
    ASSERT_EQ(point.size(), 3u);
    // Narrowing comes first because a decimal such as 0.1 read as a double differs from the float
    // 0.1f.
    EXPECT_EQ(static_cast<float>(point[0].number), x);
    EXPECT_EQ(static_cast<float>(point[1].number), y);
    EXPECT_EQ(static_cast<float>(point[2].number), z);
}

void ExpectStartUpReport(const JsonValue& report) {
    ASSERT_EQ(report["log"].size(), 1u);
    EXPECT_EQ(report["log"][0].text, "");
    EXPECT_EQ(report["traceCount"].number, 0.0);
    EXPECT_EQ(report["traceDLat"].size(), 0u);
    EXPECT_EQ(report["followIndex"].number, 0.0);
    EXPECT_EQ(report["followLast"].number, 0.0);
    EXPECT_EQ(report["progress"]["max"].number, 100.0);
    EXPECT_EQ(report["progress"]["position"].number, 0.0);
    ExpectPoint(report["target"], 0.0f, 0.0f, 0.0f);
    ExpectPoint(report["camera"], 0.0f, 0.0f, 1000.0f);
    // A null also has size 0, so only the type shows that an empty array was written.
    EXPECT_EQ(report["centerLine"].type, JsonValue::Type::Array);
    EXPECT_EQ(report["centerLine"].size(), 0u);
    ASSERT_EQ(report["lapLines"].size(), 6u);
    ASSERT_EQ(report["traceLines"].size(), 18u);
    for (const JsonValue& line : report["lapLines"].items) EXPECT_EQ(line.size(), 0u);
    for (const JsonValue& line : report["traceLines"].items) EXPECT_EQ(line.size(), 0u);
}

}  // namespace virelap::testing
