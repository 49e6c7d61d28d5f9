// The "Show" group box and View > Show: where the box sits, how its
// checkboxes and the menu items keep in step, that the choice outlives the
// window, and that hiding a group removes exactly its lines' pixels.
#include <QSettings>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "tests/app/form_fixture.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

using ShowPanelTest = FormFixture;

const std::string kRidgeway = std::string(VIRELAP_GUI_SAMPLES_DIR) + "/ridgeway/RIDGEWAY.DAT";

// A click on the checkbox's indicator, as the user makes it.
void ClickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

std::vector<bool> Shown(const TForm1& form) {
    std::vector<bool> shown;
    for (const ShowGroupInfo& info : ShowGroups()) {
        shown.push_back(const_cast<TForm1&>(form).session().Shows(info.Group));
    }
    return shown;
}

TEST_F(ShowPanelTest, SitsInTheEmptyColumnAndOverlapsNoControl) {
    ShowPanel* panel = form->Show1Panel;
    ASSERT_EQ(panel->parentWidget(), form->ClientArea);
    EXPECT_EQ(panel->title(), "Show");
    const QRect area(QPoint(808, 64), QPoint(1001, 360));
    EXPECT_TRUE(area.contains(panel->geometry()))
        << panel->geometry().x() << "," << panel->geometry().y();
    const auto others = form->ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GE(others.size(), 9);
    for (QWidget* other : others) {
        if (other == panel) continue;
        EXPECT_FALSE(panel->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    }
    int lastTop = -1;
    for (const ShowGroupInfo& info : ShowGroups()) {
        SCOPED_TRACE(info.Caption);
        QCheckBox* box = panel->Box(info.Group);
        if (!info.InBox) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        EXPECT_EQ(box->text().toStdString(), info.Caption);
        EXPECT_FALSE(box->icon().isNull());
        EXPECT_EQ(box->isChecked(), info.ShownAtStart);
        EXPECT_TRUE(box->isVisible());
        EXPECT_GT(box->y(), lastTop);
        EXPECT_TRUE(panel->contentsRect().contains(box->geometry()));
        // Fourteen rows in the height twelve once had: none is squeezed below
        // the height its caption and swatch need.
        EXPECT_GE(box->height(), box->sizeHint().height());
        EXPECT_GE(box->y(), lastTop + (lastTop < 0 ? 0 : box->sizeHint().height()));
        lastTop = box->y();
    }
}

TEST_F(ShowPanelTest, ViewShowItemsMirrorTheCheckboxesBothWays) {
    const auto view = form->viewMenu().View1->actions();
    ASSERT_FALSE(view.isEmpty());
    ASSERT_EQ(view.back()->menu(), form->Show1Panel->Menu());
    const auto items = form->Show1Panel->Menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(kShowGroupCount));
    for (const ShowGroupInfo& info : ShowGroups()) {
        SCOPED_TRACE(info.Caption);
        QAction* item = items[static_cast<qsizetype>(info.Group)];
        EXPECT_EQ(item, form->Show1Panel->Item(info.Group));
        EXPECT_EQ(item->text().toStdString(), info.Caption);
        // A group that only View > Show offers is chosen there; the box
        // of the others mirrors the item.
        QCheckBox* box = form->Show1Panel->Box(info.Group);
        const auto click = [&] { box != nullptr ? ClickBox(box) : item->trigger(); };
        const auto boxChecked = [&] {
            return box != nullptr ? box->isChecked() : item->isChecked();
        };
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->isChecked(), info.ShownAtStart);
        EXPECT_EQ(state().scene.Shown.Shows(info.Group), info.ShownAtStart);
        if (!info.ShownAtStart) {
            click();
            EXPECT_TRUE(item->isChecked());
            EXPECT_TRUE(state().scene.Shown.Shows(info.Group));
        }

        click();
        EXPECT_FALSE(boxChecked());
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(state().scene.Shown.Shows(info.Group));
        item->trigger();
        EXPECT_TRUE(boxChecked());
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(state().scene.Shown.Shows(info.Group));
        item->trigger();
        EXPECT_FALSE(boxChecked());
        EXPECT_FALSE(state().scene.Shown.Shows(info.Group));
        // The other groups stay as they were: hidden before, as they started after.
        for (const ShowGroupInfo& other : ShowGroups()) {
            EXPECT_EQ(state().scene.Shown.Shows(other.Group),
                      other.Group > info.Group && other.ShownAtStart)
                << other.Caption;
        }
    }
}

