// Text search, replace and the numbering of component designators.
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"

#include <algorithm>
#include <vector>

namespace {

// Whether one of the group's fields, or of its nested groups', is the pattern.
bool holdsPattern(const ZeEnsemble& group, const QString& pattern)
{
    const auto isPattern = [&pattern](const QString& value) { return TextTools::equalsIgnoreCase(value, pattern); };
    const auto nestedHolds = [&pattern](const auto& member) {
        const auto* nested = dynamic_cast<const ZeEnsemble*>(member.get());
        return nested != nullptr && holdsPattern(*nested, pattern);
    };
    return std::ranges::any_of(group.Infos, isPattern) || std::ranges::any_of(group.SousObjets, nestedHolds);
}

// Gives every group holding the pattern the next free numbers of the
// pattern, from 1, in drawing order. Only the places given can hold it; a
// group without it would only skip the numbers in use, as the next one does.
void numberPattern(Class_Document& document, const QString& pattern, const std::vector<size_t>& places)
{
    int32_t k = 1;
    for (const size_t j : places) {
        auto* group = dynamic_cast<ZeEnsemble*>(document.Objets[j].get());
        if (group != nullptr && holdsPattern(*group, pattern))
            k = SafeMath::truncateToInt32(TextTools::leadingNumber(group->NumeroterTexte(k, pattern)));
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
    if (count > 0)
        announce(DocumentChange::bothViews(DocumentChange::Highlights));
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
    edit([this] { numberTexts(); }, DocumentChange::bothViews(DocumentChange::Objects));
}

// Each pass numbers one marker of one pattern in every group; a group is
// asked again until it holds no marker. Then the objects changed show their
// fields again, as do those whose texts no longer showed them. The other
// objects are left as they are, untouched and not kept for Undo.
void Class_Document::numberTexts()
{
    const std::vector<size_t> places = placesToNumber();
    for (const size_t i : places)
        keepForUndo(*Objets[i]);
    for (const size_t i : places) {
        for (QString pattern = Objets[i]->NumeroterTexte(0, QString()); !pattern.isEmpty();
             pattern = Objets[i]->NumeroterTexte(0, QString()))
            numberPattern(*this, pattern, places);
    }
    for (const size_t i : places)
        Objets[i]->Set_Info(QString(), QString());
    numberingWatch.settled();
    Selection_Desselectionner();
}

// Since the last numbering, only the objects noted as they changed or came
// can have to change; else every object is read, in slices on threads.
std::vector<size_t> Class_Document::placesToNumber() const
{
    return placesWhere(
        numberingWatch.placesToVisit(Objets, {}),
        [](const ZeSuperObjet& object) { return object.numberingWouldChange(); },
        "The numbering passed over an object it had to change");
}
