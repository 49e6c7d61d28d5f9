// The agreement test's window side: runs the steps of a table
// (tests/agreement/steps.json) through the real window, as a user would, and
// writes what the window shows after each step as JSON, for
// web/tests/agreement.mjs to hold the page to.
//
//   virelap-agreement-window STEPS.json SAMPLES_DIR OUT.json
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/changes_window.h"
#include "app/form1.h"
#include "app/go_to_dialog.h"
#include "app/profiles_window.h"
#include "app/scratch_settings.h"
#include "app/surface_format.h"
#include "app/track_check_window.h"
#include "tests/app/scripted_dialogs.h"

namespace {

using nlohmann::json;
using virelap::TForm1;

// Processes events until the time is up instead of sleeping, so timers and file notifications
// still arrive. Each pass may take up to 5 ms, and an event that runs long can push the end past
// the limit.
void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Expects an array of two integers, x then y, such as [120, 80]. The subscripts do not check
// bounds, so a shorter array must not get here.
QPoint PointOf(const json& at) {
    return {at[0].get<int>(), at[1].get<int>()};
}

json RowsOf(const QTableWidget* table) {
    json rows = json::array();
    // A null table and a table without rows both come out as an empty array. For the rest, each
    // cell must hold an item, since item() returns null for an unset one.
    if (table == nullptr) return rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        json row = json::array();
        for (int c = 0; c < table->columnCount(); ++c)
            row.push_back(table->item(r, c)->text().toStdString());
        rows.push_back(row);
    }
    return rows;
}

// What the window shows now.
json Shown(TForm1& form) {
    const virelap::SessionOutput& output = form.session().Output();
    json shown;
    shown["status"] = form.StatusBar1->Text().toStdString();
    shown["readout"] = form.ReadoutText1->text().toStdString();
    shown["measure"] = output.Measure;
    const virelap::Scene& scene = form.session().DrawnScene();
    shown["camera"] = {scene.camera.Position.X, scene.camera.Position.Y, scene.camera.Position.Z,
                       scene.target.Position.X, scene.target.Position.Y, scene.target.Position.Z};
    // The key is written as null while there is no profiles window, so each entry has the same
    // keys.
    if (form.profilesWindow() != nullptr) {
        shown["profileRange"] = {form.profilesWindow()->RangeFrom(),
                                 form.profilesWindow()->RangeTo()};
    } else {
        shown["profileRange"] = nullptr;
    }
    // Both list windows must exist by now; main() triggers them before the first step.
    shown["joins"] = RowsOf(form.trackCheck().Window()->Table());
    shown["changes"] = RowsOf(form.changes().Window()->Table());
    return shown;
}

// Waits for the window's next completed or failed reload after a change.
bool UntilReloaded(TForm1& form, const QString& before) {
    // The text has to differ from `before` as well, because an earlier reload may have left
    // "Reloaded" in the status bar and the wait would end at once. Events are processed while
    // waiting; after 10 seconds the result is false.
    return QTest::qWaitFor(
        [&] {
            const QString now = form.StatusBar1->Text();
            return now != before && (now.contains("Reloaded") || now.contains("not reloaded"));
        },
        10000);
}

