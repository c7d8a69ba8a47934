// Text search, replace and the numbering of component designators.
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "ports/DocumentWindow.h"

namespace {

// Gives every group among the first count objects the next free numbers of
// the pattern, from 1, in drawing order.
void numberPattern(Class_Document& document, const QString& pattern, size_t count)
{
    int32_t k = 1;
    for (size_t j = 0; j < count; ++j) {
        ZeSuperObjet& object = *document.Objets[j];
        if (dynamic_cast<ZeEnsemble*>(&object) != nullptr)
            k = SafeMath::truncateToInt32(TextTools::leadingNumber(object.NumeroterTexte(k, pattern)));
    }
}

} // namespace

int32_t Class_Document::Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, bool highlight)
{
    std::vector<bool> found(Objets.size(), false);
    int32_t count = 0;
    for (size_t i = 0; i < Objets.size(); ++i) {
        ZeSuperObjet& object = *Objets[i];
        const bool asked = (object.Schema && inSchematic) || (object.Routage && inBoard);
        if (asked && object.Chercher_Texte(text, true, true, QString()) >= 1) {
            found[i] = true;
            ++count;
        }
    }
    if (!highlight)
        return count;
    for (size_t i = 0; i < Objets.size(); ++i)
        Objets[i]->Hightlight(found[i]);
    highlightsShown = count > 0;
    if (count > 0 && MyWindow != nullptr) {
        MyWindow->Dessiner(true, true, true, true);
        MyWindow->Dessiner(true, true, true, false);
    }
    return count;
}

void Class_Document::Chercher_Remplacer_Texte(
    const QString& text, const QString& replacement, bool schematicTexts, bool boardTexts, bool selectionOnly)
{
    Annuler_Sauver();
    // Only an object holding the text can change.
    const auto replace = [&](ZeSuperObjet& object) {
        if (object.Chercher_Texte(text, schematicTexts, boardTexts, QString()) >= 1)
            keepForUndo(object);
        object.Chercher_Texte(text, schematicTexts, boardTexts, replacement);
    };
    if (selectionOnly) {
        for (ZeSuperObjet* object : ObjetsSelectionnes)
            replace(*object);
    } else {
        for (const auto& object : Objets)
            replace(*object);
    }
}

void Class_Document::NumeroterLesTextes()
{
    edit([this] { numberTexts(); });
}

// Each pass numbers one marker of one pattern in every group; a group is
// asked again until it holds no marker.
void Class_Document::numberTexts()
{
    const size_t count = Objets.size();
    for (const auto& object : Objets)
        keepForUndo(*object);
    for (size_t i = 0; i < count; ++i) {
        for (QString pattern = Objets[i]->NumeroterTexte(0, QString()); !pattern.isEmpty();
             pattern = Objets[i]->NumeroterTexte(0, QString()))
            numberPattern(*this, pattern, count);
    }
    for (const auto& object : Objets)
        object->Set_Info(QString(), QString());
    Selection_Desselectionner();
}
