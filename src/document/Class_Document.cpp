#include "document/Class_Document.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/DocumentWindow.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"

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
