#include "app/form1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/command_action.h"
#include "app/dock_placement.h"
#include "app/drop_opener.h"
#include "app/export_view.h"
#include "app/go_to_dialog.h"
#include "app/mouse_and_keys_window.h"
#include "app/profiles_window.h"
#include "app/recent_tracks.h"
#include "app/text_fit.h"
#include "files/zip/libzip_reader.h"

namespace virelap {

namespace {

constexpr const char* kTitle = "Virelap Version 0.06 (Minimally Functional)";
constexpr QPoint kWindowPosition{190, 112};
constexpr QSize kWindowSize{1024, 768};
constexpr int kClientBorder = 5;
constexpr int kControlsHeight = 701;  // down to the foot of Label1
constexpr int kControlsWidth = 1001;  // out to the right end of Memo1
constexpr const char* kDocksKey = "docks";
// The docks that have been shown, by name: the others open in their first
// place, whatever the saved state says of them.
constexpr const char* kPlacedDocksKey = "placedDocks";
// The profiles dock floats at this size when it first opens, and no smaller
// than the least: docked below the view at the least, the window still fits
// a screen of 1080 lines, and the plots, side by side, name their seven
// lines and keep their titles whole.
constexpr QSize kProfilesWanted{1000, 560};
constexpr QSize kProfilesLeast{480, 240};

template <typename W>
W* Place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs)
    : session_(kTitle),
      dialogs_(std::move(dialogs)),
      followTimer_(
          [this](double now) -> const SessionOutput& {
              const SessionOutput& output = session_.FollowTick(now);
              if (output.FollowStepped) Show(output);
              return output;
          },
          [this] { return session_.FollowInterval(); }),
      markTimer_([this](double now) { Show(session_.ClockTick(now)); }) {
    setObjectName("Form1");
    // The window opens zips with libzip, for the life of the program.
    static const LibzipReader zips;
    UseZipReader(&zips);
    setWindowTitle(kTitle);
    // Liberation Sans has the widths the layout was made for; without it any
    // sans-serif face stands in.
    QFont font("Liberation Sans", 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    move(kWindowPosition);
    resize(kWindowSize);

    BuildMenu();
    BuildControls();
    viewMenu_ = new ViewMenu(*this);
    BuildDocks();
    viewMenu_->View1->addSeparator();
    viewMenu_->View1->addMenu(Show1Panel->Menu());
    // The menus' keys also while full screen hides the menu bar.
    for (QAction* menu : menuBar()->actions()) addActions(menu->menu()->actions());
    StatusBar1 = new StatusLine(this);
    setStatusBar(StatusBar1);
    opener_ = std::make_unique<TrackOpener>(*this, session_, *dialogs_, *Memo1,
                                            [this](const SessionOutput& output) {
                                                Show(output);
                                                // The keys the README teaches first, Home among
                                                // them, reach the view.
                                                if (output.Opened && output.Opened->Completed)
                                                    GLSceneViewer1->setFocus();
                                            });
    // The bar follows the build a percent at a time: each step it shows is a
    // repaint of its own.
    opener_->OnProgress([this](int32_t steps, int32_t records) {
        const int64_t percent = records > 0 ? int64_t{steps} * 100 / records : 0;
        if (percent != shownPercent_) ShowProgress(ProgressOf(steps, records));
        shownPercent_ = percent;
    });
    BuildReadout();
    ReloadWhenFilesChange1->setChecked(opener_->ReloadWhenFilesChange());
    new DropOpener(*this, *Memo1->viewport(), [this](const std::string& path) { OpenPath(path); });

    wheel_ = std::make_unique<WheelForwarder>(*this, [this](int32_t delta, QPointF global) {
        FormMouseWheel(delta, GLSceneViewer1->ViewPixelAt(global));
    });
    Create();
    built_ = true;
}

TForm1::~TForm1() {
    wheel_.reset();
    // It reads the state: it goes first.
    delete profiles_;
    // The view draws the session's scene: it goes before the session.
    delete GLSceneViewer1;
}

void TForm1::BuildMenu() {
    F1 = menuBar()->addMenu("&File");
    F1->setObjectName("F1");
    Open1 = AddCommand(*F1, Command::Open, this, &TForm1::Open1Click);
    Open1->setObjectName("Open1");
    OpenRecent1 = F1->addMenu("Open &Recent");
    OpenRecent1->setObjectName("OpenRecent1");
    connect(OpenRecent1, &QMenu::aboutToShow, this, [this] {
        FillRecentMenu(*OpenRecent1, opener_->Recent(), [this](const QString& path) {
            OpenPath(QFile::encodeName(path).toStdString());
        });
    });
    Reload1 = AddCommand(*F1, Command::Reload, this, &TForm1::Reload1Click);
    Reload1->setObjectName("Reload1");
    ReloadWhenFilesChange1 = AddCommand(*F1, Command::ReloadWhenFilesChange);
    ReloadWhenFilesChange1->setObjectName("ReloadWhenFilesChange1");
    ReloadWhenFilesChange1->setCheckable(true);
    connect(ReloadWhenFilesChange1, &QAction::toggled, this,
            [this](bool on) { opener_->SetReloadWhenFilesChange(on); });
    Exit1 = AddCommand(*F1, Command::Save, this, &TForm1::Save1Click);
    Exit1->setObjectName("Exit1");
    ExportView1 = AddCommand(*F1, Command::ExportView, this, &TForm1::ExportView1Click);
    ExportView1->setObjectName("ExportView1");
    N1 = F1->addSeparator();
    N1->setObjectName("N1");
    Exit2 = AddCommand(*F1, Command::Exit, this, &TForm1::Exit1Click);
    Exit2->setObjectName("Exit2");
    Edit1 = menuBar()->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    GoTo1 = AddCommand(*Edit1, Command::GoTo, this, &TForm1::GoToClick);
    GoTo1->setObjectName("GoTo1");
    Help1 = menuBar()->addMenu("&Help");
    Help1->setObjectName("Help1");
    MouseAndKeys1 = AddCommand(*Help1, Command::MouseAndKeys, this, &TForm1::MouseAndKeysClick);
    MouseAndKeys1->setObjectName("MouseAndKeys1");
    About1 = AddCommand(*Help1, Command::About, this, &TForm1::About1Click);
    About1->setObjectName("About1");
}

void TForm1::BuildDocks() {
    // The windows beside the view: Track Check, Lap Line Check, Profiles, Changes.
    const auto show = [this](const SessionOutput& output) { Show(output); };
    trackCheck_ = new TrackCheckView(*this, session_, *viewMenu_->View1, show);
    lapLineCheck_ = new LapLineCheckView(*this, session_, *viewMenu_->View1, show);
    profilesDock_ = new SideDock(
        *this, "ProfilesDock", "Profiles",
        [this] {
            profiles_ = new ProfilesWindow(session_, nullptr);
            shownProfile_ = session_.Output().ProfileRevision;
            profiles_->Show(session_.Output());
            connect(profiles_, &ProfilesWindow::ViewMoved, this,
                    [this] { Show(session_.Output()); });
            return profiles_;
        },
        kProfilesWanted, kProfilesLeast);
    Profiles1 = AddCommand(*viewMenu_->View1, Command::Profiles, this, &TForm1::ProfilesClick);
    Profiles1->setObjectName("Profiles1");
    changes_ = new ChangesView(*this, session_, *F1, Exit1, *viewMenu_->View1, show);
    // Where the user left them.
    const QByteArray saved = QSettings().value(kDocksKey).toByteArray();
    if (!saved.isEmpty() && restoreState(saved)) {
        const QVariant placed = QSettings().value(kPlacedDocksKey);
        for (SideDock* dock : Docks()) {
            // Settings written before the key: every dock there was placed.
            if (!placed.isValid() || placed.toStringList().contains(dock->objectName())) {
                dock->Restored();
            }
        }
    }
    for (SideDock* dock : Docks()) {
        // The log says what an open or a check found: in sight beside them.
        dock->KeepClearOf(Memo1);
        connect(dock, &QDockWidget::dockLocationChanged, this, [this] {
            SaveDocks();
            KeepOnScreenSoon();
        });
        connect(dock, &QDockWidget::topLevelChanged, this, [this](bool floating) {
            SaveDocks();
            if (!floating) KeepOnScreenSoon();
        });
        connect(dock, &QDockWidget::visibilityChanged, this, [this] { SaveDocks(); });
    }
}

std::array<SideDock*, 4> TForm1::Docks() const {
    return {trackCheck_->Dock(), lapLineCheck_->Dock(), profilesDock_, changes_->Dock()};
}

void TForm1::SaveDocks() {
    // Closing hides the docks with the window: that is no choice of the user's.
    if (closing_ || !isVisible() || fullScreen_) return;
    QSettings settings;
    settings.setValue(kDocksKey, saveState());
    QStringList placed;
    for (const SideDock* dock : Docks()) {
        if (dock->Placed()) placed.append(dock->objectName());
    }
    settings.setValue(kPlacedDocksKey, placed);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (fullScreen_) FullScreenClick(false);
    SaveDocks();
    closing_ = true;
    QMainWindow::closeEvent(event);
}

void TForm1::KeepOnScreenSoon() {
    QTimer::singleShot(0, this, [this] {
        const QScreen* here = screen();
        if (here == nullptr || fullScreen_ || isMaximized()) return;
        const QRect frame = frameGeometry();
        const QRect available = here->availableGeometry();
        if (frame.width() > available.width() || frame.height() > available.height()) return;
        const QRect inside = WithinScreen(frame, available);
        if (inside != frame) move(pos() + (inside.topLeft() - frame.topLeft()));
    });
}

QSize TForm1::StartClientSize() const {
    const int bars = menuBar()->height() + statusBar()->height();
    return kWindowSize - decorations_ - QSize(2 * kClientBorder, 2 * kClientBorder + bars);
}

void TForm1::FullScreenClick(bool on) {
    if (on == fullScreen_) {
        viewMenu_->FullScreen1->setChecked(on);
        return;
    }
    // Leaving, the docks that showed show again.
    static constexpr const char* kShownBefore = "shownBeforeFullScreen";
    if (on) {
        for (SideDock* dock : Docks()) {
            dock->setProperty(kShownBefore, dock->isVisible());
            dock->hide();
        }
    }
    fullScreen_ = on;
    menuBar()->setVisible(!on);
    const int border = on ? 0 : kClientBorder;
    frame_->layout()->setContentsMargins(border, border, border, border);
    layout_->SetFullScreen(GLSceneViewer1, on);
    LeaveFullScreen1->setEnabled(on);
    viewMenu_->FullScreen1->setChecked(on);
    if (on) {
        showFullScreen();
    } else {
        showNormal();
        for (SideDock* dock : Docks()) {
            if (dock->property(kShownBefore).toBool()) dock->show();
        }
    }
    GLSceneViewer1->setFocus();
    GLSceneViewer1->update();
}

void TForm1::GoToClick() {
    if (goTo_ == nullptr) {
        goTo_ = new GoToDialog(this, [this](GoToKind kind, double value) {
            const SessionOutput& output = session_.GoTo(kind, value);
            const std::optional<std::string> why = output.GoToRefusal;
            Show(output);
            return why;
        });
    }
    goTo_->Open();
}

void TForm1::MouseAndKeysClick() {
    if (mouseAndKeys_ == nullptr) mouseAndKeys_ = new MouseAndKeysWindow(this);
    mouseAndKeys_->show();
    mouseAndKeys_->raise();
    mouseAndKeys_->activateWindow();
}

void TForm1::ProfilesClick() {
    profilesDock_->Open();
}

void TForm1::BuildControls() {
    // The client area lies inside a border of 5 pixels; the controls follow
    // a window larger than the start size (app/form_layout.h).
    frame_ = new QWidget(this);
    auto* layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(kClientBorder, kClientBorder, kClientBorder, kClientBorder);
    ClientArea = new QWidget(frame_);
    ClientArea->setObjectName("ClientArea");
    // The status line and the docks take no room from the controls: a
    // desktop whose frame leaves too little, or a dock docked beside them,
    // makes the window larger instead.
    ClientArea->setMinimumSize(kControlsWidth, kControlsHeight);
    layout->addWidget(ClientArea);
    setCentralWidget(frame_);
    layout_ = new FormLayout(*ClientArea, [this] { return StartClientSize(); });
    using Follow = FormLayout::Follow;

    // Its left 16 columns lie outside the client area.
    GLSceneViewer1 =
        Place(new TGLSceneViewer(session_, ClientArea), "GLSceneViewer1", {-16, 0, 800, 600});
    layout_->Add(GLSceneViewer1, GLSceneViewer1->geometry(), Follow::Stretches, Follow::Stretches);

    Memo1 = Place(new QPlainTextEdit(ClientArea), "Memo1", {0, 600, 1001, 81});
    layout_->Add(Memo1, Memo1->geometry(), Follow::Stretches, Follow::Moves);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);

    Label1 = Place(new QLabel("Processing", ClientArea), "Label1", {0, 688, 52, 13});
    FitToWidth(*Label1);
    layout_->Add(Label1, Label1->geometry(), Follow::Stays, Follow::Moves);

    ProgressBar1 = Place(new QProgressBar(ClientArea), "ProgressBar1", {56, 688, 945, 9});
    layout_->Add(ProgressBar1, ProgressBar1->geometry(), Follow::Stretches, Follow::Moves);
    ProgressBar1->setTextVisible(false);
    shownProgress_ = session_.Output().Progress;
    ProgressBar1->setRange(0, shownProgress_.Max);
    ProgressBar1->setValue(shownProgress_.Value);

    Button1 = Place(new QPushButton("Non-Functional", ClientArea), "Button1", {808, 32, 83, 25});
    Button2 = Place(new QPushButton("Non-Functional", ClientArea), "Button2", {904, 32, 83, 25});
    Button3 = Place(new QPushButton("Follow", ClientArea), "Button3", {808, 368, 121, 25});
    Button3->setCheckable(true);  // looks pressed while follow runs
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    RadioGroup1 =
        Place(new QGroupBox("Lap Lines List", ClientArea), "RadioGroup1", {808, 400, 121, 177});
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* column = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < kFollowLineCount; ++i) {
        const std::string_view caption = kLapLinesList[static_cast<size_t>(i)].Caption;
        auto* item = new QRadioButton(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), RadioGroup1);
        item->setObjectName(QString("RadioGroup1Item%1").arg(i));
        RadioGroup1Items->addButton(item, i);
        connect(item, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Show(session_.SetFollowLine(i));
        });
        column->addWidget(item);
    }

    // In the empty column between the "Non-Functional" buttons and "Follow".
    Show1Panel = Place(new ShowPanel([this](ShowGroup group,
                                            bool shown) { Show(session_.SetShown(group, shown)); },
                                     ClientArea),
                       "ShowPanel", {808, 64, 179, 296});

    for (QWidget* right : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                           static_cast<QWidget*>(Button3), static_cast<QWidget*>(RadioGroup1),
                           static_cast<QWidget*>(Show1Panel)}) {
        layout_->Add(right, right->geometry(), Follow::Moves, Follow::Stays);
    }

    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, ProgressBar1);
    setTabOrder(ProgressBar1, RadioGroup1);
}

