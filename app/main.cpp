#include <QApplication>

#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Virelap");
    QApplication::setApplicationName("Virelap");
    QApplication::setDesktopFileName("virelap");
    virelap::TForm1 form;
    form.show();
    return QApplication::exec();
}
