/*
 * Writes reports from hand-made open records, log lines and a State, and reads them back through a
 * strict JSON parser, so the checks are on values and not on the layout of the text. The tests
 * start from MakeState, change the fields they are about and pass the state to Report. What they
 * hold the report to is that it gives the state as it stands, odd values included, without reading
 * past a table.
 */
#include "tools/dump/json_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/report_expectations.h"
#include "tools/strict_json.h"

namespace virelap::dump {
namespace {

using testing::ExpectPoint;
using testing::ExpectStartUpReport;
using testing::JsonValue;
using testing::ParseStrictJson;

JsonValue Report(const std::vector<OpenRecord>& opens, const std::vector<std::string>& log,
                 const State& state) {
    std::ostringstream out;
    WriteJsonReport(out, opens, log, state);
    return ParseStrictJson(out.str());
}

TEST(JsonReportTest, AFreshStateReportsTheStartUpValues) {
    const auto state = MakeState();
    const JsonValue report = Report({}, {""}, *state);

    // The twelve top-level keys are opens, log, traceCount, traceDLat, followIndex, followLast,
    // progress, target, camera, centerLine, lapLines and traceLines. A key added or dropped fails
    // here.
    EXPECT_EQ(report.size(), 12u);
    EXPECT_EQ(report["opens"].size(), 0u);
    ExpectStartUpReport(report);
}

TEST(JsonReportTest, ReleasedLinesHaveNoNodes) {
    auto state = MakeState();
    state->scene.CenterLine()->AddNode(1.0f, 2.0f, 3.0f);
    ReleaseLinePools(state->scene);
    const JsonValue report = Report({}, {""}, *state);
    // The centre line keeps its node through the release. The six lap lines and eighteen trace
    // lines are still listed, each as an empty array, so the position of a line in the report goes
    // on being its index.
    EXPECT_EQ(report["centerLine"].size(), 1u);
    ASSERT_EQ(report["lapLines"].size(), 6u);
    ASSERT_EQ(report["traceLines"].size(), 18u);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(report["lapLines"][k].size(), 0u);
    for (size_t j = 0; j < 18; ++j) EXPECT_EQ(report["traceLines"][j].size(), 0u);
}

TEST(JsonReportTest, ReportsOpensLogAndTheStateAsHeld) {
    auto state = MakeState();
    TTrkHeader& header = state->track->Tables.TrkHeader;
    header.TraceCount = 3;
    header.TraceDLat = {-40000, 0, 2147483647, 99};  // slot 3 lies beyond TraceCount
    state->FollowIndex = 7;
    state->FollowLast = 41;
    state->progress = {5, 6};  // one above Max, as a build leaves it
    state->scene.target.Position = {1.5f, -2.25f, 0.1f};
    state->scene.camera.Position = {1.5f, -2.25f, 1000.1f};
    state->scene.CenterLine()->AddNode(1.0f, 2.0f, 3.0f);
    // Values that a short print would spoil: with six decimals 1e-7 comes out as 0, and with six
    // significant digits 123456.789 comes out as 123457.
    state->scene.CenterLine()->AddNode(-0.0f, 1e-7f, 123456.789f);
    // The last lap line and the last trace line, so that a loop ending one too early shows. Their
    // neighbours 4 and 16 stay empty to catch a shifted index.
    state->scene.LapLine(5)->AddNode(9.0f, 8.0f, 7.0f);
    state->scene.TraceLine(17)->AddNode(0.5f, 0.25f, 0.125f);

    const std::vector<OpenRecord> opens = {
        {"tracks/a b.dat",
         false,
         1,
         {{UserMessage::Kind::Error, "Not a valid track DAT file.", std::nullopt, true,
           std::nullopt}}},
        {"caf\xe9/T.TRK", true, 0, {}},
        {"x.trk",
         false,
         0,
         {{UserMessage::Kind::Io, "File not found", "x/Pass2.LP", false, std::nullopt}}},
        {"x",
         false,
         0,
         {{UserMessage::Kind::Io, "I/O error 21", "x", false, "x is a folder, not a track file."}}},
    };
    const JsonValue report = Report(opens, {"", "TRK Loaded...", "tab\there"}, *state);

    const JsonValue& o = report["opens"];
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0]["path"].text, "tracks/a b.dat");
    EXPECT_FALSE(o[0]["completed"].boolean);
    EXPECT_EQ(o[0]["beeps"].number, 1.0);
    ASSERT_EQ(o[0]["dialogs"].size(), 1u);
    EXPECT_EQ(o[0]["dialogs"][0]["kind"].text, "error");
    EXPECT_EQ(o[0]["dialogs"][0]["text"].text, "Not a valid track DAT file.");
    EXPECT_EQ(o[0]["dialogs"][0].members.count("file"), 0u);  // its text names the file
    EXPECT_EQ(o[1]["path"].text, "caf\xc3\xa9/T.TRK");        // the byte é of Latin-1, as U+00E9
    // The type is checked besides the value, so that a 1 or a quoted "true" does not pass for the
    // boolean.
    EXPECT_EQ(o[1]["completed"].type, JsonValue::Type::Bool);
    EXPECT_TRUE(o[1]["completed"].boolean);
    EXPECT_EQ(o[1]["dialogs"].size(), 0u);
    EXPECT_EQ(o[2]["dialogs"][0]["kind"].text, "io");
    EXPECT_EQ(o[2]["dialogs"][0]["text"].text, "File not found");
    EXPECT_EQ(o[2]["dialogs"][0]["file"].text, "x/Pass2.LP");
    // An optional without a value leaves its key out; it is not written as null.
    EXPECT_EQ(o[2]["dialogs"][0].members.count("detail"), 0u);
    EXPECT_EQ(o[3]["dialogs"][0]["detail"].text, "x is a folder, not a track file.");

