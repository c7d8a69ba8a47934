/*
 * Lets objects describe themselves to the properties dialog and sends back only what the user then
 * changed. Charger_Objets has a single object write its values through the call-backs, then copies
 * them as the baseline. After the user's edits, apply compares the current fields with that
 * baseline: component rows are written back to TheEnsemble, while a new text and the size codes go
 * to every object in Objets. The fields are linked by name, so sizeFields, boxOfField and the
 * names used by callers have to agree.
 */
#include "palettes/ObjPropModel.h"

#include "core/LANGAGE.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "palettes/SizeEntry.h"
#include "platform/ByteWriter.h"
#include "platform/TextTools.h"
#include "ports/DocumentWindow.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int32_t CodeCorps = 14;

// A whole number of points, at least 1, that fits an int32.
std::optional<int32_t> readPoints(const QString& caption)
{
    const double points = std::trunc(TextTools::leadingNumber(caption));
    // Written as a negation so that NaN is refused too. The range is checked before the cast,
    // which is undefined for a double outside int32. A number of 12.7 gives 12, while 0.9
    // truncates to 0 and gives nothing.
    if (!(points >= 1.0) || points > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(points);
}

// Lets the model take the objects' call-backs while they fill it, and puts
// back whatever was installed before.
class FillRecord {
public:
    explicit FillRecord(ObjPropModel& model)
        : dialog(PropertiesDialog::current())
    {
        PropertiesDialog::install(&model);
    }
    ~FillRecord() { PropertiesDialog::install(dialog); }
    FillRecord(const FillRecord&) = delete;
    FillRecord& operator=(const FillRecord&) = delete;

private:
    // What was installed before the fill. It is read in the initialiser, before the constructor's
    // body installs the model.
    PropertiesDialog* dialog;
};

} // namespace

const QStringList& ObjPropModel::bodySizes()
{
    static const QStringList sizes { "6", "7", "8", "9", "10", "12", "14", "18", "24", "36", "42", "72" };
    return sizes;
}

const std::vector<std::pair<QString, int32_t>>& ObjPropModel::sizeFields()
{
    static const std::vector<std::pair<QString, int32_t>> fields { { "Txt_H", 10 }, { "Txt_L", 11 }, { "Txt_F", 12 },
        { "Pistes_Thisckness", 1 }, { "Pastille_H", 2 }, { "Pastille_L", 3 }, { "Pastille_D", 4 } };
    return fields;
}

QString ObjPropModel::boxOfField(const QString& field)
{
    static const std::map<QString, QString> boxes { { "Pistes_Thisckness", "ChangePistes" },
        { "Pastille_H", "CaseHauteurPast" }, { "Pastille_L", "CaseLargeurPast" }, { "Pastille_D", "CaseTrouPast" },
        { "Txt_H", "CaseHTxt" }, { "Txt_L", "CaseLTxt" }, { "Txt_F", "CaseEpTXT" } };
    const auto found = boxes.find(field);
    return found == boxes.end() ? QString() : found->second;
}

void ObjPropModel::Charger_Objets(const std::vector<ZeSuperObjet*>& objects)
{
    Objets = objects;
    // Several objects, or none, keep this state with every group off, since only a single object
    // fills the dialog.
    Groupes_Enable(0, false, false, false, false, false, false);
    if (Objets.size() == 1) {
        const FillRecord filling(*this);
        Objets.front()->GetProperties_Fenetre_ObjProp();
    }
    // The baseline is copied after the object's call-backs; taken earlier, the values they write
    // would count as user edits.
    filledFields = fieldList;
    filledBody = Menu_Corps;
    filledRows = rowList;
}

void ObjPropModel::setChecked(const QString& box, bool on)
{
    cases[box] = on;
}

void ObjPropModel::setFieldText(const QString& field, const QString& text)
{
    fieldList[field] = text;
}

void ObjPropModel::setCaption(const QString& button, const QString& caption)
{
    if (button == u"Menu_Corps")
        Menu_Corps = caption;
}

void ObjPropModel::Groupes_Enable(
    int32_t page, bool component, bool tracks, bool pads, bool text, bool schematicTextSize, bool boardTextSize)
{
    Page = std::clamp(page, 0, 3);
    groups = { component, tracks, pads, text, text && schematicTextSize, text && boardTextSize };
}

void ObjPropModel::Set_TxtAChanger(const QString& text)
{
    AncienText = text;
    fieldList[QStringLiteral("Champ_Text")] = text;
}

