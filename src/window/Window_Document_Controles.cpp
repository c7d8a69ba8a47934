/*
 * Turns the window's controls into view settings and document operations. The zoom commands all
 * end in Set_Zoom, and dragging the handle ends in Set_Proportion, which relies on the position
 * noted by the preceding press. The toolbar buttons either call the document directly, mostly
 * after documentToEdit has agreed, or pass an action name to Action_Automatique.
 */
#include "core/View.h"
#include "window/Window_Document.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "platform/SafeMath.h"

void Window_Document::Zoom_Plus(View side)
{
    // Doubled in 64 bits and then saturated, so a very large zoom cannot wrap to a negative one.
    Set_Zoom(SafeMath::saturate(SafeMath::mul64(canvas(side).Zoom(), 2)), side, true);
}

void Window_Document::Zoom_Moins(View side)
{
    Set_Zoom(canvas(side).Zoom() / 2, side, true);
}

void Window_Document::ChoisirZoom(const QString& entry, View side)
{
    Set_Zoom(SafeMath::truncateToInt32(leadingNumber(entry)), side, true);
}

// Rows are kept by their leading number: 0.5 stays under a key starting with MenuPas, where the
// floor is 0.001, but is dropped under other keys, where it is 1. Without preferences the list is
// empty.
QStringList Window_Document::menuRows(const QString& key)
{
    QStringList list;
    if (Variables::Preferences)
        Variables::Preferences->Val_ReadList(QStringLiteral("EnvPrefs"), key, list);
    QStringList kept;
    for (const QString& entry : list) {
        if (leadingNumber(entry) >= (key.startsWith(QLatin1String("MenuPas")) ? 0.001 : 1.0))
            kept << entry;
    }
    return kept;
}

void Window_Document::Poignee_MouseDown(int32_t y)
{
    LastYBoutonRsz = y;
}

void Window_Document::Poignee_MouseDrag(int32_t y)
{
    if (y == LastYBoutonRsz)
        return;
    const double top = y - 2.0;
    // The proportion is in thousandths of the usable height. With FrameHeight 840 and y 433, top
    // is 431 and 400 / 800 gives 500.
    Set_Proportion(SafeMath::truncateToInt32((top - 31.0) / (FrameHeight - 40.0) * 1000.0));
    LastYBoutonRsz = y;
}

// The toolbar acts only while a document is current and something is
// selected. The document operation takes the undo snapshot and marks the
// document modified itself, and only when it does not refuse the action.
namespace {

Class_Document* documentToEdit(Class_Document* document)
{
    if (document == nullptr || Variables::CurrentDocument == nullptr || !document->HasSelection())
        return nullptr;
    return document;
}

} // namespace

void Window_Document::Bouton_Proprietes()
{
    if (MyDocument != nullptr && Variables::CurrentDocument != nullptr)
        MyDocument->Selection_AfficherProprietes();
}

void Window_Document::Bouton_Effacer()
{
    if (Class_Document* document = documentToEdit(MyDocument)) {
        document->Selection_Supprimer();
    }
}

void Window_Document::Bouton_Dupliquer()
{
    if (Class_Document* document = documentToEdit(MyDocument)) {
        document->Selection_Dupliquer();
    }
}

void Window_Document::Bouton_Rotation270()
{
    // No selection is required here, unlike documentToEdit, because Action_Automatique also turns
    // the pending objects of a tool in progress.
    if (Variables::CurrentDocument != nullptr)
        Action_Automatique(QStringLiteral("Rotation270"));
}

void Window_Document::Bouton_Rotation90()
{
    if (Variables::CurrentDocument != nullptr)
        Action_Automatique(QStringLiteral("Rotation90"));
}

void Window_Document::Bouton_MiroirH()
{
    if (Variables::CurrentDocument != nullptr)
        Action_Automatique(QStringLiteral("MiroirH"));
}

void Window_Document::Bouton_MiroirV()
{
    if (Variables::CurrentDocument != nullptr)
        Action_Automatique(QStringLiteral("MiroirV"));
}

void Window_Document::Bouton_Associer()
{
    if (Class_Document* document = documentToEdit(MyDocument))
        document->Selection_Assembler();
}

void Window_Document::Bouton_Dissocier()
{
    if (Class_Document* document = documentToEdit(MyDocument))
        document->Selection_Dissocier();
}
