#include "ports/DocumentPalettes.h"

#include "core/Variables.h"

namespace {

int actionsRunning = 0;
bool netsAsked = false;

void rebuildNets()
{
    if (Variables::Voir_Fen_Potentiel && DocumentPalettes::current() != nullptr)
        DocumentPalettes::current()->GenererLIste();
}

} // namespace

void DocumentPalettes::showDocument(Class_Document* document)
{
    if (document == shown)
        return;
    shown = document;
    if (DocumentPalettes* palettes = current())
        palettes->currentDocumentChanged();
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
