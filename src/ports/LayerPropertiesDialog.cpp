/*
 * Keeps the installed dialog in a file-local pointer, null until install, without owning it.
 */
#include "ports/LayerPropertiesDialog.h"

namespace {

LayerPropertiesDialog* installed = nullptr;

} // namespace

LayerPropertiesDialog* LayerPropertiesDialog::current()
{
    return installed;
}

void LayerPropertiesDialog::install(LayerPropertiesDialog* dialog)
{
    installed = dialog;
}
