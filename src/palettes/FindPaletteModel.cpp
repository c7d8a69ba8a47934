#include "palettes/FindPaletteModel.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteWriter.h"
#include "ports/DocumentWindow.h"

namespace {

// What the file would hold of the document's objects: a replacement that
// leaves it unchanged changed nothing.
QByteArray contenuObjets(Class_Document& document)
{
    ByteWriter stream;
    for (const auto& object : document.Objets)
        object->Enregistrer(stream);
    return stream.bytes();
}

} // namespace

void FindPaletteModel::setRemplacement(const QString& text)
{
    Champ_Remplace = ByteWriter::storedText(text);
    if (modeRemplacer())
        Option = OptionTexte;
}

void FindPaletteModel::choisirOption(int32_t index)
{
    if (optionsActives() && (index == OptionPotentiel || index == OptionTexte))
        Option = index;
}

QString FindPaletteModel::legendeBouton() const
{
    return modeRemplacer() ? LANGAGE::Langue(QStringLiteral("Replace"), QStringLiteral("FloatingWindows"))
                           : LANGAGE::Langue(QStringLiteral("Search"), QStringLiteral("FloatingWindows"));
}

void FindPaletteModel::chercher(Class_Document* document) const
{
    if (document == nullptr)
        return;
    if (modeRemplacer()) {
        remplacer(*document);
        return;
    }
    document->Selection_Desselectionner();
    if (Option == OptionPotentiel)
        document->Chercher_Potentiel(document->Electric_Potentiels_TrouverNum(ChampAchercher));
    else
        chercherTexte(*document, ChampAchercher);
}

void FindPaletteModel::chercherTexte(Class_Document& document, const QString& text) const
{
    const int32_t found = document.Chercher_Texte(text, Case_Schema, Case_Routage, true);
    MethodesGlobales::Message(QString::number(found)
        + LANGAGE::Langue(QStringLiteral(" occurrence(s) found."), QStringLiteral("FloatingWindows")));
}

// A replacement that matches nothing keeps the last undo and leaves the
// document unmodified. One that changes texts may rename nets (bus and label
// texts name them), so the document is checked again. The objects that now
// carry the replacement are then shown as a search shows its finds.
void FindPaletteModel::remplacer(Class_Document& document) const
{
    const QByteArray before = contenuObjets(document);
    bool changed = false;
    document.edit(
        [&] {
            document.Chercher_Remplacer_Texte(
                ChampAchercher, Champ_Remplace, Case_Schema, Case_Routage, ChercheOnSelection);
            changed = contenuObjets(document) != before;
            return changed;
        },
        document.TotalVerif ? Class_Document::EditNets::None : Class_Document::EditNets::Whole);
    if (changed && document.MyWindow != nullptr) {
        document.MyWindow->Dessiner(true, true, true, true);
        document.MyWindow->Dessiner(true, true, true, false);
    }
    chercherTexte(document, Champ_Remplace);
}
