// The GUI tests share one application object, as the program does. Settings
// go to a scratch folder, never to the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/scratch_settings.h"
#include "app/surface_format.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    virelap::RequestSurfaceFormat();
    QApplication app(argc, argv);
    const virelap::ScratchSettings settings;
    return RUN_ALL_TESTS();
}
