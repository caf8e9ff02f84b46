// The widget tests need one application object for the whole run: ours, so
// that its last-net error handling is under test too.
#include <gtest/gtest.h>

#include <QByteArray>

#include "qt/fehleranzeige.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (test discovery at build time) needs no windows.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our users' regional settings: "," decimal, "." thousands.
    qputenv("LC_ALL", "de_DE.UTF-8");
    ww::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
