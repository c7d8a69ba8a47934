/*
 * Keeps one unowned pointer to the dialogs that answer the application's questions.
 */
#include "app/AppDialogs.h"

namespace {

AppDialogs* installed = nullptr;

} // namespace

AppDialogs* AppDialogs::current()
{
    return installed;
}

void AppDialogs::install(AppDialogs* dialogs)
{
    installed = dialogs;
}