    ASSERT_EQ(report["log"].size(), 3u);
    EXPECT_EQ(report["log"][1].text, "TRK Loaded...");
    EXPECT_EQ(report["log"][2].text, "tab\there");

    EXPECT_EQ(report["traceCount"].number, 3.0);
    ASSERT_EQ(report["traceDLat"].size(), 3u);
    EXPECT_EQ(report["traceDLat"][0].number, -40000.0);
    // A double holds every 32-bit integer exactly, so this compare is exact. Had the value gone
    // through a float, it would read 2147483648.
    EXPECT_EQ(report["traceDLat"][2].number, 2147483647.0);
    EXPECT_EQ(report["followIndex"].number, 7.0);
    EXPECT_EQ(report["followLast"].number, 41.0);
    EXPECT_EQ(report["progress"]["max"].number, 5.0);
    // Position 6 above max 5 is written as it is, not clamped.
    EXPECT_EQ(report["progress"]["position"].number, 6.0);
    ExpectPoint(report["target"], 1.5f, -2.25f, 0.1f);
    ExpectPoint(report["camera"], 1.5f, -2.25f, 1000.1f);

    ASSERT_EQ(report["centerLine"].size(), 2u);
    ExpectPoint(report["centerLine"][0], 1.0f, 2.0f, 3.0f);
    ExpectPoint(report["centerLine"][1], -0.0f, 1e-7f, 123456.789f);
    EXPECT_EQ(report["lapLines"][4].size(), 0u);
    ASSERT_EQ(report["lapLines"][5].size(), 1u);
    ExpectPoint(report["lapLines"][5][0], 9.0f, 8.0f, 7.0f);
    EXPECT_EQ(report["traceLines"][16].size(), 0u);
    ASSERT_EQ(report["traceLines"][17].size(), 1u);
    ExpectPoint(report["traceLines"][17][0], 0.5f, 0.25f, 0.125f);
}

TEST(JsonReportTest, ATraceCountOutsideTheTablesListsNoTraceDLat) {
    // -1 and 19 lie just outside the range 0 to 18 that the table can serve. The count itself is
    // still reported unchanged, but no entries are listed, since listing that many would read
    // outside the array.
    for (int32_t count : {-1, 19, 2147483647}) {
        auto state = MakeState();
        state->track->Tables.TrkHeader.TraceCount = count;
        const JsonValue report = Report({}, {""}, *state);
        EXPECT_EQ(report["traceCount"].number, static_cast<double>(count));
        EXPECT_EQ(report["traceDLat"].size(), 0u) << count;
    }
    auto state = MakeState();
    // The largest count that is still listed in full, which guards the bound against being one too
    // strict.
    state->track->Tables.TrkHeader.TraceCount = 18;
    EXPECT_EQ(Report({}, {""}, *state)["traceDLat"].size(), 18u);
}

}  // namespace
}  // namespace virelap::dump
