/*
 * Keeps the program's single hook table, built on first use.
 */
#include "app/AppHooks.h"

AppHooks& AppHooks::get()
{
    static AppHooks hooks;
    return hooks;
}

void AppHooks::clear()
{
    get() = AppHooks();
}
