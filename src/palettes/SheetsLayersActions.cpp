#include "palettes/SheetsLayersActions.h"

#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "platform/ByteWriter.h"
#include "ports/DocumentWindow.h"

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
    if (isLayer(document, row))
        document->RoutageCoucheDeTravail = row;
}

void SheetsLayersActions::showLayer(Class_Document* document, int32_t row, bool visible)
{
    if (!isLayer(document, row))
        return;
    document->Couches[static_cast<size_t>(row)].Visible = visible;
    if (document->MyWindow != nullptr)
        document->MyWindow->RedessinerRoutage();
}

void SheetsLayersActions::chooseSheet(Class_Document* document, int32_t row)
{
    if (!isSheet(document, row))
        return;
    document->FeuilleEnCours = row;
    if (document->MyWindow != nullptr)
        document->MyWindow->Dessiner(Redraw::All, View::Schematic);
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

void SheetsLayersActions::moveToLayer(Class_Document* document, int32_t row)
{
    if (!isLayer(document, row))
        return;
    for (int32_t layer = 1; layer <= document->lastLayerIndex(); ++layer)
        document->Couches_Changer(true, layer, row, true);
    document->Electric_Potentiel_Selection_R();
}

void SheetsLayersActions::moveToSheet(Class_Document* document, int32_t row)
{
    if (isSheet(document, row))
        document->Selection_Changer_Feuille(row);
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