void TForm1::BuildReadout() {
    ReadoutText1 = StatusBar1->Readout();
    GLSceneViewer1->OnOutput([this](const SessionOutput& output) { Show(output); });
    // Escape leaves full screen before the view takes it.
    LeaveFullScreen1 = CommandAction(this, Command::LeaveFullScreen);
    LeaveFullScreen1->setObjectName("LeaveFullScreen1");
    LeaveFullScreen1->setEnabled(false);
    connect(LeaveFullScreen1, &QAction::triggered, this, [this] { FullScreenClick(false); });
    addAction(LeaveFullScreen1);
}

void TForm1::Show(const SessionOutput& output) {
    if (!built_) return;
    const QString title = QFile::decodeName(QByteArray::fromStdString(output.Title));
    if (windowTitle() != title) setWindowTitle(title);
    StatusBar1->Show(output);
    ShowProgress(output.Progress);
    Button3->setChecked(output.Following);
    trackCheck_->Show(output);
    lapLineCheck_->Show(output);
    changes_->Show(output);
    if (profiles_ != nullptr) {
        // The plots first: the pin then moves their cursor.
        if (output.ProfileRevision != shownProfile_) profiles_->TrackChanged();
        shownProfile_ = output.ProfileRevision;
        profiles_->Show(output);
    }
    GLSceneViewer1->RepaintIfMoved(output);
    markTimer_.Sync(output);
}