TEST_F(ShowPanelTest, TheChoiceIsKeptForTheNextWindow) {
    ClickBox(form->Show1Panel->Box(ShowGroup::Pit));
    form->Show1Panel->Item(ShowGroup::Axes)->trigger();
    ClickBox(form->Show1Panel->Box(ShowGroup::Race));
    ClickBox(form->Show1Panel->Box(ShowGroup::Race));
    ClickBox(form->Show1Panel->Box(ShowGroup::SegmentJoins));
    std::vector<bool> expected;
    for (const ShowGroupInfo& info : ShowGroups()) expected.push_back(info.ShownAtStart);
    expected[static_cast<size_t>(ShowGroup::SegmentJoins)] = true;
    expected[static_cast<size_t>(ShowGroup::Pit)] = false;
    expected[static_cast<size_t>(ShowGroup::Axes)] = false;
    EXPECT_EQ(Shown(*form), expected);

    form.reset();
    auto next = std::make_unique<TForm1>(std::make_unique<ScriptedDialogs>());
    EXPECT_EQ(Shown(*next), expected);
    for (const ShowGroupInfo& info : ShowGroups()) {
        SCOPED_TRACE(info.Caption);
        const bool on = expected[static_cast<size_t>(info.Group)];
        if (info.InBox) {
            EXPECT_EQ(next->Show1Panel->Box(info.Group)->isChecked(), on);
        }
        EXPECT_EQ(next->Show1Panel->Item(info.Group)->isChecked(), on);
    }
}

// Frames read back as 8-bit colours: a line's colour is its RGB rounded to
// 8 bits, as the framebuffer holds it, within one step.
using Rgb = std::array<int, 3>;

Rgb Eight(const Rgba& c) {
    return {qRound(c.R * 255.0f), qRound(c.G * 255.0f), qRound(c.B * 255.0f)};
}

Rgb At(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

bool OneOf(const Rgb& c, const std::vector<Rgb>& colours) {
    return std::any_of(colours.begin(), colours.end(), [&](const Rgb& k) {
        return std::abs(c[0] - k[0]) <= 1 && std::abs(c[1] - k[1]) <= 1 &&
               std::abs(c[2] - k[2]) <= 1;
    });
}

// Every colour the group's lines are drawn in, read from the scene.
std::vector<Rgb> GroupColours(const Scene& scene, ShowGroup group) {
    std::vector<Rgb> colours;
    auto add = [&colours](const Rgba& c) { colours.push_back(Eight(c)); };
    auto addLine = [&](ShowGroup of, const Line& line) {
        if (of == group && line.Nodes().size() >= 2) add(line.LineColor);
    };
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        addLine(GroupOf(LineAtSlot(slot), scene.BoundaryTraceLines), *scene.trackGroup.Lines[slot]);
    }
    for (const Line* line : {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ}) {
        addLine(ShowGroup::Axes, *line);
    }
    if (group == ShowGroup::Axes) {
        // The track group's axes and the node marks of the axis lines.
        for (const Rgba& c : std::initializer_list<Rgba>{{1, 0, 0, 1},
                                                         {0.5f, 0, 0, 1},
                                                         {0, 1, 0, 1},
                                                         {0, 0.5f, 0, 1},
                                                         {0, 0, 1, 1},
                                                         {0, 0, 0.5f, 1}}) {
            add(c);
        }
    }
    return colours;
}

// The groups drawn from the scene's lines; the track check's marks have
// tests of their own (track_check_test.cpp).
// The groups of the lines an open draws: the marks of the track check are
// tested with it, the previous version and its changes with a reload
// (changes_test.cpp), the axis labels, which are no lines, with the overlay
// (render_test.cpp).
std::vector<ShowGroupInfo> LineGroups() {
    std::vector<ShowGroupInfo> groups;
    for (const ShowGroupInfo& info : ShowGroups()) {
        if (info.Group != ShowGroup::OpenJoins && info.Group != ShowGroup::SegmentJoins &&
            info.Group != ShowGroup::PreviousVersion && info.Group != ShowGroup::Changes &&
            info.Group != ShowGroup::LineFindings && info.Group != ShowGroup::AxisLabels) {
            groups.push_back(info);
        }
    }
    return groups;
}

class ShowRenderTest : public FormFixture {
  protected:
    void ShowOnly(const std::set<ShowGroup>& groups) {
        for (const ShowGroupInfo& info : ShowGroups()) {
            form->Show1Panel->Item(info.Group)->setChecked(groups.count(info.Group) != 0);
        }
    }
};

