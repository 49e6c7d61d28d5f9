#include "app/form1.h"

#include <QFile>
#include <QFont>
#include <QMenuBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/drop_opener.h"
#include "app/export_view.h"
#include "app/profiles_window.h"
#include "app/recent_tracks.h"
#include "app/text_fit.h"
#include "session/follow_commands.h"

namespace virelap {

namespace {

constexpr QPoint kWindowPosition{190, 112};
constexpr QSize kWindowSize{1024, 768};
constexpr int kClientBorder = 5;
constexpr int kControlsHeight = 701;  // down to the foot of Label1

template <typename W>
W* Place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(std::move(dialogs)),
      followTimer_(state().followClock, [this] { GLScene1Progress(); }) {
    setObjectName("Form1");
    setWindowTitle("Virelap Version 0.06 (Minimally Functional)");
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
    // The windows beside the view, then the groups of lines shown.
    trackCheck_ = new TrackCheckView(*this, state().scene, *viewMenu_->View1,
                                     [this] { GLSceneViewer1->ShowChanges(); });
    Profiles1 = viewMenu_->View1->addAction("&Profiles", this, &TForm1::ProfilesClick);
    Profiles1->setObjectName("Profiles1");
    changes_ = new ChangesView(
        *this, session_, *F1, Exit1, *viewMenu_->View1, [this] { GLSceneViewer1->ShowChanges(); },
        [this] {
            if (profiles_ != nullptr) profiles_->TrackChanged();
            GLSceneViewer1->ShowChanges();
        });
    viewMenu_->View1->addSeparator();
    viewMenu_->View1->addMenu(Show1Panel->Menu());
    StatusBar1 = new StatusLine(this);
    setStatusBar(StatusBar1);
    opener_ = std::make_unique<TrackOpener>(*this, session_, *dialogs_, *Memo1, *StatusBar1);
    opener_->OnCompleted([this](const OpenResult& result, bool reload) { Opened(result, reload); });
    // The bar follows the build a percent at a time: each step it shows is a
    // repaint of its own.
    opener_->OnProgress([this](int32_t steps, int32_t records) {
        const int64_t percent = records > 0 ? int64_t{steps} * 100 / records : 0;
        if (percent != shownPercent_) ShowProgress(steps, records);
        shownPercent_ = percent;
    });
    BuildReadout();
    ReloadWhenFilesChange1->setChecked(opener_->ReloadWhenFilesChange());
    new DropOpener(*this, *Memo1->viewport(), [this](const std::string& path) { OpenPath(path); });

    wheel_ =
        std::make_unique<WheelForwarder>(*this, [this](int32_t delta) { FormMouseWheel(delta); });
    Create();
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
    Open1 = F1->addAction("&Open", this, &TForm1::Open1Click);
    Open1->setObjectName("Open1");
    OpenRecent1 = F1->addMenu("Open &Recent");
    OpenRecent1->setObjectName("OpenRecent1");
    connect(OpenRecent1, &QMenu::aboutToShow, this, [this] {
        FillRecentMenu(*OpenRecent1, opener_->Recent(), [this](const QString& path) {
            OpenPath(QFile::encodeName(path).toStdString());
        });
    });
    Reload1 = F1->addAction("Re&load", this, &TForm1::Reload1Click);
    Reload1->setObjectName("Reload1");
    Reload1->setShortcut(Qt::Key_F5);
    ReloadWhenFilesChange1 = F1->addAction("Reload &When Files Change");
    ReloadWhenFilesChange1->setObjectName("ReloadWhenFilesChange1");
    ReloadWhenFilesChange1->setCheckable(true);
    connect(ReloadWhenFilesChange1, &QAction::toggled, this,
            [this](bool on) { opener_->SetReloadWhenFilesChange(on); });
    Exit1 = F1->addAction("&Save", this, &TForm1::Save1Click);
    Exit1->setObjectName("Exit1");
    ExportView1 = F1->addAction("&Export View...", this, &TForm1::ExportView1Click);
    ExportView1->setObjectName("ExportView1");
    N1 = F1->addSeparator();
    N1->setObjectName("N1");
    Exit2 = F1->addAction("E&xit", this, &TForm1::Exit1Click);
    Exit2->setObjectName("Exit2");
    Help1 = menuBar()->addMenu("&Help");
    Help1->setObjectName("Help1");
    About1 = Help1->addAction("&About", this, &TForm1::About1Click);
    About1->setObjectName("About1");
}

void TForm1::ProfilesClick() {
    if (profiles_ == nullptr) {
        profiles_ = new ProfilesWindow(
            state(), [this] { return ItemIndex(); }, this);
        profiles_->SetPinnedDistance(session_.view().PinnedDistance());
        connect(profiles_, &ProfilesWindow::ViewMoved, this,
                [this] { GLSceneViewer1->ShowChanges(); });
    }
    profiles_->show();
    profiles_->raise();
    profiles_->activateWindow();
}

void TForm1::BuildControls() {
    // The client area lies inside a border of 5 pixels; no control follows
    // the window's size.
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kClientBorder, kClientBorder, kClientBorder, kClientBorder);
    ClientArea = new QWidget(frame);
    ClientArea->setObjectName("ClientArea");
    // The status line below takes no room from the controls: a desktop whose
    // frame leaves too little makes the window taller instead.
    ClientArea->setMinimumHeight(kControlsHeight);
    layout->addWidget(ClientArea);
    setCentralWidget(frame);

