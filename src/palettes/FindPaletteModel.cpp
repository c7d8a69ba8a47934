#include "palettes/FindPaletteModel.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteWriter.h"
#include "ports/DocumentWindow.h"

namespace {

// What the file would hold of the document's objects: a replacement that
// leaves it unchanged changed nothing.
QByteArray objectContents(Class_Document& document)
{
    ByteWriter stream;
    for (const auto& object : document.Objets)
        object->Enregistrer(stream);
    return stream.bytes();
}

} // namespace

void FindPaletteModel::setReplacement(const QString& text)
{
    Champ_Remplace = ByteWriter::storedText(text);
    if (replaceMode())
        Option = OptionTexte;
}

void FindPaletteModel::chooseOption(int32_t index)
{
    if (optionsActives() && (index == OptionPotentiel || index == OptionTexte))
        Option = index;
}

QString FindPaletteModel::buttonCaption() const
{
    return replaceMode() ? LANGAGE::Langue(QStringLiteral("Replace"), QStringLiteral("FloatingWindows"))
                         : LANGAGE::Langue(QStringLiteral("Search"), QStringLiteral("FloatingWindows"));
}

void FindPaletteModel::find(Class_Document* document) const
{
    if (document == nullptr)
        return;
    if (replaceMode()) {
        replace(*document);
        return;
    }
    document->Selection_Desselectionner();
    if (Option == OptionPotentiel)
        document->Chercher_Potentiel(document->Electric_Potentiels_TrouverNum(ChampAchercher));
    else
        findText(*document, ChampAchercher);
}

void FindPaletteModel::findText(Class_Document& document, const QString& text) const
{
    const int32_t found = document.Chercher_Texte(text, Case_Schema, Case_Routage, true);
    MethodesGlobales::Message(QString::number(found)
        + LANGAGE::Langue(QStringLiteral(" occurrence(s) found."), QStringLiteral("FloatingWindows")));
}

// A replacement that matches nothing keeps the last undo and leaves the
// document unmodified. One that changes texts may rename nets (bus and label
// texts name them), so the document is checked again. The objects that now
// carry the replacement are then shown as a search shows its finds.
void FindPaletteModel::replace(Class_Document& document) const
{
    const QByteArray before = objectContents(document);
    document.edit(
        [&] {
            document.Chercher_Remplacer_Texte(
                ChampAchercher, Champ_Remplace, Case_Schema, Case_Routage, ChercheOnSelection);
            return objectContents(document) != before;
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets),
        document.TotalVerif ? Class_Document::EditNets::None : Class_Document::EditNets::Whole);
    findText(document, Champ_Remplace);
}
