// Opens a track in the viewer's window, turns the camera so that the track
// shows in perspective, and writes the window as a PNG.
//
//   virelap-screenshot [--size W,H] [--profiles] [--right] [--docks] [--screen]
//                      [--lap-lines ROW] [--reload-from DIR] [--changes] [--join]
//                      [--zoom RATIO] [--pin X,Y] TRACK OUT.png [PITCH TURN]
//
// PITCH and TURN are the degrees the camera orbits from the view of View >
// Top (defaults 40 and -25; 0 0 is that view itself). --size makes the
// window's outer size W x H first, --profiles docks View > Profiles at the
// bottom of the window (--right: at its right), --docks opens every side
// window floating where it first opens, --screen writes the whole screen
// instead of the window, --lap-lines docks View > Lap Line Check there and
// frames its finding ROW (from 0). --reload-from opens a scratch copy of TRACK's
// folder, saves DIR's files over the copy as an editor saves them and
// reloads; --changes then frames the first row of View > Changes. --join
// frames the first open join as View > Track Check does, --zoom then moves
// the camera nearer or farther, and --pin clicks the view to pin the
// readout. Runs on any display; under Xvfb through scripts/screenshot.sh.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/path_dialogs.h"
#include "app/scratch_settings.h"
#include "app/surface_format.h"
#include "app/window_output.h"

namespace {

namespace fs = std::filesystem;

// Every file of the folder `from` into `to`, each written beside its place
// and renamed over it, as an editor saves. Only the tool's scratch folder is
// ever written: the track's own folder and DIR are read alone.
bool SaveOver(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        if (!entry.is_regular_file()) continue;
        const fs::path target = to / entry.path().filename();
        const fs::path fresh = target.string() + ".new";
        if (!fs::copy_file(entry.path(), fresh, fs::copy_options::overwrite_existing, error))
            return false;
        fs::rename(fresh, target, error);
        if (error) return false;
    }
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    virelap::RequestSurfaceFormat();
    QApplication app(argc, argv);
    // The picture shows every line, whatever the user chose to hide.
    const virelap::ScratchSettings settings;

    QCommandLineParser parser;
    parser.addPositionalArgument("TRACK", "The track to open.");
    parser.addPositionalArgument("OUT.png", "Where to write the picture.");
    parser.addPositionalArgument("PITCH TURN", "Degrees to orbit from the whole track (40 -25).");
    const QCommandLineOption reloadFrom(
        "reload-from", "Open a scratch copy of the track, save DIR's files over it, reload.",
        "DIR");
    const QCommandLineOption changes("changes", "Frame the first row of View > Changes.");
    const QCommandLineOption join("join", "Centre the view on the first open join (Track Check).");
    const QCommandLineOption zoom("zoom", "Then multiply the camera's distance by RATIO.", "RATIO");
    const QCommandLineOption pin("pin", "Then click the view at pixel X,Y (pins the readout).",
                                 "X,Y");
    const QCommandLineOption size("size", "The window's outer size, W,H.", "W,H");
    const QCommandLineOption profiles("profiles", "Dock View > Profiles at the bottom.");
    const QCommandLineOption lapLines(
        "lap-lines", "Dock View > Lap Line Check at the bottom and frame its finding ROW.", "ROW");
    const QCommandLineOption right("right", "With --profiles: dock it at the right.");
    const QCommandLineOption docks("docks",
                                   "Open every side window floating where it first opens.");
    const QCommandLineOption screen("screen", "Write the whole screen, not the window.");
    parser.addOptions(
        {reloadFrom, changes, join, zoom, pin, size, profiles, lapLines, right, docks, screen});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const QStringList at = parser.value(pin).split(',');
    const QStringList outer = parser.value(size).split(',');
    if ((args.size() != 2 && args.size() != 4) || (parser.isSet(pin) && at.size() != 2) ||
        (parser.isSet(size) && outer.size() != 2)) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    const float pitch = args.size() == 4 ? args[2].toFloat() : 40.0f;
    const float turn = args.size() == 4 ? args[3].toFloat() : -25.0f;

