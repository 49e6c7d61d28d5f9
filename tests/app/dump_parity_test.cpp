// The window and virelap-dump --json open the same tracks one after the other
// and must end with the same log, lines, camera, target, follow range and
// progress: the tool is only worth trusting if it shows what the window shows.
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "tests/app/form_fixture.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

using DumpParityTest = FormFixture;

// The report prints floats with nine significant digits, which names one
// float; the nearest double to that text rounds back to the same float.
float AsFloat(const JsonValue& number) {
    return static_cast<float>(number.number);
}

std::string Describe(float x, float y, float z) {
    std::ostringstream text;
    text << std::setprecision(9) << "(" << x << ", " << y << ", " << z << ")";
    return text.str();
}

// Empty when the window's point is exactly the report's [x, y, z].
std::string Difference(float x, float y, float z, const JsonValue& point) {
    if (point.size() == 3 && AsFloat(point[0]) == x && AsFloat(point[1]) == y &&
        AsFloat(point[2]) == z) {
        return "";
    }
    const std::string reported =
        point.size() == 3 ? Describe(AsFloat(point[0]), AsFloat(point[1]), AsFloat(point[2]))
                          : "an array of " + std::to_string(point.size());
    return "window " + Describe(x, y, z) + ", dump " + reported;
}

void ExpectSamePosition(const std::string& name, const TCoordinates& p, const JsonValue& point) {
    const std::string difference = Difference(p.X, p.Y, p.Z, point);
    EXPECT_TRUE(difference.empty()) << name << ": " << difference;
}

// One message per line: the first node that differs and how many do.
void ExpectSameLine(const std::string& name, const Line& line, const JsonValue& nodes) {
    const std::vector<TLineNode>& window = line.Nodes();
    ASSERT_EQ(window.size(), nodes.size()) << name << ": node count, window vs dump";
    size_t differing = 0;
    std::string first;
    for (size_t i = 0; i < window.size(); ++i) {
        const std::string difference = Difference(window[i].X, window[i].Y, window[i].Z, nodes[i]);
        if (difference.empty()) continue;
        if (differing++ == 0) first = "node " + std::to_string(i) + ": " + difference;
    }
    EXPECT_EQ(differing, 0u) << name << ", first at " << first;
}

void ExpectSameLog(const std::vector<std::string>& window, const JsonValue& log) {
    std::vector<std::string> dumped;
    for (const JsonValue& line : log.items) dumped.push_back(line.text);
    const auto [w, d] = std::mismatch(window.begin(), window.end(), dumped.begin(), dumped.end());
    if (w == window.end() && d == dumped.end()) return;
    ADD_FAILURE() << "log line " << (w - window.begin()) << " differs: window \""
                  << (w == window.end() ? "<end>" : *w) << "\", dump \""
                  << (d == dumped.end() ? "<end>" : *d) << "\" (window " << window.size()
                  << " lines, dump " << dumped.size() << ")";
}

// The larger archive first, then the smaller bare TRK, so that what the
// second open leaves of the first is compared as well.
TEST_F(DumpParityTest, WindowAndDumpEndWithTheSameLogLinesAndView) {
    const std::string samples = VIRELAP_GUI_SAMPLES_DIR;
    const std::vector<std::string> paths = {samples + "/ridgeway/RIDGEWAY.DAT",
                                            samples + "/harbour/HARBOUR.TRK"};

    for (const std::string& path : paths) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
    }
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    ASSERT_EQ(dialogs->beeps, 0);

    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), paths.begin(), paths.end());
    const ToolRun run = RunTool(VIRELAP_DUMP_BINARY, args, dir.path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const JsonValue report = ParseStrictJson(run.out);
    ASSERT_EQ(report["opens"].size(), paths.size());
    for (const JsonValue& open : report["opens"].items) EXPECT_TRUE(open["completed"].boolean);

    ExpectSameLog(LogLines(), report["log"]);

    ASSERT_FALSE(scene().CenterLine()->Nodes().empty());
    ExpectSameLine("centerLine", *scene().CenterLine(), report["centerLine"]);
    ASSERT_EQ(report["lapLines"].size(), scene().LapLines().size());
    for (size_t i = 0; i < scene().LapLines().size(); ++i) {
        const std::string name = "lapLines[" + std::to_string(i) + "]";
        EXPECT_FALSE(scene().LapLine(i)->Nodes().empty()) << name;
        ExpectSameLine(name, *scene().LapLine(i), report["lapLines"][i]);
    }
    ASSERT_EQ(report["traceLines"].size(), scene().TraceLines().size());
    for (size_t i = 0; i < scene().TraceLines().size(); ++i) {
        ExpectSameLine("traceLines[" + std::to_string(i) + "]", *scene().TraceLine(i),
                       report["traceLines"][i]);
    }

    ExpectSamePosition("camera", scene().camera.Position, report["camera"]);
    ExpectSamePosition("target", scene().target.Position, report["target"]);
    EXPECT_EQ(state().FollowLast, report["followLast"].number);
    EXPECT_EQ(state().FollowIndex, report["followIndex"].number);
    EXPECT_EQ(state().progress.Max, report["progress"]["max"].number);
    EXPECT_EQ(state().progress.Position, report["progress"]["position"].number);
}

}  // namespace
}  // namespace virelap::testing
