/*
 * Builds the View menu and ties its items to the form, its session and its viewer. The view
 * commands pass what the session returns to the form's Show. Checkable items other than Full
 * Screen take their first state from the session or the viewer, and each toggle is passed back
 * there. Two choices, the whole track after an open and the reversed wheel, are also read from
 * QSettings here and written at each toggle.
 */
#include "app/view_menu.h"

#include <QMenuBar>
#include <QSettings>

#include "app/command_action.h"
#include "app/form1.h"

namespace virelap {
namespace {

const char* const kReverseWheelKey = "view/reverseWheel";
const char* const kWholeTrackAfterOpenKey = "view/wholeTrackAfterOpen";

}  // namespace

// The form is the parent and so deletes this object. Its menu bar, Help1, session and
// GLSceneViewer1 must exist by now, since all are used here.
ViewMenu::ViewMenu(TForm1& form) : QObject(&form), form_(form) {
    View1 = new QMenu("&View", form.menuBar());
    View1->setObjectName("View1");
    form.menuBar()->insertMenu(form.Help1->menuAction(), View1);

    WholeTrack1 = AddCommand(*View1, Command::WholeTrack, this, &ViewMenu::WholeTrackClick);
    WholeTrack1->setObjectName("WholeTrack1");
    AlongTheLap1 = AddCommand(*View1, Command::AlongTheLap, this, &ViewMenu::AlongTheLapClick);
    AlongTheLap1->setObjectName("AlongTheLap1");
    Side1 = AddCommand(*View1, Command::Side, this, &ViewMenu::SideClick);
    Side1->setObjectName("Side1");
    BackToStart1 = AddCommand(*View1, Command::BackToStart, this, &ViewMenu::BackToStartClick);
    BackToStart1->setObjectName("BackToStart1");
    WholeTrackAfterOpen1 = AddCommand(*View1, Command::WholeTrackAfterOpen);
    WholeTrackAfterOpen1->setObjectName("WholeTrackAfterOpen1");
    WholeTrackAfterOpen1->setCheckable(true);
    // The session's own value is the default when nothing is stored, and the check mark is then
    // read back from the session so that the two agree.
    form.session().SetWholeTrackAfterOpen(
        QSettings().value(kWholeTrackAfterOpenKey, form.session().WholeTrackAfterOpen()).toBool());
    WholeTrackAfterOpen1->setChecked(form.session().WholeTrackAfterOpen());
    // Connected after setChecked, so setting the first state does not run the handler and write
    // the setting.
    connect(WholeTrackAfterOpen1, &QAction::toggled, this, [this](bool on) {
        form_.session().SetWholeTrackAfterOpen(on);
        QSettings().setValue(kWholeTrackAfterOpenKey, on);
    });
    View1->addSeparator();
    ZoomToCursor1 = AddCommand(*View1, Command::ZoomToCursor);
    ZoomToCursor1->setObjectName("ZoomToCursor1");
    ZoomToCursor1->setCheckable(true);
    ZoomToCursor1->setChecked(form.session().ZoomToCursor());
    connect(ZoomToCursor1, &QAction::toggled, this, &ViewMenu::ZoomToCursorClick);
    ReverseWheel1 = AddCommand(*View1, Command::ReverseWheel);
    ReverseWheel1->setObjectName("ReverseWheel1");
    ReverseWheel1->setCheckable(true);
    // With nothing stored, the wheel is set to not reversed, whatever the session held before.
    form.session().SetReverseWheel(QSettings().value(kReverseWheelKey, false).toBool());
    ReverseWheel1->setChecked(form.session().ReverseWheel());
    connect(ReverseWheel1, &QAction::toggled, this, &ViewMenu::ReverseWheelClick);
    FullScreen1 = AddCommand(*View1, Command::FullScreen);
    FullScreen1->setObjectName("FullScreen1");
    FullScreen1->setCheckable(true);
    // Goes straight to the form; the item starts unchecked.
    connect(FullScreen1, &QAction::toggled, &form, &TForm1::FullScreenClick);
    View1->addSeparator();
    SmoothLines1 = AddCommand(*View1, Command::SmoothLines);
    SmoothLines1->setObjectName("SmoothLines1");
    SmoothLines1->setCheckable(true);
    SmoothLines1->setChecked(form.GLSceneViewer1->SmoothLines());
    connect(SmoothLines1, &QAction::toggled, this, &ViewMenu::SmoothLinesClick);
    LineWidth1 = View1->addMenu("Line &Width");
    LineWidth1->setObjectName("LineWidth1");
    // A QActionGroup is exclusive by default, so choosing one width clears the mark on the others.
    // The submenu owns the group.
    auto* widths = new QActionGroup(LineWidth1);
    for (int pixels = 1; pixels <= gl::SceneRenderer::kWidestLine; ++pixels) {
        // Width 1 reads "1 pixel" and width 2 "2 pixels", with the digit as the shortcut key. The
        // handler captures pixels by value because the loop variable is gone when it runs.
        QAction* item =
            LineWidth1->addAction(QString("&%1 pixel%2").arg(pixels).arg(pixels == 1 ? "" : "s"),
                                  this, [this, pixels] { LineWidthClick(pixels); });
        item->setObjectName(QString("LineWidth%1").arg(pixels));
        item->setCheckable(true);
        item->setChecked(pixels == form.GLSceneViewer1->LineWidth());
        widths->addAction(item);
        // Width 1 goes to slot 0 and the widest to the last slot; the array is sized by the same
        // constant that ends the loop.
        LineWidths[static_cast<size_t>(pixels - 1)] = item;
    }
}

void ViewMenu::WholeTrackClick() {
    form_.Show(form_.session().WholeTrack());
}

void ViewMenu::AlongTheLapClick() {
    form_.Show(form_.session().AlongTheLap());
}

void ViewMenu::SideClick() {
    form_.Show(form_.session().SideView());
}

void ViewMenu::BackToStartClick() {
    form_.Show(form_.session().BackToStart());
}

// Changes the session only; this choice is not written to the settings.
void ViewMenu::ZoomToCursorClick(bool on) {
    form_.session().SetZoomToCursor(on);
}

void ViewMenu::ReverseWheelClick(bool on) {
    form_.session().SetReverseWheel(on);
    QSettings().setValue(kReverseWheelKey, on);
}

void ViewMenu::SmoothLinesClick(bool on) {
    form_.GLSceneViewer1->SetSmoothLines(on);
}

// Changes the viewer only. The check marks are left to the action group, so a direct call from
// code does not move them.
void ViewMenu::LineWidthClick(int pixels) {
    form_.GLSceneViewer1->SetLineWidth(pixels);
}

}  // namespace virelap
