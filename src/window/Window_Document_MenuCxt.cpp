/*
 * Builds the context menu of one view and carries out the chosen row. The English rows from
 * ElementsMenuCxt serve both as the source of the translated texts and as the identifiers that
 * ChoisirMenuCxtHook returns, which TraitementCxtMenu then matches to a selection by type or a
 * point edit.
 */
#include "core/View.h"
#include "window/Window_Document.h"

#include "core/LANGAGE.h"
#include "core/UnitConversions.h"
#include "document/Class_Document.h"

#include <cmath>

// The wording is part of the logic: the text after "Select " becomes the type key, so "Select
// wire" gives L_wire and, on the board, "Select pin" gives R_pin.
QStringList Window_Document::ElementsMenuCxt(View side)
{
    if (side == View::Schematic)
        return { QStringLiteral("Select line"), QStringLiteral("Select wire"), QStringLiteral("Select knot"),
            QStringLiteral("Select BUS"), QStringLiteral("Select BUS I/O"), QStringLiteral("Select oval"),
            QStringLiteral("Select polygon"), QStringLiteral("Select text"), QStringLiteral("Select link"),
            QStringLiteral("-"), QStringLiteral("Add a point"), QStringLiteral("Delete a point") };
    return { QStringLiteral("Select road"), QStringLiteral("Select pin"), QStringLiteral("Select line"),
        QStringLiteral("Select oval"), QStringLiteral("Select polygon"), QStringLiteral("Select text"),
        QStringLiteral("Select link"), QStringLiteral("-"), QStringLiteral("Add a point"),
        QStringLiteral("Delete a point") };
}

// The choice is told by the English name, whatever the language shown.
void Window_Document::TraitementCxtMenu(View side)
{
    if (MyDocument == nullptr || !ChoisirMenuCxtHook)
        return;
    const double step = canvas(side).Unite_Pas();
    // The position is taken before the menu opens, so the action applies where the pointer was
    // then.
    const auto x = static_cast<int32_t>(std::lround(MethodesGlobales::Convert_Arrondir_um(mouse.SourisX, step)));
    const auto y = static_cast<int32_t>(std::lround(MethodesGlobales::Convert_Arrondir_um(mouse.SourisY, step)));
    const QStringList names = ElementsMenuCxt(side);
    QStringList texts;
    for (const QString& name : names)
        texts << (name == u'-' ? name : LANGAGE::Langue(name, QStringLiteral("Document MenuCxt")));
    const QString chosen = ChoisirMenuCxtHook(names, texts);
    // Tested again because the document may have gone while the hook ran.
    if (MyDocument == nullptr)
        return;
    bool change = false;
    if (chosen.contains(QStringLiteral("Select "))) {
        QString key = chosen;
        key.replace(QStringLiteral("Select "), side == View::Schematic ? QStringLiteral("L_") : QStringLiteral("R_"));
        change = MyDocument->Selectionner_Type(x, y, key);
    } else if (chosen == QStringLiteral("Add a point") || chosen == QStringLiteral("Delete a point")) {
        // Only a selection can change; without one nothing is recorded.
        if (MyDocument->NmbOBJSel() > 0)
            applyEdit(DocumentChange(DocumentChange::SelectedObjects, side),
                [&](Class_Document& doc) { doc.Selection_AjoutSupriPT(x, y, chosen.startsWith(u'A'), side); });
    }
    // Only a selection by type sets change; point edits go through applyEdit instead.
    if (change)
        Dessiner(Redraw::Document | Redraw::Temporary, side);
}
