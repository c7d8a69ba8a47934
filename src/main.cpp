/*
 * Runs the application built from the command line and returns its exit code.
 */
#include "app/App.h"

int main(int argc, char* argv[])
{
    App application(argc, argv);
    return application.run();
}
