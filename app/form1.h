// Form1, the viewer's one window: the menu, the 3D view, the log, the progress
// bar, the "Follow" button and the "Lap Lines List", and their handlers.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/changes_view.h"
#include "app/dialogs.h"
#include "app/follow_timer.h"
#include "app/glscene_viewer.h"
#include "app/show_panel.h"
#include "app/status_line.h"
#include "app/track_check_view.h"
#include "app/track_opener.h"
#include "app/view_menu.h"
#include "app/wheel_forwarder.h"
#include "session/session.h"

namespace virelap {

class ProfilesWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(std::unique_ptr<Dialogs> dialogs = std::make_unique<DesktopDialogs>());
    ~TForm1() override;

    Session& session() { return session_; }
    State& state() { return session_.state(); }
    // RadioGroup1.ItemIndex: the chosen item, -1 when none is.
    int32_t ItemIndex() const;
    const FollowTimer& followTimer() const { return followTimer_; }
    // Every way of opening a track: OpenPath opens a path without the dialog.
    TrackOpener& opener() { return *opener_; }
    ViewMenu& viewMenu() { return *viewMenu_; }
    TrackCheckView& trackCheck() { return *trackCheck_; }
    ChangesView& changes() { return *changes_; }

    // Handlers
    void Open1Click();
    void Save1Click();
    void About1Click();
    void Exit1Click();
    void Button3Click();
    void GLScene1Progress();
    void OpenPath(const std::string& path);
    void Reload1Click();
    void ExportView1Click();
    void FormMouseWheel(int32_t WheelDelta);
    // View > Profiles: shows the profiles window, made on first use.
    void ProfilesClick();
    // The profiles window once it has been made, else nullptr.
    ProfilesWindow* profilesWindow() const { return profiles_; }

    // Controls, named as the form names them
    QWidget* ClientArea;
    TGLSceneViewer* GLSceneViewer1;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Items;
    QMenu* F1;
    QAction* Open1;
    QMenu* OpenRecent1;
    QAction* Reload1;
    QAction* ReloadWhenFilesChange1;
    QAction* Exit1;  // the Save item
    QAction* N1;
    QAction* Exit2;  // the Exit item
    QAction* Profiles1 = nullptr;
    QMenu* Help1;
    QAction* About1;
    StatusLine* StatusBar1;
    // Added to the form: the readout under the cursor, at the right of the status line.
    QLabel* ReadoutText1;
    // Added to the form: the groups of lines shown, View > Show, File > Export View...
    ShowPanel* Show1Panel;
    QAction* ExportView1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void BuildReadout();
    // The creation handler: the line pools and their colours, "CenterLine" chosen.
    void Create();
    // ProgressBar1 as the build left it, or at a step of the build.
    void ShowProgress();
    void ShowProgress(int32_t position, int32_t max);
    // After every command: the readout and the profiles' pin follow the view
    // controller, and the view draws what changed.
    void ShowView(const ViewResponse& response);
    void Opened(const OpenResult& result, bool reload);

    Session session_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<TrackOpener> opener_;
    FollowTimer followTimer_;
    std::unique_ptr<WheelForwarder> wheel_;
    ViewMenu* viewMenu_ = nullptr;          // a child of the form
    TrackCheckView* trackCheck_ = nullptr;  // likewise
    ChangesView* changes_ = nullptr;        // likewise
    bool sized_ = false;
    ProfilesWindow* profiles_ = nullptr;  // a child window of the form
    int64_t shownPercent_ = -1;           // of the build, as the bar last showed it
};

}  // namespace virelap
