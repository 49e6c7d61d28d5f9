// Opens a track in the viewer's window, turns the camera so that the track
// shows in perspective, and writes the window as a PNG.
//
//   virelap-screenshot TRACK OUT.png [PITCH TURN]
//
// PITCH and TURN are the degrees the camera orbits from the view of View >
// Whole Track (defaults 40 and -25; 0 0 is that view itself). Runs on any display; under Xvfb
// through scripts/screenshot.sh.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWindow>
#include <cstdio>
#include <string>

#include "app/form1.h"
#include "app/path_dialogs.h"
#include "app/scratch_settings.h"
#include "viewer/gl/surface_format.h"
#include "viewer/navigation.h"
#include "viewer/view_fit.h"

int main(int argc, char** argv) {
    virelap::gl::RequestSurfaceFormat();
    QApplication app(argc, argv);
    // The picture shows every line, whatever the user chose to hide.
    const virelap::ScratchSettings settings;
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: virelap-screenshot TRACK OUT.png [PITCH TURN]\n");
        return 2;
    }
    const float pitch = args.size() == 5 ? args[3].toFloat() : 40.0f;
    const float turn = args.size() == 5 ? args[4].toFloat() : -25.0f;

    auto dialogs = std::make_unique<virelap::PathDialogs>(QFile::encodeName(args[1]).toStdString(),
                                                          "virelap-screenshot");
    const virelap::PathDialogs& choice = *dialogs;
    virelap::TForm1 form(std::move(dialogs));
    form.show();
    for (int i = 0; i < 1000 && !form.windowHandle()->isExposed(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    form.Open1Click();
    if (choice.failed()) return 1;

    // View > Whole Track, then the orbit.
    virelap::Scene& scene = form.state().scene;
    virelap::WholeTrack(scene, {form.GLSceneViewer1->width(), form.GLSceneViewer1->height()});
    virelap::OrbitCamera(scene.GLCamera1, pitch, turn);
    // Seen at a slant the near end of the track comes closer: step back.
    if (pitch != 0.0f || turn != 0.0f) virelap::MoveCameraDistance(scene.GLCamera1, 1.4f);
    form.GLSceneViewer1->repaint();
    QApplication::processEvents();
    if (!form.grab().toImage().save(args[2], "PNG")) {
        std::fprintf(stderr, "virelap-screenshot: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