void Copy(const std::filesystem::path& from, const std::filesystem::path& to, size_t bytes) {
    std::ifstream in(from, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Zero keeps the whole file, and so does a count at or above its size: of 1000 bytes, 400
    // keeps the first 400, while 0 or 5000 keeps all.
    if (bytes > 0 && bytes < content.size()) content.resize(bytes);
    // A new file renamed over the old one, as an editor saves.
    const std::filesystem::path next = to.string() + ".new";
    // The temporary stream is closed at the end of this statement, so the content is fully written
    // before the rename.
    std::ofstream(next, std::ios::binary) << content;
    std::filesystem::rename(next, to);
}

// Carries out one table step, chosen by its "do" word; an unknown word only processes events.
// Files are read from `samples` and changed in `folder`.
void Step(TForm1& form, const json& step, const std::filesystem::path& samples,
          const std::filesystem::path& folder, const std::string& track) {
    const std::string what = step["do"];
    QWidget* view = form.GLSceneViewer1;
    if (what == "open") {
        form.OpenPath((folder / track).string());
    } else if (what == "drag") {
        const QPoint from = PointOf(step["from"]);
        const QPoint to = PointOf(step["to"]);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // Four even moves, the last exactly on `to`: from (0, 0) to (100, 40) they are (25, 10),
        // (50, 20), (75, 30) and (100, 40).
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(view, from + (to - from) * i / 4);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    } else if (what == "wheel") {
        const QPointF at = PointOf(step["at"]);
        // One event per notch: 120 is in eighths of a degree, so 15 degrees, the usual wheel step.
        for (int i = 0; i < step["notches"].get<int>(); ++i) {
            // As the window system delivers it: sendEvent() would mark it as
            // the program's own.
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(view, &wheel);
        }
    } else if (what == "click") {
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(step["at"]));
    } else if (what == "ctrlClicks") {
        for (const json& at : step["at"]) {
            QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, PointOf(at));
        }
    } else if (what == "goTo") {
        // Has to come before goToDialog() is dereferenced.
        form.GoToClick();
        virelap::GoToDialog& dialog = *form.goToDialog();
        dialog.Kind()->setCurrentIndex(step["kind"] == "segment"  ? 0
                                       : step["kind"] == "record" ? 1
                                                                  : 2);
        // QString::number keeps six significant digits, so 1500 is typed as "1500" but 1234567 as
        // "1.23457e+06".
        dialog.Number()->setText(QString::number(step["value"].get<double>()));
        dialog.GoButton()->click();
    } else if (what == "follow") {
        // The ticks are called directly between the two clicks, with no event loop running here,
        // so the table sets their number and not a timer.
        form.Button3->click();
        for (int i = 0; i < step["ticks"].get<int>(); ++i) form.GLScene1Progress();
        form.Button3->click();
    } else if (what == "profileZoom") {
        form.ProfilesClick();
        if (!QTest::qWaitForWindowExposed(form.profilesWindow())) {
            std::fprintf(stderr, "the profiles do not show\n");
        }
        for (int i = 0; i < step["notches"].get<int>(); ++i) {
            form.profilesWindow()->ZoomAbout(step["at"].get<double>(), -120);
        }
    } else if (what == "replace") {
        // Taken before the copy; read afterwards, it could already be the new text and the wait
        // would miss the reload.
        const QString before = form.StatusBar1->Text();
        Copy(samples / step["from"].get<std::string>(), folder / step["file"].get<std::string>(),
             step.value("bytes", size_t{0}));
        if (!UntilReloaded(form, before))
            std::fprintf(stderr, "no reload after %s\n", what.c_str());
    }
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    virelap::RequestSurfaceFormat();
    QApplication app(argc, argv);
    // Checked after QApplication is built, which removes Qt's own options such as -platform from
    // argc and argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: virelap-agreement-window STEPS.json SAMPLES_DIR OUT.json\n");
        return 2;
    }
    const virelap::ScratchSettings settings;
    const json table = json::parse(std::ifstream(argv[1]));
    const std::filesystem::path samples =
        std::filesystem::path(argv[2]) / table["sample"].get<std::string>();
    // Declared before the form, so the form is destroyed first and the folder is deleted after it.
    QTemporaryDir work;
    const std::filesystem::path folder = std::filesystem::path(work.path().toStdString()) / "track";
    // Steps replace files in this copy, leaving the samples as they were. Without the recursive
    // option, only files directly in the folder are copied.
    std::filesystem::copy(samples, folder);

    auto dialogs = std::make_unique<virelap::testing::ScriptedDialogs>();
    TForm1 form(std::move(dialogs));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    // The lists' docks open from the start: what they show is compared.
    form.trackCheck().TrackCheckClick();
    form.changes().ChangesClick();
    json out = json::array();
    for (const json& step : table["steps"]) {
        Step(form, step, samples, folder, table["track"]);
        // The watch settles before what shows is read.
        RunEventsFor(50);
        out.push_back({{"name", step["name"]}, {"shown", Shown(form)}});
    }
    std::ofstream(argv[3]) << out.dump(1) << "\n";
    // A step that timed out has only printed to stderr, so the exit code is still 0.
    return 0;
}