    // Its left 16 columns lie outside the client area.
    GLSceneViewer1 =
        Place(new TGLSceneViewer(session_, ClientArea), "GLSceneViewer1", {-16, 0, 800, 600});

    Memo1 = Place(new QPlainTextEdit(ClientArea), "Memo1", {0, 600, 1001, 81});
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);

    Label1 = Place(new QLabel("Processing", ClientArea), "Label1", {0, 688, 52, 13});
    FitToWidth(*Label1);

    ProgressBar1 = Place(new QProgressBar(ClientArea), "ProgressBar1", {56, 688, 945, 9});
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, state().progress.Max);
    ProgressBar1->setValue(state().progress.Position);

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
        column->addWidget(item);
    }

    // In the empty column between the "Non-Functional" buttons and "Follow".
    Show1Panel = Place(new ShowPanel(
                           [this](ShowGroup group, bool shown) {
                               state().scene.SetShown(group, shown);
                               GLSceneViewer1->ShowChanges();
                           },
                           ClientArea),
                       "ShowPanel", {808, 64, 179, 296});

    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, ProgressBar1);
    setTabOrder(ProgressBar1, RadioGroup1);
}

void TForm1::BuildReadout() {
    ReadoutText1 = new QLabel(StatusBar1);
    ReadoutText1->setObjectName("ReadoutText1");
    // The readout keeps the width of its text, and the status text the rest;
    // however long the readout, it never widens the window.
    ReadoutText1->setMinimumWidth(1);
    ReadoutText1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    StatusBar1->addPermanentWidget(ReadoutText1);
    GLSceneViewer1->OnViewResponse([this](const ViewResponse& response) { ShowView(response); });
}

void TForm1::ShowView(const ViewResponse& response) {
    const ViewController& view = session_.view();
    if (response.ReadoutChanged) ReadoutText1->setText(QString::fromStdString(view.ReadoutText()));
    if (response.PinnedChanged && profiles_ != nullptr) {
        profiles_->SetPinnedDistance(view.PinnedDistance());
    }
    GLSceneViewer1->ShowChanges();
}

void TForm1::Opened(const OpenResult& result, bool /*reload*/) {
    if (result.Check) trackCheck_->Show(*result.Check);
    changes_->Show();
    // The plots first: the readout then moves their pinned cursor.
    if (profiles_ != nullptr) profiles_->TrackChanged();
    ShowView({true, true, true});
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
    if (!frame.isEmpty()) resize(kWindowSize - frame);
}

int32_t TForm1::ItemIndex() const {
    return RadioGroup1Items->checkedId();
}

void TForm1::ShowProgress() {
    const BuildProgress& bar = state().progress;
    ShowProgress(bar.Position, bar.Max);
}

void TForm1::ShowProgress(int32_t position, int32_t max) {
    ProgressBar1->setRange(0, max);
    // The bar keeps the build's position, also one past Max; it shows that as full.
    ProgressBar1->setValue(std::clamp(position, 0, std::max(max, 0)));
}

void TForm1::Open1Click() {
    opener_->OpenWithDialog();
    ShowProgress();
}

void TForm1::OpenPath(const std::string& path) {
    opener_->OpenPath(path);
    ShowProgress();
}

void TForm1::Reload1Click() {
    opener_->Reload();
    ShowProgress();
}

void TForm1::Save1Click() {
    dialogs_->Beep();
}

void TForm1::About1Click() {
    dialogs_->Beep();
}

void TForm1::Exit1Click() {
    // The ride stops first: no tick may come after the pools are gone.
    state().followClock.Enabled = false;
    followTimer_.Sync();
    ReleaseLinePools(state().scene);
    close();
}

void TForm1::Button3Click() {
    ToggleFollow(state(), ItemIndex());
    followTimer_.Sync();
    Button3->setChecked(state().followClock.Enabled);
    if (profiles_ != nullptr) profiles_->FollowChanged();
    GLSceneViewer1->ShowChanges();
}

void TForm1::ExportView1Click() {
    ExportView(*GLSceneViewer1, *dialogs_, this, *state().track);
}

void TForm1::GLScene1Progress() {
    StepFollow(state(), ItemIndex());
    if (profiles_ != nullptr) profiles_->FollowChanged();
    GLSceneViewer1->ShowChanges();
}

void TForm1::FormMouseWheel(int32_t WheelDelta) {
    session_.view().Wheel(WheelDelta);
    GLSceneViewer1->ShowChanges();
}

}  // namespace virelap
