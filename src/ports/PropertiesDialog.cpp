/*
 * Keeps the installed dialog in a function-local static, which current reads and install
 * overwrites through the returned reference.
 */
#include "ports/PropertiesDialog.h"

namespace {

PropertiesDialog*& installed()
{
    static PropertiesDialog* dialog = nullptr;
    return dialog;
}

} // namespace

PropertiesDialog* PropertiesDialog::current()
{
    return installed();
}

void PropertiesDialog::install(PropertiesDialog* dialog)
{
    installed() = dialog;
}
