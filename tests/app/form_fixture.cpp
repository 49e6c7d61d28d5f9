/*
 * Builds the main window with scripted dialogs for the window tests and reads back what it shows:
 * the log, a rendered frame, and the pixel where a scene point lands. SetUp() clears the stored
 * settings and then calls SetUpForm(), which by itself builds a form and keeps them. The track
 * writers make the files that tests open through the queued dialog choices. The colour helpers
 * work on captured images: PixelsOf() and ColoursAround() collect from them, and Near() decides
 * what counts as a match, also for Contains() and OnlyOf().
 */
#include "tests/app/form_fixture.h"

#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <regex>

namespace virelap::testing {

void FormFixture::SetUp() {
    // Each test starts with no recent tracks and the settings' defaults.
    QSettings().clear();
    SetUpForm();
}

void FormFixture::SetUpForm() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Taken before the form becomes the owner; the pointer is good only as long as that form
    // lives.
    dialogs = scripted.get();
    form = std::make_unique<TForm1>(std::move(scripted));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

std::vector<std::string> FormFixture::LogLines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = form->Memo1->document()->begin(); b.isValid(); b = b.next()) {
        lines.push_back(b.text().toStdString());
    }
    return lines;
}

QImage FormFixture::Frame() {
    // The test may have moved the camera behind the session's back.
    form->Show(SessionInspector::Refresh(form->session()));
    // RGB32 ignores alpha, so colours are compared by red, green and blue alone.
    return form->GLSceneViewer1->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

PixelPoint FormFixture::Pixel(double x, double y, double z) {
    const ViewportSize size{form->GLSceneViewer1->width(), form->GLSceneViewer1->height()};
    const ViewBasis basis = LookAtBasis(scene().camera).value_or(ViewBasis{});
    auto pixel = ViewProjector(scene().camera, basis, size).Pixel(x, y, z);
    EXPECT_TRUE(pixel.has_value()) << x << ", " << y << ", " << z;
    // Far outside any image, so after the failure above ColoursAround() finds nothing there and
    // the test can go on.
    return pixel.value_or(PixelPoint{-100, -100});
}

std::string FormFixture::WriteTrack() {
    return WriteTrackIn(dir.path());
}

std::string FormFixture::WriteTrackIn(const std::filesystem::path& folder) {
    constexpr int32_t kUnit = 19685;  // track units to a scene unit
    // 30 scene units come to 590550 track units.
    const int32_t half = 30 * kUnit;
    const writer::TrkFile trk = writer::TrackBuilder({-half, half})
                                    .StartAt(100 * kUnit, 50 * kUnit, 1 << 29)  // 45 degrees
                                    .Height(5 * kUnit)
                                    .Straight(2000000)
                                    .Straight(2000050)
                                    .Build();
    writer::LapSet laps;
    // Six different offsets, none of them zero, so the laps can be told apart and none runs at
    // offset zero.
    const float dlats[kLapFileCount] = {-20.0f, -12.0f, -4.0f, 4.0f, 12.0f, 20.0f};
    for (int i = 0; i < kLapFileCount; ++i)
        laps[static_cast<size_t>(i)] = writer::UniformLap(100, dlats[i]);
    writer::WriteLapFiles(folder, laps);
    writer::WriteBytes(folder / "TRACK.TRK", writer::Serialize(trk));
    return (folder / "TRACK.TRK").string();
}

// Puts fixed letters in place of a time such as " at 12:34:56", so statuses can be compared whole;
// a status without a time comes back unchanged.
std::string WithoutClock(const std::string& status) {
    static const std::regex kClock(" at [0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
    return std::regex_replace(status, kClock, " at HH:MM:SS");
}

QColor Colour(const Rgba& c) {
    return QColor::fromRgbF(c.R, c.G, c.B);
}

std::vector<QPoint> PixelsOf(const QImage& frame, const QColor& colour) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (Near(frame.pixelColor(x, y), colour)) pixels.push_back({x, y});
        }
    }
    return pixels;
}

double DistanceToSegment(double px, double py, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // How far along the segment the nearest point lies, held to 0..1 so that a point past an end
    // is measured to that end. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, held to 1, and
    // a distance of 5. The two ends must differ, as the squared length is the divisor.
    const double t =
        std::clamp(((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

std::vector<QColor> ColoursAround(const QImage& image, PixelPoint at) {
    std::vector<QColor> colours;
    // floor() and not a bare cast, which would round -0.5 up to pixel 0. A point at (10.7, 4.2)
    // gives columns 9 to 11 and rows 3 to 5.
    const int cx = static_cast<int>(std::floor(at.x));
    const int cy = static_cast<int>(std::floor(at.y));
    for (int y = cy - 1; y <= cy + 1; ++y) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            if (!image.valid(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            // Pure black is left out, so an all-black block gives an empty list.
            if (c.red() + c.green() + c.blue() > 0) colours.push_back(c);
        }
    }
    return colours;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool Contains(const std::vector<QColor>& colours, const QColor& wanted) {
    return std::any_of(colours.begin(), colours.end(),
                       [&](const QColor& c) { return Near(c, wanted); });
}

bool OnlyOf(const std::vector<QColor>& colours, const std::vector<QColor>& allowed) {
    // True for an empty list, so a test that needs something drawn must ask Contains() as well.
    return std::all_of(colours.begin(), colours.end(),
                       [&](const QColor& c) { return Contains(allowed, c); });
}

}  // namespace virelap::testing
