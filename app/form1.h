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

#include "app/dialogs.h"
#include "app/follow_timer.h"
#include "app/form_port.h"
#include "app/glscene_viewer.h"
#include "app/show_panel.h"
#include "app/status_line.h"
#include "app/track_check_view.h"
#include "app/track_session.h"
#include "app/view_menu.h"
#include "app/wheel_forwarder.h"
#include "session/state.h"

namespace virelap {

class ProfilesWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(std::unique_ptr<Dialogs> dialogs = std::make_unique<DesktopDialogs>());
    ~TForm1() override;

    State& state() { return *state_; }
    // RadioGroup1.ItemIndex: the chosen item, -1 when none is.
    int32_t ItemIndex() const;
    const FollowTimer& followTimer() const { return followTimer_; }
    // Every way of opening a track: OpenPath opens a path without the dialog.
    TrackSession& session() { return *session_; }
    ViewMenu& viewMenu() { return *viewMenu_; }
    TrackCheckView& trackCheck() { return *trackCheck_; }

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
    // ProgressBar1 as the build left it.
    void ShowProgress();
    void RepaintNow();

    std::unique_ptr<State> state_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<FormPort> port_;
    std::unique_ptr<TrackSession> session_;
    FollowTimer followTimer_;
    std::unique_ptr<WheelForwarder> wheel_;
    ViewMenu* viewMenu_ = nullptr;          // a child of the form
    TrackCheckView* trackCheck_ = nullptr;  // likewise
    bool sized_ = false;
    ProfilesWindow* profiles_ = nullptr;  // a child window of the form
    std::optional<double> pinnedMetres_;  // along the lap, of the readout's pinned node
};

}  // namespace virelap