void TForm1::Create() {
    RadioGroup1Items->button(0)->setChecked(true);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (sized_) return;
    sized_ = true;
    // 1024 x 768 is the outer size: whatever frame the desktop puts around
    // the window comes out of it.
    const QSize frame = frameGeometry().size() - size();
    decorations_ = frame.isValid() ? frame : QSize(0, 0);
    if (!frame.isEmpty()) resize(kWindowSize - frame);
    layout_->Apply();
}

int32_t TForm1::ItemIndex() const {
    return RadioGroup1Items->checkedId();
}

void TForm1::ShowProgress(const ProgressShown& progress) {
    if (progress == shownProgress_) return;
    shownProgress_ = progress;
    ProgressBar1->setRange(0, progress.Max);
    ProgressBar1->setValue(progress.Value);
}

void TForm1::Open1Click() {
    opener_->OpenWithDialog();
}

void TForm1::OpenPath(const std::string& path) {
    opener_->OpenPath(path);
}

void TForm1::Reload1Click() {
    opener_->Reload();
}

void TForm1::Save1Click() {
    dialogs_->Beep();
}

void TForm1::About1Click() {
    dialogs_->Beep();
}

void TForm1::Exit1Click() {
    // The ride stops first: no tick may come after the pools are gone.
    followTimer_.Sync(session_.Close());
    close();
}

void TForm1::Button3Click() {
    const SessionOutput& output = session_.ToggleFollow(followTimer_.Now());
    followTimer_.Sync(output);
    Show(output);
}

void TForm1::ExportView1Click() {
    ExportView(*GLSceneViewer1, *dialogs_, this, session_);
}

void TForm1::GLScene1Progress() {
    Show(session_.FollowStep());
}

void TForm1::FormMouseWheel(int32_t WheelDelta, std::optional<PixelPoint> at) {
    Show(session_.Wheel(WheelDelta, at));
}

}  // namespace virelap
