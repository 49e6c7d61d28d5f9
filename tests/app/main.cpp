// The GUI tests share one application object, as the program does. Settings
// go to a scratch folder, never to the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("virelap");
    QApplication::setApplicationName("virelap_gui_tests");
    return RUN_ALL_TESTS();
}
