#include "palettes/SheetsLayersActions.h"

#include "core/View.h"
#include "document/Class_Document.h"
#include "platform/ByteWriter.h"

bool SheetsLayersActions::isLayer(const Class_Document* document, int32_t row)
{
    return document != nullptr && row >= 0 && row <= document->lastLayerIndex();
}

bool SheetsLayersActions::isSheet(const Class_Document* document, int32_t row)
{
    return document != nullptr && row >= 0 && row <= document->lastSheetIndex();
}

void SheetsLayersActions::chooseLayer(Class_Document* document, int32_t row)
{
    if (document != nullptr)
        document->setWorkingLayer(row);
}

void SheetsLayersActions::showLayer(Class_Document* document, int32_t row, bool visible)
{
    if (document != nullptr)
        document->setLayerShown(row, visible);
}

void SheetsLayersActions::chooseSheet(Class_Document* document, int32_t row)
{
    if (document != nullptr)
        document->setCurrentSheet(row);
}

void SheetsLayersActions::renameSheet(Class_Document* document, int32_t row, const QString& name)
{
    if (!isSheet(document, row))
        return;
    const QString stored = ByteWriter::storedText(name);
    if (document->ListeFeuilles[row] == stored)
        return;
    const QStringList sheets = document->ListeFeuilles;
    document->edit(
        [&] {
            document->DocSauve->savedSheets = sheets;
            document->ListeFeuilles[row] = stored;
        },
        DocumentChange::notDrawn(DocumentChange::SheetsAndLayers));
}

// Objects leave their layers or sheet as one edit Undo takes back; with
// nothing selected, nothing changes.
void SheetsLayersActions::moveToLayer(Class_Document* document, int32_t row)
{
    if (!isLayer(document, row))
        return;
    document->edit(
        [document, row] {
            if (document->ObjetsSelectionnes.empty())
                return false;
            for (int32_t layer = 1; layer <= document->lastLayerIndex(); ++layer)
                document->Couches_Changer(true, layer, row, true);
            return true;
        },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, View::Board),
        Class_Document::EditNets::BoardSelection);
}

void SheetsLayersActions::moveToSheet(Class_Document* document, int32_t row)
{
    if (!isSheet(document, row))
        return;
    document->edit(
        [document, row] {
            if (document->ObjetsSelectionnes.empty())
                return false;
            document->Selection_Changer_Feuille(row);
            return true;
        },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, View::Schematic));
}

bool SheetsLayersActions::layerProperties(Class_Document* document, int32_t row)
{
    if (!isLayer(document, row))
        return false;
    Couche& layer = document->Couches[static_cast<size_t>(row)];
    const Couche before = layer;
    layer.ChangerProprietes();
    if (layer.Nom == before.Nom && layer.Couleur == before.Couleur && layer.Type == before.Type
        && layer.Couche_Miroire == before.Couche_Miroire)
        return true;
    // The snapshot holds the layers as they were before the dialog.
    std::vector<Couche> layers = document->Couches;
    layers[static_cast<size_t>(row)] = before;
    const bool copperChanged = (layer.Type == Couche::TypeCuivre) != (before.Type == Couche::TypeCuivre);
    document->edit([&] { document->DocSauve->savedLayers = std::move(layers); },
        DocumentChange(DocumentChange::SheetsAndLayers, View::Board),
        copperChanged ? Class_Document::EditNets::Whole : Class_Document::EditNets::None);
    return true;
}
