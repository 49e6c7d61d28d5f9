// Opens a track in the viewer's window, opens View > Profiles, rides Follow
// for a moment and pins a point, and writes the profiles window as a PNG.
//
//   virelap-profiles-screenshot TRACK OUT.png
//
// Runs on any display; under Xvfb, for example:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/virelap-profiles-screenshot T.TRK out.png
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>
#include <cstdio>
#include <string>

#include "app/form1.h"
#include "app/path_dialogs.h"
#include "app/profiles_window.h"
#include "app/window_output.h"

namespace {

void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: virelap-profiles-screenshot TRACK OUT.png\n");
        return 2;
    }
    auto dialogs = std::make_unique<virelap::PathDialogs>(QFile::encodeName(args[1]).toStdString(),
                                                          "virelap-profiles-screenshot");
    const virelap::PathDialogs& choice = *dialogs;
    virelap::TForm1 form(std::move(dialogs));
    form.show();
    RunEventsFor(300);
    form.Open1Click();
    if (choice.failed()) return 1;

    form.ProfilesClick();
    virelap::ProfilesWindow& profiles = *form.profilesWindow();
    RunEventsFor(300);
    form.Button3Click();  // Follow, on the centre line
    RunEventsFor(1500);
    const virelap::ProfileTable& table = profiles.table();
    if (table.Records() > 0) profiles.SetPinnedDistance(table.Distance.back() * 0.6);
    RunEventsFor(300);
    const std::string out = QFile::encodeName(args[2]).toStdString();
    const virelap::OutputStatus written =
        virelap::WritePngFile(form.session(), out, profiles.grab().toImage());
    if (!written.ok()) {
        std::fprintf(stderr, "virelap-profiles-screenshot: %s\n",
                     qPrintable(virelap::CouldNotWrite(out, written)));
        return 1;
    }
    return 0;
}
