// A shown Form1 with the ways of reading what an open or a reload did: the
// status line, the recent tracks menu, and files replaced as editors save.
#pragma once

#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "session/session_inspector.h"
#include "tests/app/form_fixture.h"

namespace virelap::testing {

class TrackOpenerTest : public FormFixture {
  public:
    // The clock time of a reload reads "HH:MM:SS".
    std::string Status() const { return WithoutClock(form->StatusBar1->Text().toStdString()); }
    bool StatusStartsWith(const std::string& text) const { return Status().rfind(text, 0) == 0; }
    // Waits for the status line to start with text, for at most a second
    // unless told.
    bool WaitForStatus(const std::string& text, int milliseconds = 1000) {
        return QTest::qWaitFor([&] { return StatusStartsWith(text); }, milliseconds);
    }
    void OpenWithDialog(const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
    }
    // Writes the file anew beside the old one and renames it over it, as
    // editors save.
    void Replace(const std::filesystem::path& file, const writer::Bytes& bytes) {
        const std::filesystem::path fresh = file.string() + ".new";
        writer::WriteBytes(fresh, bytes);
        std::filesystem::rename(fresh, file);
    }
    // The camera somewhere an open would not put it: nearer, and turned.
    void MoveCameraAway() {
        const TLinePoint& p = state().Points.CenterPoints()[30];
        scene().target.MoveTo(p.X, p.Y, p.Z);
        scene().camera.MoveTo(p.X + 40.0f, p.Y - 60.0f, p.Z + 150.0f);
        QApplication::processEvents();
    }
    // The captions of File > Open Recent as it opens, "-" for the separator.
    std::vector<std::string> RecentMenu() {
        form->OpenRecent1->popup(form->mapToGlobal(QPoint(100, 100)));
        std::vector<std::string> captions;
        for (QAction* action : form->OpenRecent1->actions()) {
            captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        form->OpenRecent1->hide();
        return captions;
    }
    static bool Same(const TCoordinates& a, const TCoordinates& b) {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
    }
};

}  // namespace virelap::testing
