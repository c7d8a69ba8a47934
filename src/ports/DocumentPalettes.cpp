/*
 * Tracks the document the palettes show and merges nets refreshes: during a user action a request
 * only sets a flag, and the follower rebuilds once at its end.
 */
#include "ports/DocumentPalettes.h"

#include "core/Variables.h"
#include "platform/UserAction.h"

#include <utility>

namespace {

bool netsAsked = false;

void rebuildNets()
{
    if (Variables::Voir_Fen_Potentiel && DocumentPalettes::current() != nullptr)
        DocumentPalettes::current()->GenererLIste();
}

bool rebuildAskedNets()
{
    // Clears the flag as it reads it, so ten requests in one action give one rebuild.
    if (!std::exchange(netsAsked, false))
        return false;
    rebuildNets();
    return true;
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
    static const UserAction::Follower atActionEnd(rebuildAskedNets);
    if (UserAction::running())
        netsAsked = true;
    else
        rebuildNets();
}
