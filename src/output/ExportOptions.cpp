/*
 * Applies the export window's rules after each click: the handler stores the new value, then
 * adjusts the choices that clash with it. Gerber rules out the schematic; the clipboard switches
 * to the selected sheet and takes either schematic or PCB.
 */
#include "output/ExportOptions.h"

#include "core/MethodesGlobales.h"

void ExportOptions::BoutonFormat_Action(int32_t index)
{
    Format = index;
    if (Format == Gerber) {
        SchemaActive = false;
        CaseSchema = false;
        Routage = true;
    } else {
        SchemaActive = true;
    }
}

void ExportOptions::BoutonDestination_Action(int32_t index)
{
    Destination = index;
    if (toClipboard()) {
        FeuilleActive = false;
        Feuille = FeuilleSelectionnee;
        if (CaseSchema && Routage) {
            MethodesGlobales::Erreur(
                QStringLiteral("You can't place at the same time scheme and PCB in the clipboard."), QString(), 2);
            CaseSchema = false;
        }
    } else {
        FeuilleActive = true;
    }
}

void ExportOptions::CaseSchema_Action(bool ticked)
{
    CaseSchema = ticked;
    FeuilleActive = ticked;
    // The box just ticked wins and the other is cleared, without a message; choosing the clipboard
    // with both ticked drops the schematic instead.
    if (toClipboard() && CaseSchema && Routage)
        Routage = false;
}

void ExportOptions::CaseRoutage_Action(bool ticked)
{
    Routage = ticked;
    CouchesActives = ticked;
    if (toClipboard() && CaseSchema && Routage)
        CaseSchema = false;
}
