#include "app/App.h"
#include "platform/HeapSettings.h"

int main(int argc, char* argv[])
{
    HeapSettings::keepFreedMemory();
    App application(argc, argv);
    return application.run();
}
