// The readout under the cursor, driven with real mouse and key events: the
// texts of known nodes, the pin and its white cross, and a reload under a pin.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/profiles_window.h"
#include "session/session_inspector.h"
#include "support/picking/every_node_pick.h"
#include "tests/app/form_fixture.h"
#include "viewer/gl/overlay_figures.h"
#include "viewer/node_readout.h"

namespace virelap::testing {
namespace {

const QColor kWhite(255, 255, 255);
const QPoint kMiddle(400, 300);

class ReadoutTest : public FormFixture {
  protected:
    void Open(const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    QWidget* View() { return form->GLSceneViewer1; }
    QString Readout() { return form->ReadoutText1->text(); }
    // Straight above a node, 40 m up: it shows on the middle pixel exactly,
    // and the nodes of other lines lie several pixels away.
    void LookDownOn(TrackLineId id, size_t node) {
        const TLineNode& n = scene().TrackLine(id)->Nodes().at(node);
        scene().target.MoveTo(n.X, n.Y, n.Z);
        scene().camera.MoveTo(n.X, n.Y, n.Z + 40.0f);
        const PixelPoint at = Pixel(n.X, n.Y, n.Z);
        ASSERT_EQ(at.x, kMiddle.x());
        ASSERT_EQ(at.y, kMiddle.y());
    }
    // What the readout must say of a node.
    std::string Expected(TrackLineId id, size_t node) {
        const auto readout = ReadNode(
            scene(), {state().track->Tables, state().track->LapFiles, state().Points}, id, node);
        return readout ? readout->Text : "<no such node>";
    }
    // The move reaches the view at once: a move through the display server
    // (QTest::mouseMove warps the pointer) can arrive after the next check on
    // a busy machine.
    void Hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, View()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
        QApplication::processEvents();
    }
    // A step row of trace `trace` in a segment of the kind wanted, away from
    // the lap's start.
    size_t StepRowOf(int trace, bool straight) {
        const auto& nodes = scene().TraceLine(static_cast<size_t>(trace))->Nodes();
        for (size_t row = nodes.size() / 3; row < nodes.size(); ++row) {
            const TraceRowSource& source = state().Points.TraceRows[row];
            const int32_t kind =
                state().track->Tables.Segments[static_cast<size_t>(source.Segment)].Header.Kind;
            if (source.Place == RowPlace::Step && (kind == kKindStraight) == straight) return row;
        }
        ADD_FAILURE() << "no such row";
        return 0;
    }
    // Whether the frame shows the pin's cross on the middle pixel: white at
    // the ends of its arms.
    bool CrossInMiddle() {
        const QImage frame = Frame();
        const int arm = gl::kCrossArmPixels - 1;
        for (QPoint p : {kMiddle + QPoint(arm, 0), kMiddle - QPoint(arm, 0),
                         kMiddle + QPoint(0, arm), kMiddle - QPoint(0, arm)}) {
            if (frame.pixelColor(p) != kWhite) return false;
        }
        return true;
    }
    TrackLineId Line(TrackLineKind kind, int index) { return {kind, index}; }
};

TEST_F(ReadoutTest, HoverNamesTheNodeUnderTheCursor) {
    Open(std::string(VIRELAP_GUI_SAMPLES_DIR) + "/ridgeway/RIDGEWAY.DAT");
    // Both boundary traces were added: trace 0 is the min-side one.
    ASSERT_TRUE(scene().BoundaryTraceLines.test(0));
    const int last = state().track->Tables.TrkHeader.TraceCount - 1;
    ASSERT_TRUE(scene().BoundaryTraceLines.test(static_cast<size_t>(last)));

    using K = TrackLineKind;
    struct Case {
        const char* name;
        TrackLineId line;
        size_t node;
        std::string starts;    // the text begins so
        std::string contains;  // and holds this
    };
    const size_t straightRow = StepRowOf(3, true);
    const size_t turnRow = StepRowOf(5, false);  // trace 4 lies on the centre line
    const size_t boundaryRow = StepRowOf(last, true);
    const Case cases[] = {
        {"a trace on a straight", Line(K::Trace, 3), straightRow, "Trace 3 (DLat ",
         ", straight \u00b7"},
        {"a trace in a turn", Line(K::Trace, 5), turnRow, "Trace 5 (DLat ", ", turn \u00b7"},
        {"a boundary trace", Line(K::Trace, last), boundaryRow, "Boundary trace (DLat ", " of "},
        {"the centre line", Line(K::Center, 0), 1200,
         "Centre line \u00b7 record 1200 of 3000 \u00b7", "DLat 0.00 m"},
        {"a lap line", Line(K::Lap, 2), 2500, "Race.LP \u00b7 record 2500 of 3000 \u00b7",
         " m along the lap \u00b7 DLat "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookDownOn(c.line, c.node);
        Hover(kMiddle + QPoint(1, 0));  // a pixel off: the node is still the nearest
        Hover(kMiddle);
        const std::string text = Readout().toStdString();
        EXPECT_EQ(text, Expected(c.line, c.node));
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
        EXPECT_NE(text.find(c.contains), std::string::npos) << text;
        // The node's position ends the text.
        const TLineNode& n = scene().TrackLine(c.line)->Nodes()[c.node];
        const std::string position =
            "x " + Decimal2(n.X) + " y " + Decimal2(n.Y) + " z " + Decimal2(n.Z) + " m";
        EXPECT_EQ(text.substr(text.size() - position.size()), position) << text;
    }
    // The status line keeps what the open said.
    EXPECT_TRUE(form->StatusBar1->Text().startsWith("Opened RIDGEWAY.DAT"))
        << form->StatusBar1->Text().toStdString();

    // Where no node lies within 6 pixels the readout is empty.
    form->viewMenu().BackToStart1->trigger();
    const QPoint corner(4, 4);
    const ViewBasis basis = LookAtBasis(scene().camera).value_or(ViewBasis{});
    ASSERT_FALSE(NearestDrawnNode(scene(), basis, {800, 600}, {4.0, 4.0}, 6.0));
    LookDownOn(Line(K::Center, 0), 10);
    Hover(kMiddle);
    ASSERT_FALSE(Readout().isEmpty());
    form->viewMenu().BackToStart1->trigger();
    Hover(corner);
    EXPECT_EQ(Readout(), "");
}

TEST_F(ReadoutTest, AClickPinsTheReadoutWithAWhiteCrossAndEscapeLetsItGo) {
    Open(WriteTrack());
    form->activateWindow();
    QApplication::processEvents();
    const TrackLineId race{TrackLineKind::Lap, 2};
    LookDownOn(race, 40);
    ASSERT_FALSE(CrossInMiddle());
    const std::string pinned = Expected(race, 40);

    QTest::mouseClick(View(), Qt::LeftButton, {}, kMiddle);
    EXPECT_EQ(Readout().toStdString(), pinned);
    EXPECT_TRUE(CrossInMiddle());
    EXPECT_TRUE(View()->hasFocus());
    // The pin holds while the cursor moves on.
    Hover(QPoint(30, 30));
    EXPECT_EQ(Readout().toStdString(), pinned);

    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(Readout(), "");
    EXPECT_FALSE(CrossInMiddle());

    // A click on empty space lets the pin go too; a drag pins nothing.
    QTest::mouseClick(View(), Qt::LeftButton, {}, kMiddle);
    ASSERT_TRUE(CrossInMiddle());
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(3, 590));
    EXPECT_EQ(Readout(), "");
    EXPECT_FALSE(CrossInMiddle());
    LookDownOn(race, 40);
    QTest::mousePress(View(), Qt::LeftButton, {}, kMiddle);
    QTest::mouseMove(View(), kMiddle + QPoint(2, 0));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, kMiddle + QPoint(2, 0));
    EXPECT_FALSE(ViewOf(form->session()).Pinned());
}

TEST_F(ReadoutTest, ThePinnedDistanceReachesTheProfilesWhetherOpenOrNot) {
    Open(WriteTrack());
    const TrackLineId race{TrackLineKind::Lap, 2};
    LookDownOn(race, 40);
    const double metres = state().Points.CenterPoints()[40].Dist / kTrackUnitsPerMetre<double>;
    // Pinned before the window exists: it shows the pin when it opens.
    QTest::mouseClick(View(), Qt::LeftButton, {}, kMiddle);
    form->Profiles1->trigger();
    ASSERT_NE(form->profilesWindow(), nullptr);
    ASSERT_TRUE(form->profilesWindow()->PinnedCursor().has_value());
    EXPECT_DOUBLE_EQ(*form->profilesWindow()->PinnedCursor(), metres);
    // Unpinned and pinned again while it is open.
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_FALSE(form->profilesWindow()->PinnedCursor().has_value());
    QTest::mouseClick(View(), Qt::LeftButton, {}, kMiddle);
    ASSERT_TRUE(form->profilesWindow()->PinnedCursor().has_value());
    EXPECT_DOUBLE_EQ(*form->profilesWindow()->PinnedCursor(), metres);
}

TEST_F(ReadoutTest, APinFollowsAReloadWhileItsNodeExists) {
    form->ReloadWhenFilesChange1->setChecked(false);
    Open(WriteTrack());
    const TrackLineId centre{TrackLineKind::Center, 0};
    struct Case {
        const char* name;
        size_t node;
        int records;  // in the lap files of the reload
        bool stays;
    };
    const Case cases[] = {
        {"the same files", 60, 100, true},
        {"fewer records, the node kept", 20, 50, true},
        {"fewer records, the node gone", 40, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookDownOn(centre, c.node);
        QTest::mouseClick(View(), Qt::LeftButton, {}, kMiddle);
        ASSERT_TRUE(ViewOf(form->session()).Pinned());

        writer::LapSet laps;
        for (int i = 0; i < kLapFileCount; ++i)
            laps[static_cast<size_t>(i)] = writer::UniformLap(c.records, -4.0f + 2.0f * i);
        writer::WriteLapFiles(dir.path(), laps);
        form->Reload1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
        ASSERT_EQ(state().track->LapFiles[0].RecordCount, c.records);

        EXPECT_EQ(ViewOf(form->session()).Pinned(), c.stays);
        EXPECT_EQ(scene().PinMark.has_value(), c.stays);
        EXPECT_EQ(Readout().toStdString(), c.stays ? Expected(centre, c.node) : "");
        if (c.stays) {
            // The cross marks the node where the new build put it.
            const TLineNode& n = scene().CenterLine()->Nodes()[c.node];
            EXPECT_EQ(scene().PinMark->X, n.X);
            EXPECT_EQ(scene().PinMark->Y, n.Y);
        }
        Frame();  // and the view still draws
        QTest::keyClick(View(), Qt::Key_Escape);
    }
}

}  // namespace
}  // namespace virelap::testing
