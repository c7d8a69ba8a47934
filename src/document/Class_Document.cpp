#include "document/Class_Document.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/DocumentWindow.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/TextTools.h"

Class_Document::Class_Document()
{
    ListeFeuilles << LANGAGE::Langue(QStringLiteral("Sheet"), QStringLiteral("Document")) + QStringLiteral(" 1");
    Couches.emplace_back(QColor(0x00, 0x00, 0x00), Couche::TypeBords, LANGAGE::Langue(QStringLiteral("Edges and pins"), QStringLiteral("Document")), 0);
    Couches.emplace_back(
        QColor(0x00, 0x00, 0xFF), Couche::TypeComposants, LANGAGE::Langue(QStringLiteral("Components on components side"), QStringLiteral("Document")), 4);
    Couches.emplace_back(QColor(0x88, 0xFF, 0x00), Couche::TypeCuivre, LANGAGE::Langue(QStringLiteral("Copper on components side"), QStringLiteral("Document")), 3);
    Couches.emplace_back(QColor(0x00, 0x88, 0x00), Couche::TypeCuivre, LANGAGE::Langue(QStringLiteral("Copper on copper side"), QStringLiteral("Document")), 2);
    Couches.emplace_back(
        QColor(0x99, 0x99, 0xFF), Couche::TypeComposants, LANGAGE::Langue(QStringLiteral("Components on copper side"), QStringLiteral("Document")), 1);
}

Class_Document::~Class_Document() = default;

const Couche* Class_Document::layerAt(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(Couches.size()))
        return nullptr;
    return &Couches[static_cast<size_t>(index)];
}

int32_t Class_Document::gridStep(bool side) const
{
    if (MyWindow != nullptr)
        return MyWindow->Get_PasGrille(side);
    return ViewState::defaultGridStep(side);
}

int32_t Class_Document::storedLayerIndex(int32_t stored)
{
    if (stored >= 0 && stored < static_cast<int32_t>(Correspondance_Couche.size()))
        return Correspondance_Couche[static_cast<size_t>(stored)];
    // Every document has layer 0, so a stored 0 needs no table entry.
    if (stored != 0 && !badIndexReported) {
        badIndexReported = true;
        MethodesGlobales::Erreur(QStringLiteral("Corrupted file. Call the Police."), QString::number(stored), 2);
    }
    return 0;
}

void Class_Document::Chercher_Potentiel(int32_t net)
{
    if (net == 0) {
        MethodesGlobales::Erreur(QStringLiteral("No defined electric level !"), QString(), 3);
        return;
    }
    Potentiel_a_Montrer = net;
    for (const auto& object : Objets)
        object->SetGoodColor();
    for (const auto& line : Objets_Cheveux)
        line->SetGoodColor();
    if (MyWindow != nullptr)
        MyWindow->activer_Document();
}

QString Class_Document::Electric_Potentiels_TrouverNom(int32_t) const
{
    return QString();
}

void Class_Document::Couches_Changer(bool insert, int32_t layer, int32_t newLayer, bool selectionOnly)
{
    if (selectionOnly) {
        for (ZeSuperObjet* object : ObjetsSelectionnes)
            object->ChangeCouche(insert, layer, newLayer);
    } else {
        for (const auto& object : Objets)
            object->ChangeCouche(insert, layer, newLayer);
    }
    Modifie = true;
}

void Class_Document::Objet_Ajouter(std::unique_ptr<ZeSuperObjet> object, bool check)
{
    ZeSuperObjet* added = object.get();
    Objets.push_back(std::move(object));
    if (check)
        added->Electric_ExtraireObjet();
}

int32_t Class_Document::Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, bool highlight)
{
    int32_t found = 0;
    for (const auto& object : Objets) {
        const bool asked = (object->Schema && inSchematic) || (object->Routage && inBoard);
        const bool reports = asked && object->Chercher_Texte(text, true, true, QString()) >= 1;
        if (reports)
            ++found;
        if (highlight)
            object->Hightlight(reports);
    }
    return found;
}

std::unique_ptr<ZeSuperObjet> Class_Document::Fichier_LireObjet(ByteReader& stream)
{
    if (recordDepth == 0)
        recordFailureReported = false;
    if (stream.failed())
        return nullptr;
    if (recordDepth >= ProfondeurMaxEnregistrements) {
        stream.fail();
    } else {
        ++recordDepth;
        std::unique_ptr<ZeSuperObjet> object = lireObjetSelonEtiquette(stream);
        --recordDepth;
        if (!stream.failed())
            return object;
    }
    if (!recordFailureReported) {
        recordFailureReported = true;
        MethodesGlobales::Erreur(QStringLiteral("Corrupted file. Call the Police."), QString(), 2);
    }
    return nullptr;
}

// Kinds join this dispatch as they are written.
std::unique_ptr<ZeSuperObjet> Class_Document::lireObjetSelonEtiquette(ByteReader& stream)
{
    const QString tag = stream.readString();
    if (stream.failed())
        return nullptr;
    if (TextTools::equalsIgnoreCase(tag, QStringLiteral("LR_Ensemble")))
        return ZeSuperObjet::readRecord<ZeEnsemble>(stream, this, 0);
    if (TextTools::equalsIgnoreCase(tag, QStringLiteral("LR_Lien2")))
        return ZeSuperObjet::readRecord<ZeLien>(stream, this, 0);
    if (TextTools::equalsIgnoreCase(tag, QStringLiteral("LR_Lien")))
        return ZeSuperObjet::readRecord<ZeLien>(stream, this, 1);
    recordFailureReported = true;
    MethodesGlobales::Erreur(QStringLiteral("Unknown family object : "), tag, 2);
    stream.fail();
    return nullptr;
}
