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
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/changes_view.h"
#include "app/dialogs.h"
#include "app/follow_timer.h"
#include "app/form_layout.h"
#include "app/glscene_viewer.h"
#include "app/lap_line_check_view.h"
#include "app/mark_timer.h"
#include "app/show_panel.h"
#include "app/side_dock.h"
#include "app/status_line.h"
#include "app/track_check_view.h"
#include "app/track_opener.h"
#include "app/view_menu.h"
#include "app/wheel_forwarder.h"
#include "session/session.h"

namespace virelap {

class GoToDialog;
class MouseAndKeysWindow;
class ProfilesWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(std::unique_ptr<Dialogs> dialogs = std::make_unique<DesktopDialogs>());
    ~TForm1() override;

    Session& session() { return session_; }
    // RadioGroup1.ItemIndex: the chosen item, -1 when none is.
    int32_t ItemIndex() const;
    const FollowTimer& followTimer() const { return followTimer_; }
    const MarkTimer& markTimer() const { return markTimer_; }
    // Every way of opening a track: OpenPath opens a path without the dialog.
    TrackOpener& opener() { return *opener_; }
    ViewMenu& viewMenu() { return *viewMenu_; }
    TrackCheckView& trackCheck() { return *trackCheck_; }
    LapLineCheckView& lapLineCheck() { return *lapLineCheck_; }
    ChangesView& changes() { return *changes_; }

    // After every input: what the session returned, in the controls, and a
    // frame when the scene moved.
    void Show(const SessionOutput& output);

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
    // at: where the pointer is in the view, when it is over the view.
    void FormMouseWheel(int32_t WheelDelta, std::optional<PixelPoint> at = std::nullopt);
    // View > Profiles: shows the profiles dock, its plots made on first use.
    void ProfilesClick();
    // The profiles window once it has been made, else nullptr.
    ProfilesWindow* profilesWindow() const { return profiles_; }
    SideDock* profilesDock() const { return profilesDock_; }
    // View > Full Screen (F11): the view and the status line alone; Escape
    // or F11 leaves it.
    void FullScreenClick(bool on);
    bool InFullScreen() const { return fullScreen_; }
    // Edit > Go To... (Ctrl+G): not modal, made on first use.
    void GoToClick();
    GoToDialog* goToDialog() const { return goTo_; }
    // Help > Mouse and Keys: the table of the mouse and the keys.
    void MouseAndKeysClick();
    MouseAndKeysWindow* mouseAndKeysWindow() const { return mouseAndKeys_; }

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
    // Added to the form: Edit > Go To..., Help > Mouse and Keys.
    QMenu* Edit1;
    QAction* GoTo1;
    QMenu* Help1;
    QAction* MouseAndKeys1;
    QAction* About1;
    StatusLine* StatusBar1;
    // Added to the form: the readout under the cursor, the status line's second row.
    StatusField* ReadoutText1;
    // Added to the form: the groups of lines shown, View > Show, File > Export View...
    ShowPanel* Show1Panel;
    QAction* ExportView1;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void BuildReadout();
    void BuildDocks();
    // Track Check, Profiles and Changes.
    std::array<SideDock*, 4> Docks() const;
    // The client area's size at the start size: the outer 1024 x 768 less the
    // desktop's frame, the menu bar, the status line and the border.
    QSize StartClientSize() const;
    // The docks' places into the settings.
    void SaveDocks();
    // Docked, a dock grows the window: it moves back onto the screen.
    void KeepOnScreenSoon();
    // The creation handler: the line pools and their colours, "CenterLine" chosen.
    void Create();
    // ProgressBar1 as the output has it.
    void ShowProgress(const ProgressShown& progress);

    Session session_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<TrackOpener> opener_;
    FollowTimer followTimer_;
    MarkTimer markTimer_;
    std::unique_ptr<WheelForwarder> wheel_;
    ViewMenu* viewMenu_ = nullptr;          // a child of the form
    TrackCheckView* trackCheck_ = nullptr;  // likewise
    LapLineCheckView* lapLineCheck_ = nullptr;
    ChangesView* changes_ = nullptr;  // likewise
    bool sized_ = false;
    QSize decorations_{0, 0};  // of the desktop's frame, once shown
    FormLayout* layout_ = nullptr;
    QWidget* frame_ = nullptr;  // the central widget, around the client area
    bool fullScreen_ = false;
    bool closing_ = false;
    QAction* LeaveFullScreen1 = nullptr;
    SideDock* profilesDock_ = nullptr;
    ProfilesWindow* profiles_ = nullptr;  // in its dock
    GoToDialog* goTo_ = nullptr;
    MouseAndKeysWindow* mouseAndKeys_ = nullptr;
    bool built_ = false;         // Show waits for the controls
    int64_t shownPercent_ = -1;  // of the build, as the bar last showed it
    ProgressShown shownProgress_;
    uint64_t shownProfile_ = 0;  // the output's ProfileRevision as the plots show it
};

}  // namespace virelap
