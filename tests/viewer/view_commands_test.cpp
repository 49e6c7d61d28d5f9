#include "session/view_commands.h"

#include <gtest/gtest.h>

#include "session/mouse_commands.h"
#include "viewer/navigation.h"

namespace virelap {
namespace {

// Each key moves the camera exactly as its drag of 10 pixels or its wheel
// notch does.
TEST(ViewKeysTest, KeysMoveAsTheirDragOrNotch) {
    struct Case {
        const char* name;
        ViewKey key;
        int dx, dy;  // the drag, or
        int wheel;   // the notch
    };
    const Case cases[] = {
        {"left", ViewKey::Left, -10, 0, 0},       {"right", ViewKey::Right, 10, 0, 0},
        {"up", ViewKey::Up, 0, -10, 0},           {"down", ViewKey::Down, 0, 10, 0},
        {"zoom in", ViewKey::ZoomIn, 0, 0, -120}, {"zoom out", ViewKey::ZoomOut, 0, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto byKey = MakeState();
        auto byMouse = MakeState();
        for (State* s : {byKey.get(), byMouse.get()}) {
            s->scene.GLDummyCube1.MoveTo(10, -20, 5);
            s->scene.GLCamera1.MoveTo(310, 380, 305);
        }
        PressViewKey(*byKey, c.key);
        if (c.wheel != 0) {
            ZoomCamera(*byMouse, c.wheel);
        } else {
            StartDrag(*byMouse, 400, 300);
            DragCamera(*byMouse, true, 400 + c.dx, 300 + c.dy);
        }
        const TCoordinates& k = byKey->scene.GLCamera1.Position;
        const TCoordinates& m = byMouse->scene.GLCamera1.Position;
        EXPECT_EQ(k.X, m.X);
        EXPECT_EQ(k.Y, m.Y);
        EXPECT_EQ(k.Z, m.Z);
        EXPECT_NE(k.X, 310.0f);
        // Keys leave the last mouse position alone.
        EXPECT_EQ(byKey->LastMouseX, 0);
    }
}

}  // namespace
}  // namespace virelap
