/*
 * Runs the program: the command line is settled first and may end it at once with an exit status,
 * otherwise the window is shown, a path given is opened in it, and the event loop runs until the
 * application quits.
 */
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/form1.h"
#include "app/start_up.h"
#include "app/surface_format.h"

int main(int argc, char** argv) {
    // Before the application object: --help and --version need no display.
    const virelap::CommandLine line = virelap::ParseCommandLine({argv, argv + argc});
    if (line.exitStatus) {
        std::fputs(line.out.c_str(), stdout);
        std::fputs(line.err.c_str(), stderr);
        return *line.exitStatus;
    }
    virelap::RequestSurfaceFormat();
    QApplication app(argc, argv);
    // Set before the form is made, because a QSettings created without arguments finds its store
    // by these names.
    QApplication::setOrganizationName("Virelap");
    QApplication::setApplicationName("Virelap");
    QApplication::setDesktopFileName("virelap");
    virelap::TForm1 form;
    form.show();
    if (line.path) virelap::OpenAtStartUp(form, *line.path);
    return QApplication::exec();
}
