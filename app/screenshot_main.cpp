// Opens a track in the viewer's window, turns the camera so that the track
// shows in perspective, and writes the window as a PNG.
//
//   virelap-screenshot TRACK OUT.png [PITCH TURN]
//
// PITCH and TURN are the degrees the camera orbits from straight above the
// middle of the track (defaults 40 and -25). Runs on any display; under Xvfb
// through scripts/screenshot.sh.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "app/form1.h"
#include "app/scratch_settings.h"
#include "viewer/gl/surface_format.h"
#include "viewer/navigation.h"

namespace {

// The file choice answered with the path; errors go to stderr.
class ScriptedChoice : public virelap::Dialogs {
  public:
    explicit ScriptedChoice(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> ChooseTrackFile(QWidget*, const QString&) override { return path_; }
    void ShowError(QWidget*, const QString& text, const QString&) override {
        std::fprintf(stderr, "virelap-screenshot: %s\n", qPrintable(text));
        failed_ = true;
    }
    std::optional<virelap::ExportChoice> ChooseExportFile(QWidget*) override {
        return std::nullopt;
    }
    void Beep() override {}
    bool failed() const { return failed_; }

  private:
    std::string path_;
    bool failed_ = false;
};

// Target on the middle of everything drawn, camera far enough above it for
// the whole track to fit, then the orbit.
void FrameTrack(virelap::Scene& scene, float pitch, float turn) {
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                   std::numeric_limits<float>::lowest()};
    for (const auto& line : scene.TRKMesh.Children) {
        for (const auto& node : line->Nodes()) {
            const float p[3] = {node.X, node.Y, node.Z};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], p[i]);
                hi[i] = std::max(hi[i], p[i]);
            }
        }
    }
    if (lo[0] > hi[0]) return;  // nothing to frame
    const float radius =
        std::max(1.0f, 0.5f * std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]));
    const float x = 0.5f * (lo[0] + hi[0]);
    const float y = 0.5f * (lo[1] + hi[1]);
    const float z = 0.5f * (lo[2] + hi[2]);
    // The view spans 43 degrees from top to bottom.
    const float distance = 1.15f * radius / std::tan(21.6f * 3.14159265f / 180.0f);
    scene.GLDummyCube1.MoveTo(x, y, z);
    scene.GLCamera1.MoveTo(x, y, z + distance);
    virelap::OrbitCamera(scene.GLCamera1, pitch, turn);
}

}  // namespace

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

    auto dialogs = std::make_unique<ScriptedChoice>(QFile::encodeName(args[1]).toStdString());
    const ScriptedChoice& choice = *dialogs;
    virelap::TForm1 form(std::move(dialogs));
    form.show();
    for (int i = 0; i < 1000 && !form.windowHandle()->isExposed(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    form.Open1Click();
    if (choice.failed()) return 1;

    FrameTrack(form.state().scene, pitch, turn);
    form.GLSceneViewer1->repaint();
    QApplication::processEvents();
    if (!form.grab().toImage().save(args[2], "PNG")) {
        std::fprintf(stderr, "virelap-screenshot: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
