// The status line's two rows never cut each other: the last open's message
// and the readout are whole at the start width, an ellipsis and the tool tip
// only where a row has no room; a lap file short of records is said in the
// warning colour.
#include <QMouseEvent>
#include <QTest>

#include "session/session_inspector.h"
#include "tests/app/form_fixture.h"
#include "viewer/node_readout.h"

namespace virelap::testing {
namespace {

class StatusLineTest : public FormFixture {
  protected:
    StatusField* Message() { return form->StatusBar1->Message(); }
    StatusField* Readout() { return form->ReadoutText1; }
    // Pins the readout to the node with a click on the middle of the view,
    // straight above it.
    void PinNode(TrackLineId id, size_t node) {
        const TLineNode& n = scene().TrackLine(id)->Nodes().at(node);
        scene().target.MoveTo(n.X, n.Y, n.Z);
        scene().camera.MoveTo(n.X, n.Y, n.Z + 40.0f);
        QApplication::processEvents();
        QTest::mouseClick(form->GLSceneViewer1, Qt::LeftButton, {}, QPoint(400, 300));
        QApplication::processEvents();
    }
    static int PixelsNear(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Near(image.pixelColor(x, y), colour, 40)) ++count;
            }
        }
        return count;
    }
};

TEST_F(StatusLineTest, TheMessageAndTheReadoutAreBothWholeAtTheStartWidth) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    // The fixture's two straights do not close the lap: the long message.
    const QString message = QString::fromUtf8(
        "Opened TRACK.TRK: 2 segments, 100 records \u00b7 Track check: 1 of 2 joins open (View > "
        "Track Check) \u00b7 Lap lines: no findings");
    // The trace row of the longest readout: one at a segment's end.
    const TrackLineId trace{TrackLineKind::Trace, 0};
    const ReadoutSources sources{state().track->Tables, state().track->LapFiles, state().Points};
    size_t row = 0;
    for (size_t r = 0; r < scene().TraceLine(0)->Nodes().size(); ++r) {
        if (ReadNode(scene(), sources, trace, r)->Text.size() >
            ReadNode(scene(), sources, trace, row)->Text.size())
            row = r;
    }
    PinNode(trace, row);
    const std::optional<PickedNode> pinned = ViewOf(form->session()).NodeAt({400, 300});
    ASSERT_TRUE(pinned.has_value());
    const auto expected = ReadNode(scene(), sources, pinned->Line, pinned->Node);
    ASSERT_TRUE(expected.has_value());
    ASSERT_NE(expected->Text.find(", where it "), std::string::npos) << expected->Text;

    ASSERT_EQ(form->frameGeometry().size(), QSize(1024, 768));
    EXPECT_EQ(Message()->text(), message);
    EXPECT_EQ(Readout()->text().toStdString(), expected->Text);
    for (StatusField* field : {Message(), Readout()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_FALSE(field->Elided());
        EXPECT_TRUE(field->toolTip().isEmpty());
        EXPECT_GE(field->width(), field->sizeHint().width());
        EXPECT_TRUE(form->StatusBar1->rect().contains(
            QRect(field->mapTo(form->StatusBar1, QPoint(0, 0)), field->size())));
    }
    // One above the other: neither covers the other.
    const QRect top(Message()->mapTo(form.get(), QPoint(0, 0)), Message()->size());
    const QRect bottom(Readout()->mapTo(form.get(), QPoint(0, 0)), Readout()->size());
    EXPECT_FALSE(top.intersects(bottom));
    EXPECT_LE(top.bottom(), bottom.top());
}

TEST_F(StatusLineTest, ARowWithoutRoomEndsInAnEllipsisAndItsToolTipTellsAll) {
    StatusField field(nullptr);
    field.show();
    const QString text = QString::fromUtf8("Race.LP \u00b7 record 1650 of 2000 \u00b7 1528.90 m");
    field.SetText(text);
    field.resize(field.sizeHint());
    EXPECT_FALSE(field.Elided());
    EXPECT_TRUE(field.toolTip().isEmpty());
    field.resize(field.sizeHint().width() / 2, field.sizeHint().height());
    EXPECT_TRUE(field.Elided());
    EXPECT_EQ(field.toolTip(), text);
    EXPECT_EQ(field.text(), text);  // the text itself stays whole
    field.resize(field.sizeHint());
    EXPECT_TRUE(field.toolTip().isEmpty());
}

TEST_F(StatusLineTest, ALapFileShortOfRecordsIsSaidInTheWarningColour) {
    const std::string track = WriteTrack();
    writer::LapFile half = writer::UniformLap(100, -4.0f);
    half.ByteLength = 8 + 50 * 20;
    writer::WriteBytes(dir / "Race.LP", writer::Serialize(half));
    dialogs->choices.push_back(track);
    form->Open1->trigger();
    EXPECT_EQ(
        Message()->text(),
        QString::fromUtf8("Opened TRACK.TRK: 2 segments, 100 records \u00b7 Race.LP holds 50 "
                          "of the 100 records \u00b7 Track check: 1 of 2 joins open (View > "
                          "Track Check) \u00b7 Lap lines: 2 findings (View > Lap Line Check)"));
    EXPECT_TRUE(Message()->HasWarning());
    EXPECT_GT(PixelsNear(Message()->grab().toImage(), StatusField::kWarningColour), 20);

    writer::WriteBytes(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, -4.0f)));
    dialogs->choices.push_back(track);
    form->Open1->trigger();
    EXPECT_FALSE(Message()->HasWarning());
    EXPECT_EQ(PixelsNear(Message()->grab().toImage(), StatusField::kWarningColour), 0);
}

}  // namespace
}  // namespace virelap::testing