    std::string track = QFile::encodeName(args[0]).toStdString();
    QTemporaryDir scratch;
    if (parser.isSet(reloadFrom)) {
        const fs::path chosen(track);
        const fs::path copy = fs::path(scratch.path().toStdString()) / chosen.filename();
        if (!scratch.isValid() ||
            !SaveOver(chosen.parent_path().empty() ? "." : chosen.parent_path(),
                      copy.parent_path())) {
            std::fprintf(stderr, "virelap-screenshot: cannot copy the track's folder\n");
            return 1;
        }
        track = copy.string();
    }
    auto dialogs = std::make_unique<virelap::PathDialogs>(track, "virelap-screenshot");
    const virelap::PathDialogs& choice = *dialogs;
    virelap::TForm1 form(std::move(dialogs));
    form.show();
    for (int i = 0; i < 1000 && !form.windowHandle()->isExposed(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    form.Open1Click();
    if (choice.failed()) return 1;
    if (parser.isSet(reloadFrom)) {
        // By F5 alone: the watch would reload once more and leave nothing changed.
        form.ReloadWhenFilesChange1->setChecked(false);
        if (!SaveOver(QFile::encodeName(parser.value(reloadFrom)).toStdString(),
                      fs::path(track).parent_path())) {
            std::fprintf(stderr, "virelap-screenshot: cannot read %s\n",
                         qPrintable(parser.value(reloadFrom)));
            return 1;
        }
        form.Reload1Click();
    }
    if (parser.isSet(profiles)) {
        form.ProfilesClick();
        form.profilesDock()->setFloating(false);
        form.addDockWidget(parser.isSet(right) ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea,
                           form.profilesDock());
    }
    if (parser.isSet(lapLines)) {
        form.lapLineCheck().LapLineCheckClick();
        form.lapLineCheck().Dock()->setFloating(false);
        form.addDockWidget(Qt::BottomDockWidgetArea, form.lapLineCheck().Dock());
    }
    if (parser.isSet(size)) {
        const QSize wanted(outer[0].toInt(), outer[1].toInt());
        form.resize(form.size() + wanted - form.frameGeometry().size());
    }
    for (int i = 0; i < 50; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // The plots take what the controls leave of the window's height.
    if (parser.isSet(profiles) && !parser.isSet(right)) {
        form.resizeDocks({form.profilesDock()}, {form.height()}, Qt::Vertical);
        for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // View > Top, then the orbit.
    virelap::TGLSceneViewer& view = *form.GLSceneViewer1;
    virelap::Session& session = form.session();
    session.Resize({view.width(), view.height()});
    session.WholeTrack();
    session.TurnCamera(pitch, turn);
    // Seen at a slant the near end of the track comes closer: step back.
    if (pitch != 0.0f || turn != 0.0f) session.ScaleDistance(1.4f);
    if (parser.isSet(join)) {
        form.trackCheck().TrackCheckClick();
        QTableWidget* rows = form.trackCheck().Window()->Table();
        if (rows->rowCount() == 0) {
            std::fprintf(stderr, "virelap-screenshot: every join of the track closes\n");
            return 1;
        }
        rows->setCurrentCell(0, 0);
        form.trackCheck().Dock()->hide();
    }
    if (parser.isSet(changes)) {
        form.changes().ChangesClick();
        QTableWidget* rows = form.changes().Window()->Table();
        if (rows->rowCount() == 0) {
            std::fprintf(stderr, "virelap-screenshot: the reload changed nothing\n");
            return 1;
        }
        rows->setCurrentCell(0, 0);
        form.changes().Dock()->hide();
    }
    if (parser.isSet(lapLines)) {
        QTableWidget* rows = form.lapLineCheck().Window()->Table();
        const int row = parser.value(lapLines).toInt();
        if (row < 0 || row >= rows->rowCount()) {
            std::fprintf(stderr, "virelap-screenshot: the lap lines have no finding %d\n", row);
            return 1;
        }
        rows->setCurrentCell(row, 0);
    }
    if (parser.isSet(docks)) {
        form.ProfilesClick();
        form.trackCheck().TrackCheckClick();
        form.changes().ChangesClick();
        form.lapLineCheck().LapLineCheckClick();
        for (int i = 0; i < 50; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (parser.isSet(zoom)) session.ScaleDistance(parser.value(zoom).toFloat());
    form.Show(session.Output());
    view.repaint();
    QApplication::processEvents();
    if (parser.isSet(pin)) {
        // A click as the user makes it: press and release on one pixel.
        const QPointF pixel(at[0].toDouble(), at[1].toDouble());
        const QPointF global = view.mapToGlobal(pixel);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, pixel, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&view, &click);
        }
        view.repaint();
        QApplication::processEvents();
    }
    const std::string out = QFile::encodeName(args[1]).toStdString();
    const virelap::OutputStatus written = virelap::WritePngFile(
        session, out,
        parser.isSet(screen) ? form.screen()->grabWindow(0).toImage() : form.grab().toImage());
    if (!written.ok()) {
        std::fprintf(stderr, "virelap-screenshot: %s\n",
                     qPrintable(virelap::CouldNotWrite(out, written)));
        return 1;
    }
    return 0;
}