// For each group G, with frame A (every group shown) and B (G hidden by a
// click on its checkbox):
// - pixels change, and every pixel that changed had one of G's colours in A
//   (where G lay over another line, B shows that line: a pixel that G did not
//   win in A cannot change);
// - no pixel of G's own remains: a pixel of one of G's colours left in B has
//   a colour that another group shares with G, and frame S, which shows only
//   those groups, has it too (S shows a subset of B's lines, so a line that
//   wins a pixel in B wins it in S).
TEST_F(ShowRenderTest, EachCheckboxRemovesExactlyThePixelsOfItsLinesColours) {
    dialogs->choices.push_back(kRidgeway);
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    // Both boundary traces: the first and the last.
    const int32_t traces = state().track->Tables.TrkHeader.TraceCount;
    ASSERT_EQ(scene().BoundaryTraceLines.count(), 2u);
    ASSERT_TRUE(scene().BoundaryTraceLines.test(0));
    ASSERT_TRUE(scene().BoundaryTraceLines.test(static_cast<size_t>(traces - 1)));
    // Off the vertical, so that lines cross and lie over each other.
    scene().camera.MoveTo(scene().camera.Position.X - 300, scene().camera.Position.Y - 200,
                          scene().camera.Position.Z - 400);

    std::map<ShowGroup, std::vector<Rgb>> colours;
    for (const ShowGroupInfo& info : LineGroups()) {
        colours[info.Group] = GroupColours(scene(), info.Group);
        ASSERT_FALSE(colours[info.Group].empty()) << info.Caption;
    }
    const QImage all = Frame();

    for (const ShowGroupInfo& info : LineGroups()) {
        SCOPED_TRACE(info.Caption);
        const std::vector<Rgb>& own = colours[info.Group];
        std::set<ShowGroup> sharers;
        std::vector<Rgb> shared;
        for (const auto& [other, otherColours] : colours) {
            if (other == info.Group) continue;
            for (const Rgb& c : otherColours) {
                if (!OneOf(c, own)) continue;
                sharers.insert(other);
                shared.push_back(c);
            }
        }
        ShowOnly({});
        ShowOnly(sharers);
        const QImage sharing = Frame();
        ShowOnly({});
        for (const ShowGroupInfo& other : ShowGroups()) {
            form->Show1Panel->Item(other.Group)->setChecked(other.ShownAtStart);
        }
        ASSERT_TRUE(Frame() == all);

        ClickBox(form->Show1Panel->Box(info.Group));
        ASSERT_FALSE(scene().Shown.Shows(info.Group));
        const QImage hidden = Frame();
        int changed = 0, foreign = 0, left = 0;
        for (int y = 0; y < all.height(); ++y) {
            for (int x = 0; x < all.width(); ++x) {
                if (At(all, x, y) != At(hidden, x, y)) {
                    ++changed;
                    if (!OneOf(At(all, x, y), own)) ++foreign;
                }
                const Rgb seen = At(hidden, x, y);
                if (OneOf(seen, own) && !(OneOf(seen, shared) && At(sharing, x, y) == seen)) {
                    ++left;
                }
            }
        }
        EXPECT_GT(changed, 20);
        EXPECT_EQ(foreign, 0);
        EXPECT_EQ(left, 0);
        ClickBox(form->Show1Panel->Box(info.Group));
    }
    EXPECT_TRUE(Frame() == all);
}

TEST_F(ShowRenderTest, HiddenGroupsStayHiddenThroughTheNextOpen) {
    form->Show1Panel->Item(ShowGroup::Traces)->setChecked(false);
    form->Show1Panel->Item(ShowGroup::BoundaryTraces)->setChecked(false);
    dialogs->choices.push_back(kRidgeway);
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    const QImage frame = Frame();
    const Rgb trace = Eight(TraceColor);
    int tracePixels = 0, linePixels = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (OneOf(At(frame, x, y), std::vector<Rgb>{trace})) ++tracePixels;
            if (OneOf(At(frame, x, y),
                      std::vector<Rgb>{Eight(CenterColor), Eight(scene().LapColors[2])}))
                ++linePixels;
        }
    }
    EXPECT_EQ(tracePixels, 0);
    EXPECT_GT(linePixels, 100);
}

}  // namespace
}  // namespace virelap::testing
