#include "app/App.h"

#include <gtest/gtest.h>

// These tests run inside the program's own application object, which handles
// each event as one user action.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    App application(argc, argv);
    return RUN_ALL_TESTS();
}
