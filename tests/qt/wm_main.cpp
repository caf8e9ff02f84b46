// The window tests on whatever display they are given; mit_fenstermanager.sh
// gives them Xvfb with openbox.
#include <gtest/gtest.h>

#include "qt/fehleranzeige.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("LC_ALL", "de_DE.UTF-8");
    ww::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
