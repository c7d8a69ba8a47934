#include "ports/DocumentPalettes.h"

#include "core/Variables.h"

namespace {

DocumentPalettes* installed = nullptr;
int actionsRunning = 0;
bool netsAsked = false;

void rebuildNets()
{
    if (Variables::Voir_Fen_Potentiel && installed != nullptr)
        installed->GenererLIste();
}

} // namespace

DocumentPalettes* DocumentPalettes::current()
{
    return installed;
}

void DocumentPalettes::install(DocumentPalettes* palettes)
{
    installed = palettes;
}

void DocumentPalettes::refreshNets()
{
    if (actionsRunning > 0)
        netsAsked = true;
    else
        rebuildNets();
}

DocumentPalettes::UserAction::UserAction()
{
    ++actionsRunning;
}

DocumentPalettes::UserAction::~UserAction()
{
    if (--actionsRunning > 0 || !netsAsked)
        return;
    netsAsked = false;
    rebuildNets();
}
