#include "palettes/ObjPropModel.h"

#include "core/LANGAGE.h"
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
std::optional<int32_t> lirePoints(const QString& caption)
{
    const double points = std::trunc(TextTools::leadingNumber(caption));
    if (!(points >= 1.0) || points > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(points);
}

// Lets the model take the objects' call-backs while they fill it, and puts
// back whatever was installed before.
class FillRecord {
public:
    explicit FillRecord(ObjPropModel& model)
        : dialogue(PropertiesDialog::current())
        , ensemble(ZeEnsemble::Set_Ensemble)
    {
        PropertiesDialog::install(&model);
        ZeEnsemble::Set_Ensemble = [&model](ZeEnsemble& group) { model.Set_Ensemble(group); };
    }
    ~FillRecord()
    {
        PropertiesDialog::install(dialogue);
        ZeEnsemble::Set_Ensemble = ensemble;
    }
    FillRecord(const FillRecord&) = delete;
    FillRecord& operator=(const FillRecord&) = delete;

private:
    PropertiesDialog* dialogue;
    std::function<void(ZeEnsemble&)> ensemble;
};

} // namespace

const QStringList& ObjPropModel::taillesCorps()
{
    static const QStringList sizes { "6", "7", "8", "9", "10", "12", "14", "18", "24", "36", "42", "72" };
    return sizes;
}

const std::vector<std::pair<QString, int32_t>>& ObjPropModel::champsTailles()
{
    static const std::vector<std::pair<QString, int32_t>> fields { { "Txt_H", 10 }, { "Txt_L", 11 }, { "Txt_F", 12 },
        { "Pistes_Thisckness", 1 }, { "Pastille_H", 2 }, { "Pastille_L", 3 }, { "Pastille_D", 4 } };
    return fields;
}

QString ObjPropModel::caseDuChamp(const QString& field)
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
    Groupes_Enable(0, false, false, false, false, false, false);
    if (Objets.size() == 1) {
        const FillRecord filling(*this);
        Objets.front()->GetProperties_Fenetre_ObjProp();
    }
    champsRemplis = champs;
    corpsRempli = Menu_Corps;
    lignesRemplies = lignes;
}

void ObjPropModel::setChecked(const QString& box, bool on)
{
    cases[box] = on;
}

void ObjPropModel::setFieldText(const QString& field, const QString& text)
{
    champs[field] = text;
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
    groupes = { component, tracks, pads, text, text && schematicTextSize, text && boardTextSize };
}

void ObjPropModel::Set_TxtAChanger(const QString& text)
{
    AncienText = text;
    champs[QStringLiteral("Champ_Text")] = text;
}

void ObjPropModel::Set_Ensemble(ZeEnsemble& group)
{
    TheEnsemble = &group;
    Groupes_Enable(0, true, true, true, true, true, true);
    lignes.clear();
    for (qsizetype i = 0; i < group.Descri_Infos.size(); ++i)
        lignes.push_back({ group.Descri_Infos[i], group.Infos.value(i) });
    membres = static_cast<int32_t>(group.SousObjets.size());
}

bool ObjPropModel::champTexteActif() const
{
    return groupes.texte && !champ(QStringLiteral("Champ_Text")).isEmpty();
}

bool ObjPropModel::coche(const QString& box) const
{
    const auto found = cases.find(box);
    return found != cases.end() && found->second;
}

QString ObjPropModel::champ(const QString& field) const
{
    const auto found = champs.find(field);
    return found == champs.end() ? QString() : found->second;
}

QString ObjPropModel::rempli(const QString& field) const
{
    const auto found = champsRemplis.find(field);
    return found == champsRemplis.end() ? QString() : found->second;
}

bool ObjPropModel::appliquer(Class_Document* document)
{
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
        Class_Document::EditNets::Selection);
    if (document->MyWindow != nullptr) {
        document->MyWindow->Dessiner(false, true, true, true);
        document->MyWindow->Dessiner(false, true, true, false);
    }
    return true;
}

bool ObjPropModel::fieldsChanged() const
{
    return TheEnsemble != nullptr && lignes != lignesRemplies;
}

bool ObjPropModel::Set_Components_Infos()
{
    if (!fieldsChanged())
        return false;
    TheEnsemble->Descri_Infos.clear();
    TheEnsemble->Infos.clear();
    for (const Row& row : lignes) {
        TheEnsemble->Descri_Infos << ByteWriter::storedText(row.nom);
        TheEnsemble->Infos << ByteWriter::storedText(row.valeur);
    }
    TheEnsemble->Purger();
    TheEnsemble->Set_Info(QString(), QString());
    return true;
}

QString ObjPropModel::replacementText() const
{
    const QString nouveau = ByteWriter::storedText(champ(QStringLiteral("Champ_Text")));
    return !AncienText.isEmpty() && nouveau != AncienText ? nouveau : QString();
}

std::vector<std::pair<int32_t, int32_t>> ObjPropModel::requestedCodes() const
{
    std::vector<std::pair<int32_t, int32_t>> codes;
    if (coche(QStringLiteral("ChangeCorpsTxt")) && Menu_Corps != corpsRempli)
        if (const auto points = lirePoints(Menu_Corps))
            codes.emplace_back(CodeCorps, *points);
    for (const auto& [field, code] : champsTailles()) {
        const QString text = champ(field);
        if (!coche(caseDuChamp(field)) || text == rempli(field))
            continue;
        if (const auto size = SizeEntry::read(text))
            codes.emplace_back(code, *size);
    }
    return codes;
}

bool ObjPropModel::Set_GlobalProperties()
{
    const QString nouveau = replacementText();
    const bool remplacer = !nouveau.isEmpty();
    const auto codes = requestedCodes();
    for (auto object = Objets.rbegin(); object != Objets.rend(); ++object) {
        if (remplacer)
            (*object)->Chercher_Texte(AncienText, true, true, nouveau);
        for (const auto& [code, value] : codes)
            (*object)->ChangerProprietes(code, value);
        (*object)->CalcMinMax();
    }
    return remplacer || !codes.empty();
}
