#include "app/view_menu.h"

#include <QMenuBar>

#include "app/form1.h"
#include "session/view_commands.h"
#include "viewer/view_fit.h"

namespace virelap {

ViewMenu::ViewMenu(TForm1& form) : QObject(&form), form_(form) {
    View1 = new QMenu("&View", form.menuBar());
    View1->setObjectName("View1");
    form.menuBar()->insertMenu(form.Help1->menuAction(), View1);

    WholeTrack1 = View1->addAction("&Whole Track", this, &ViewMenu::WholeTrackClick);
    WholeTrack1->setObjectName("WholeTrack1");
    WholeTrack1->setShortcut(Qt::Key_Home);
    BackToStart1 = View1->addAction("&Back to Start", this, &ViewMenu::BackToStartClick);
    BackToStart1->setObjectName("BackToStart1");
    View1->addSeparator();
    SmoothLines1 = View1->addAction("&Smooth Lines");
    SmoothLines1->setObjectName("SmoothLines1");
    SmoothLines1->setCheckable(true);
    SmoothLines1->setChecked(form.GLSceneViewer1->SmoothLines());
    connect(SmoothLines1, &QAction::toggled, this, &ViewMenu::SmoothLinesClick);

    // The keys of the existing items; their captions stay as they are.
    form.Open1->setShortcut(QKeySequence::Open);
    form.Exit2->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void ViewMenu::WholeTrackClick() {
    WholeTrack(form_.state().scene, form_.session().view().Size());
    form_.GLSceneViewer1->ShowChanges();
}

void ViewMenu::BackToStartClick() {
    BackToStart(form_.state());
    form_.GLSceneViewer1->ShowChanges();
}

void ViewMenu::SmoothLinesClick(bool on) {
    form_.GLSceneViewer1->SetSmoothLines(on);
}

}  // namespace virelap
