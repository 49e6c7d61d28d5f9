// A shown Form1 with scripted dialogs, and ways to read back what it draws.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "session/session_inspector.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tests/app/scripted_dialogs.h"
#include "viewer/projection.h"

namespace virelap::testing {

class FormFixture : public ::testing::Test {
  public:
    void SetUp() override;
    // A new window, with the settings as they are.
    void SetUpForm();

    State& state() { return StateOf(form->session()); }
    Scene& scene() { return StateOf(form->session()).scene; }
    // The log, line by line.
    std::vector<std::string> LogLines() const;
    // One real frame of GLSceneViewer1.
    QImage Frame();
    // Where a scene point shows in the view, as the camera stands now.
    PixelPoint Pixel(double x, double y, double z);

    // A small track laid out in a folder: two straights heading north-east
    // from (100, 50) scene units, 5 units high, traces 30 units either side of
    // the centre, the six lap lines at distinct lateral positions; 100 records
    // over a length that is no multiple of 100, so the walk takes 101 steps.
    std::string WriteTrack();
    // The same track in another folder.
    std::string WriteTrackIn(const std::filesystem::path& folder);

    writer::TempFolder dir;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

// The status line's text with the time of day a reload gives ("at 10:42:07")
// as "at HH:MM:SS", so that tests can compare it whole.
std::string WithoutClock(const std::string& status);
// A colour of the scene as the frame shows it.
QColor Colour(const Rgba& c);
// Every pixel of the frame near the colour.
std::vector<QPoint> PixelsOf(const QImage& frame, const QColor& colour);
// How far the point lies from the segment a-b, in pixels.
double DistanceToSegment(double px, double py, PixelPoint a, PixelPoint b);

// The colours seen in the 3 x 3 pixels around a point (black left out).
std::vector<QColor> ColoursAround(const QImage& image, PixelPoint at);
bool Near(const QColor& a, const QColor& b, int tolerance = 3);
bool Contains(const std::vector<QColor>& colours, const QColor& wanted);
// Whether every colour is one of the allowed.
bool OnlyOf(const std::vector<QColor>& colours, const std::vector<QColor>& allowed);

}  // namespace virelap::testing
