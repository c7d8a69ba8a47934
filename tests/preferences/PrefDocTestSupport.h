#pragma once

// What the document preferences tests share: the program's state as a new
// run has it, a layer properties dialog answered by a script, a window that
// records what the document asks of it, and the layers of every board object.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "board_generator/BoardGenerator.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "ports/DocumentWindow.h"
#include "ports/LayerPropertiesDialog.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

// Stands for the modal layer properties dialog: the script edits the layer
// as the user would.
class ScriptedLayerDialog : public LayerPropertiesDialog {
public:
    ScriptedLayerDialog() { LayerPropertiesDialog::install(this); }
    ~ScriptedLayerDialog() override { LayerPropertiesDialog::install(nullptr); }
    void FenetreProprieteCouche(Couche& layer) override
    {
        ++shown;
        const Class_Document* document = Variables::CurrentDocument;
        layersSeen = document != nullptr ? document->Couches.size() : 0;
        if (script)
            script(layer);
    }

    std::function<void(Couche&)> script;
    int shown = 0;
    size_t layersSeen = 0; // how many layers the dialog's mirror menu listed
};

// Records the fitting and activation the document asks of its window.
class RecordingDocumentWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 1000; }
    void activer_Document() override { ++activations; }
    void setCanvasPage(View side, ClassPage* page) override { (side == View::Schematic ? pageL : pageR) = page; }
    void Zoom_Total(View side) override { fitted.push_back(side == View::Schematic); }

    int activations = 0;
    ClassPage* pageL = nullptr;
    ClassPage* pageR = nullptr;
    std::vector<bool> fitted;
};

// A new run's globals, with no palette open and no document current.
class PrefDocTestState {
public:
    PrefDocTestState()
    {
        showDocument(nullptr);
        globals.set(Variables::Voir_Fen_Layer, false);
        globals.set(Variables::Voir_Fen_Potentiel, false);
        Variables::PagesList.clear();
    }
    ~PrefDocTestState()
    {
        Variables::PagesList.clear();
        DocumentPalettes::showDocument(nullptr);
    }
    PrefDocTestState(const PrefDocTestState&) = delete;
    PrefDocTestState& operator=(const PrefDocTestState&) = delete;

    // Makes the document current, as activating its window does.
    void showDocument(Class_Document* document)
    {
        globals.set(Variables::CurrentDocument, document);
        DocumentPalettes::showDocument(document);
    }

    CoreTestState core;
    GlobalsGuard globals;
    RecordingErrorDisplay errors;
};

// One record of the page-size catalogue file.
inline QByteArray record(const char* name, int32_t width, int32_t height)
{
    return QByteArray("New page\rname : ") + name + "\rsize H : " + QByteArray::number(width)
        + "\rsize V : " + QByteArray::number(height) + "\rorigin X : 0\rorigin Y : 0\r";
}

// The generated board at a size the sanitizer build walks quickly: 80 pads
// and their tracks on the five layers of a new document.
inline BoardGenerator::Board smallBoard()
{
    BoardGenerator::Options options;
    options.columns = 5;
    options.rowGroups = 1;
    return BoardGenerator(options).build();
}

// The layer index of every board object, group members at every depth, in
// walk order.
inline void collectLayers(const ZeSuperObjet& object, std::vector<int32_t>& layers)
{
    if (object.Routage)
        layers.push_back(object.Couche_R);
    if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object)) {
        for (const auto& member : group->SousObjets)
            collectLayers(*member, layers);
    }
}

inline std::vector<int32_t> objectLayers(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects)
{
    std::vector<int32_t> layers;
    for (const auto& object : objects)
        collectLayers(*object, layers);
    return layers;
}

// Every board object's layer moved by the map (old index to new index), as
// a reference that does not go through the layer manager.
inline void moveLayers(ZeSuperObjet& object, const std::vector<int32_t>& newIndex)
{
    if (object.Routage)
        object.Couche_R = newIndex.at(static_cast<size_t>(object.Couche_R));
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object)) {
        for (const auto& member : group->SousObjets)
            moveLayers(*member, newIndex);
    }
}

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
