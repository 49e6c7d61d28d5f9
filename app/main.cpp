#include <QApplication>

#include "app/form1.h"
#include "viewer/gl/surface_format.h"

int main(int argc, char** argv) {
    virelap::gl::RequestSurfaceFormat();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Virelap");
    QApplication::setDesktopFileName("virelap");
    virelap::TForm1 form;
    form.show();
    return QApplication::exec();
}
