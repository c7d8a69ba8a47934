#include "platform/Keyboard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Keyboard::Tracker tracker;
    application.installEventFilter(&tracker);
    return 0;
}
