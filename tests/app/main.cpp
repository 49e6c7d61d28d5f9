// The GUI tests share one application object, as the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "viewer/gl/surface_format.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    virelap::gl::RequestSurfaceFormat();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
