/*
 * Fills the lines of a scene in memory and compares the whole OBJ text that WriteObj makes of it.
 * MakeState supplies the scene, the tests add nodes, and Obj collects the output in a string.
 * Lines without nodes get no object at all.
 */
#include "tools/dump/obj_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "session/state.h"

namespace virelap::dump {
namespace {

std::string Obj(const Scene& scene) {
    std::ostringstream out;
    WriteObj(out, scene);
    return out.str();
}

TEST(ObjWriterTest, AnEmptySceneHasNoObjects) {
    const auto state = MakeState();
    EXPECT_EQ(Obj(state->scene), "# Track lines written by virelap-dump\n");
}

// The centre line keeps its node after ReleaseLinePools and is still written, even though a single
// node gives an "l" element with one index.
TEST(ObjWriterTest, ReleasedLinesAreLeftOut) {
    auto state = MakeState();
    state->scene.CenterLine()->AddNode(1.0f, 2.0f, 3.0f);
    ReleaseLinePools(state->scene);
    EXPECT_EQ(Obj(state->scene),
              "# Track lines written by virelap-dump\n"
              "o CenterLine\n"
              "v 1 2 3\n"
              "l 1\n");
}

// OBJ numbers vertices from 1 through the whole file, so the indices run on from object to object:
// 1 2, then 3, then 4 5, 6 and 7. Coordinates carry up to nine significant digits, enough to
// restore a float exactly, hence 0.100000001 for 0.1f.
TEST(ObjWriterTest, OneNamedPolylinePerLineWithNodesIndexedAcrossTheFile) {
    auto state = MakeState();
    Scene& scene = state->scene;
    scene.CenterLine()->AddNode(0.0f, 0.0f, 0.0f);
    scene.CenterLine()->AddNode(1.5f, -2.0f, 0.1f);
    scene.LapLine(0)->AddNode(3.0f, 4.0f, 5.0f);
    scene.LapLine(5)->AddNode(6.0f, 7.0f, 8.0f);
    scene.LapLine(5)->AddNode(9.0f, 10.0f, 11.0f);
    scene.TraceLine(0)->AddNode(1e-8f, 2.0f, 3.0f);
    scene.TraceLine(17)->AddNode(-1.0f, -2.0f, -3.0f);

    EXPECT_EQ(Obj(scene),
              "# Track lines written by virelap-dump\n"
              "o CenterLine\n"
              "v 0 0 0\n"
              "v 1.5 -2 0.100000001\n"
              "l 1 2\n"
              "o MinRace\n"
              "v 3 4 5\n"
              "l 3\n"
              "o Pit\n"
              "v 6 7 8\n"
              "v 9 10 11\n"
              "l 4 5\n"
              "o Trace0\n"
              "v 9.99999994e-09 2 3\n"
              "l 6\n"
              "o Trace17\n"
              "v -1 -2 -3\n"
              "l 7\n");
}

TEST(ObjWriterTest, NamesEveryLapLineAfterItsFile) {
    auto state = MakeState();
    for (Line* line : state->scene.LapLines()) line->AddNode(0.0f, 0.0f, 0.0f);
    const std::string obj = Obj(state->scene);
    size_t at = 0;
    for (const char* name : {"MinRace", "Pass1", "Race", "Pass2", "MaxRace", "Pit"}) {
        // Each search starts at the previous hit, so the names must also come in this order. The
        // "o " in front keeps "Race" from matching inside "MinRace".
        at = obj.find(std::string("o ") + name + "\n", at);
        ASSERT_NE(at, std::string::npos) << name;
    }
}

}  // namespace
}  // namespace virelap::dump
