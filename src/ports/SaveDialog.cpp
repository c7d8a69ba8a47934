/*
 * Keeps a non-owning pointer to the installed save dialog, null until install.
 */
#include "ports/SaveDialog.h"

namespace {

SaveDialog* installed = nullptr;

} // namespace

void SaveDialog::install(SaveDialog* dialog)
{
    installed = dialog;
}

SaveDialog* SaveDialog::current()
{
    return installed;
}
