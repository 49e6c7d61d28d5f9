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
#include "session/mouse_commands.h"

namespace virelap {

namespace {

constexpr QPoint kWindowPosition{190, 112};
constexpr QSize kWindowSize{1024, 768};
constexpr int kClientBorder = 5;
constexpr int kControlsHeight = 701;  // down to the foot of Label1

constexpr std::array<const char*, 7> kLapLinesList = {"CenterLine", "MinRace", "Pass1", "Race",
                                                      "Pass2",      "MaxRace", "Pit"};

template <typename W>
W* Place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs)
    : state_(std::make_unique<State>()),
      dialogs_(std::move(dialogs)),
      followTimer_(state_->GLCadencer1, [this] { GLScene1Progress(); }) {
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
    trackCheck_ = new TrackCheckView(*this, state_->scene, *viewMenu_->View1);
    Profiles1 = viewMenu_->View1->addAction("&Profiles", this, &TForm1::ProfilesClick);
    Profiles1->setObjectName("Profiles1");
    viewMenu_->View1->addSeparator();
    viewMenu_->View1->addMenu(Show1Panel->Menu());
    port_ = std::make_unique<FormPort>(*this, *Memo1, *dialogs_, [this] { RepaintNow(); });
    StatusBar1 = new StatusLine(this);
    setStatusBar(StatusBar1);
    session_ = std::make_unique<TrackSession>(*this, *state_, *port_, *StatusBar1);
    session_->OnTrackChecked([this](const TrackCheck& check) { trackCheck_->Show(check); });
    BuildReadout();
    ReloadWhenFilesChange1->setChecked(session_->ReloadWhenFilesChange());
    new DropOpener(*this, *Memo1->viewport(), [this](const std::string& path) { OpenPath(path); });

    Scene& scene = state_->scene;
    scene.Changes.RequestRepaint = [this] { GLSceneViewer1->update(); };
    scene.RenderHook = [this] {
        ShowProgress();
        GLSceneViewer1->repaint();
    };
    wheel_ =
        std::make_unique<WheelForwarder>(*this, [this](int32_t delta) { FormMouseWheel(delta); });
    Create();
}

TForm1::~TForm1() {
    wheel_.reset();
    // It reads the state: it goes first.
    delete profiles_;
    // The scene goes with the state, before the child widgets.
    state_->scene.Changes.RequestRepaint = nullptr;
    state_->scene.RenderHook = nullptr;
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
        FillRecentMenu(*OpenRecent1, session_->Recent(), [this](const QString& path) {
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
            [this](bool on) { session_->SetReloadWhenFilesChange(on); });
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
            *state_, [this] { return ItemIndex(); }, this);
        profiles_->SetPinnedDistance(pinnedMetres_);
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
        Place(new TGLSceneViewer(*state_, ClientArea), "GLSceneViewer1", {-16, 0, 800, 600});

    Memo1 = Place(new QPlainTextEdit(ClientArea), "Memo1", {0, 600, 1001, 81});
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);

    Label1 = Place(new QLabel("Processing", ClientArea), "Label1", {0, 688, 52, 13});
    FitToWidth(*Label1);

    ProgressBar1 = Place(new QProgressBar(ClientArea), "ProgressBar1", {56, 688, 945, 9});
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, state_->ProgressBar1.Max);
    ProgressBar1->setValue(state_->ProgressBar1.Position);

    Button1 = Place(new QPushButton("Non-Functional", ClientArea), "Button1", {808, 32, 83, 25});
    Button2 = Place(new QPushButton("Non-Functional", ClientArea), "Button2", {904, 32, 83, 25});
    Button3 = Place(new QPushButton("Follow", ClientArea), "Button3", {808, 368, 121, 25});
    Button3->setCheckable(true);  // looks pressed while follow runs
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    RadioGroup1 =
        Place(new QGroupBox("Lap Lines List", ClientArea), "RadioGroup1", {808, 400, 121, 177});
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* column = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < static_cast<int>(kLapLinesList.size()); ++i) {
        auto* item = new QRadioButton(kLapLinesList[static_cast<size_t>(i)], RadioGroup1);
        item->setObjectName(QString("RadioGroup1Item%1").arg(i));
        RadioGroup1Items->addButton(item, i);
        column->addWidget(item);
    }

    // In the empty column between the "Non-Functional" buttons and "Follow".
    Show1Panel = Place(new ShowPanel(
                           state_->scene.Shown, [this] { GLSceneViewer1->update(); }, ClientArea),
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
    ViewReadout& readout = GLSceneViewer1->Readout();
    connect(&readout, &ViewReadout::TextChanged, ReadoutText1, &QLabel::setText);
    connect(&readout, &ViewReadout::PinnedDistanceChanged, this,
            [this](std::optional<double> metres) {
                pinnedMetres_ = metres;
                if (profiles_ != nullptr) profiles_->SetPinnedDistance(metres);
            });
    session_->SetCompletedHook([this, &readout](bool reload) {
        // The plots first: the readout then moves their pinned cursor.
        if (profiles_ != nullptr) profiles_->TrackChanged();
        readout.TrackOpened(reload);
    });
}

void TForm1::Create() {
    CreateLinePools(state_->scene);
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
    const TProgressBar& bar = state_->ProgressBar1;
    ProgressBar1->setRange(0, bar.Max);
    // The bar keeps the build's position, also one past Max; it shows that as full.
    ProgressBar1->setValue(std::clamp(bar.Position, 0, std::max(bar.Max, 0)));
}

void TForm1::RepaintNow() {
    ShowProgress();
    repaint();
}

void TForm1::Open1Click() {
    session_->OpenWithDialog();
    ShowProgress();
}

void TForm1::OpenPath(const std::string& path) {
    session_->OpenPath(path);
    ShowProgress();
}

void TForm1::Reload1Click() {
    session_->Reload();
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
    state_->GLCadencer1.Enabled = false;
    followTimer_.Sync();
    ReleaseLinePools(state_->scene);
    close();
}

void TForm1::Button3Click() {
    ToggleFollow(*state_, ItemIndex());
    followTimer_.Sync();
    Button3->setChecked(state_->GLCadencer1.Enabled);
    if (profiles_ != nullptr) profiles_->FollowChanged();
}

void TForm1::ExportView1Click() {
    ExportView(*GLSceneViewer1, *dialogs_, this, *state_->track);
}

void TForm1::GLScene1Progress() {
    StepFollow(*state_, ItemIndex());
    if (profiles_ != nullptr) profiles_->FollowChanged();
}

void TForm1::FormMouseWheel(int32_t WheelDelta) {
    ZoomCamera(*state_, WheelDelta);
}

}  // namespace virelap