void ObjPropModel::Set_Ensemble(ZeEnsemble& group)
{
    // Kept as a bare pointer, so the group has to outlive this model's use of it.
    TheEnsemble = &group;
    Groupes_Enable(0, true, true, true, true, true, true);
    rowList.clear();
    // value(i) gives an empty string where Infos is shorter than Descri_Infos, so a name without a
    // value still gets a row.
    for (qsizetype i = 0; i < group.Descri_Infos.size(); ++i)
        rowList.push_back({ group.Descri_Infos[i], group.Infos.value(i) });
    members = static_cast<int32_t>(group.SousObjets.size());
}

bool ObjPropModel::activeTextField() const
{
    return groups.texte && !fieldNamed(QStringLiteral("Champ_Text")).isEmpty();
}

bool ObjPropModel::tick(const QString& box) const
{
    const auto found = cases.find(box);
    return found != cases.end() && found->second;
}

QString ObjPropModel::fieldNamed(const QString& field) const
{
    const auto found = fieldList.find(field);
    return found == fieldList.end() ? QString() : found->second;
}

QString ObjPropModel::wasFilled(const QString& field) const
{
    const auto found = filledFields.find(field);
    return found == filledFields.end() ? QString() : found->second;
}

bool ObjPropModel::apply(Class_Document* document)
{
    // Tested before edit is entered, so that OK with nothing to send takes no undo snapshot.
    if (!fieldsChanged() && replacementText().isEmpty() && requestedCodes().empty())
        return false;
    if (document == nullptr) {
        Set_Components_Infos();
        Set_GlobalProperties();
        return true;
    }
    document->edit(
        [&] {
            document->keepForUndo(Objets);
            Set_Components_Infos();
            Set_GlobalProperties();
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets), Class_Document::EditNets::Selection);
    return true;
}

bool ObjPropModel::fieldsChanged() const
{
    return TheEnsemble != nullptr && rowList != filledRows;
}

bool ObjPropModel::Set_Components_Infos()
{
    if (!fieldsChanged())
        return false;
    // Both lists are refilled in step, because a name and its value are paired by index.
    TheEnsemble->Descri_Infos.clear();
    TheEnsemble->Infos.clear();
    for (const Row& row : rowList) {
        TheEnsemble->Descri_Infos << ByteWriter::storedText(row.nameText);
        TheEnsemble->Infos << ByteWriter::storedText(row.fieldValue);
    }
    TheEnsemble->Purger();
    TheEnsemble->Set_Info(QString(), QString());
    return true;
}

QString ObjPropModel::replacementText() const
{
    const QString newTextValue = ByteWriter::storedText(fieldNamed(QStringLiteral("Champ_Text")));
    // An empty result means no replacement, so clearing the field leaves the old text in the
    // objects.
    return !AncienText.isEmpty() && newTextValue != AncienText ? newTextValue : QString();
}

std::vector<std::pair<int32_t, int32_t>> ObjPropModel::requestedCodes() const
{
    std::vector<std::pair<int32_t, int32_t>> codes;
    if (tick(QStringLiteral("ChangeCorpsTxt")) && Menu_Corps != filledBody)
        if (const auto points = readPoints(Menu_Corps))
            codes.emplace_back(CodeCorps, *points);
    for (const auto& [field, code] : sizeFields()) {
        const QString text = fieldNamed(field);
        // A size is sent only when its box is ticked and its text differs from the filling. With
        // ChangePistes ticked and Pistes_Thisckness changed, the pair is code 1 and the size read;
        // a text that SizeEntry cannot read is dropped.
        if (!tick(boxOfField(field)) || text == wasFilled(field))
            continue;
        if (const auto size = SizeEntry::read(text))
            codes.emplace_back(code, *size);
    }
    return codes;
}

bool ObjPropModel::Set_GlobalProperties()
{
    // Both are worked out once before the loop, so that every object gets the same text and codes.
    const QString newTextValue = replacementText();
    const bool replace = !newTextValue.isEmpty();
    const auto codes = requestedCodes();
    for (auto object = Objets.rbegin(); object != Objets.rend(); ++object) {
        if (replace)
            (*object)->Chercher_Texte(AncienText, true, true, newTextValue);
        for (const auto& [code, value] : codes)
            (*object)->ChangerProprietes(code, value);
        (*object)->CalcMinMax();
    }
    return replace || !codes.empty();
}
