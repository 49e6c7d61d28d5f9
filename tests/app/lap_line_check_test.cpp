// The lap line check in the window, on the copy of Harbour whose race line
// runs 3 m off the road for 40 records: said in the status line, listed in
// View > Lap Line Check, framed from its rows and marked in the view; a line
// left out there is checked no more, in this window and the next.
#include <QScatterSeries>
#include <QTest>

#include "app/profiles_window.h"
#include "tests/app/form_fixture.h"
#include "tools/make_sample/layout_plan.h"
#include "tools/make_sample/named_layouts.h"
#include "tools/make_sample/track_build.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

constexpr int kRace = 2;

class LapLineCheckTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        sample::WriteTrack(sample::PlanFromLayout(*sample::FindLayout("harbour")), dir.path(),
                           sample::LapEdit::OffRoad);
        Open();
    }
    void Open() {
        dialogs->choices.push_back((dir / "HARBOUR.TRK").string());
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    std::string Status() const { return form->StatusBar1->Text().toStdString(); }
    LapLineCheckWindow& Dock() {
        form->lapLineCheck().LapLineCheck1->trigger();
        return *form->lapLineCheck().Window();
    }
    std::string Cell(int row, int column) {
        const QTableWidgetItem* item = Dock().Table()->item(row, column);
        return item == nullptr ? "" : item->text().toStdString();
    }
};

TEST_F(LapLineCheckTest, FindingsAreSaidListedFramedAndMarked) {
    EXPECT_EQ(Status(),
              "Opened HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 75 joins, all "
              "closed \u00b7 Lap lines: 3 findings (View > Lap Line Check)");
    LapLineCheckWindow& dock = Dock();
    EXPECT_TRUE(form->lapLineCheck().Dock()->isVisible());
    EXPECT_EQ(dock.Summary()->text().toStdString(),
              "6 lines, 2000 records, 3 findings; kink limit 10 deg, 0 segments without surfaces");
    ASSERT_EQ(dock.Table()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 0), "Race.LP");
    EXPECT_EQ(Cell(1, 1), "records 479\u2013518");
    EXPECT_EQ(Cell(1, 2), "segment 13");
    EXPECT_EQ(Cell(1, 3), "off the road on the max side, at most 3.00 m");
    EXPECT_EQ(Cell(1, 4), "record 479");
    EXPECT_EQ(Cell(0, 3), "kink of 85.6 deg");

    // The marks: along the run and its kinks, and a tick at each largest.
    EXPECT_FALSE(scene().LineFindings.Bars().empty());
    const size_t runMarks = 39 + 1;
    EXPECT_EQ(scene().LineFindings.Bars().size(), 1 + 1 + runMarks + 1 + 1);

    // Choosing the run frames its records, straight from above.
    dock.Table()->setCurrentCell(1, 0);
    const TLinePoint& middle = state().Points.LapPoints(kRace)[498];
    EXPECT_NEAR(scene().target.Position.X, middle.X, 5.0f);
    EXPECT_NEAR(scene().target.Position.Y, middle.Y, 5.0f);
    const QImage frame = Frame();
    EXPECT_FALSE(PixelsOf(frame, Colour(LineFindingColor)).empty());
    form->Show1Panel->Item(ShowGroup::LineFindings)->setChecked(false);
    EXPECT_TRUE(PixelsOf(Frame(), Colour(LineFindingColor)).empty());

    // The profiles mark each finding's largest record on the lateral plot.
    form->ProfilesClick();
    ASSERT_NE(form->profilesWindow(), nullptr);
    const QScatterSeries* dots = form->profilesWindow()->Findings();
    ASSERT_EQ(dots->count(), 3);
    const double step = 1853.39 / 2000;  // metres from one record to the next, about
    EXPECT_NEAR(dots->at(1).x(), 479 * step, 1.0);
    EXPECT_FLOAT_EQ(static_cast<float>(dots->at(1).y()),
                    state().track->LapFiles[kRace].Records[479].DLat);
}

TEST_F(LapLineCheckTest, ALineLeftOutIsCheckedNoMoreAndTheChoiceIsKept) {
    LapLineCheckWindow& dock = Dock();
    ASSERT_TRUE(dock.Tick(kRace)->isChecked());
    dock.Tick(kRace)->click();
    EXPECT_FALSE(dock.Tick(kRace)->isChecked());
    EXPECT_EQ(dock.Table()->rowCount(), 0);
    EXPECT_TRUE(scene().LineFindings.Bars().empty());
    EXPECT_EQ(dock.Summary()->text().toStdString(),
              "5 lines, 2000 records, 0 findings; kink limit 10 deg, 0 segments without surfaces");

    // The next window leaves Race.LP out too, from its first open on.
    form.reset();
    SetUpForm();
    Open();
    EXPECT_EQ(Status(),
              "Opened HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 75 joins, all "
              "closed \u00b7 Lap lines: no findings");
    EXPECT_FALSE(Dock().Tick(kRace)->isChecked());
    Dock().Tick(kRace)->click();
    EXPECT_EQ(Dock().Table()->rowCount(), 3);
}

}  // namespace
}  // namespace virelap::testing
