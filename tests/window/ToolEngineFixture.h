#pragma once

// A real document with its window model, driven as the canvases drive it:
// pointer moves and clicks in document micrometres, keys through the
// window's entry points, each one user action as the application makes of
// an event. The dialogs, palettes, cursor and redraws are recorded.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "QtPrinters.h"
#include "ToolCodePrinters.h"
#include "WindowTestSupport.h"

#include "document/Class_Document.h"
#include "document/Documents.h"
#include "platform/UserAction.h"
#include "window/AskTextDialog.h"
#include "window/CursorSink.h"
#include "window/PaletteBridge.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

class ScriptedAskText : public AskTextDialog {
public:
    ScriptedAskText() { AskTextDialog::install(this); }
    ~ScriptedAskText() override { AskTextDialog::install(nullptr); }
    QString Ouvrir(const QString& prompt, const QString& title) override
    {
        asked << prompt + QStringLiteral(" | ") + title;
        if (answers.empty())
            return QString();
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QString> answers;
    QStringList asked;
};

class RecordingPalettes : public PaletteBridge {
public:
    RecordingPalettes() { PaletteBridge::install(this); }
    ~RecordingPalettes() override { PaletteBridge::install(nullptr); }
    void Deboutonner() override { }
    void setToolPage(int32_t) override { }
    void setLayerPage(int32_t) override { }
    void releaseButton(const QString& button) override { released << button; }

    QStringList released;
};

class RecordingCursor : public CursorSink {
public:
    void setCursor(CursorShape cursor) override { shown = cursor; }
    CursorShape shown = CursorShape::Aucun;
};

// What one user action drew, view by view (schematic, board): the times the
// view was shown again, whether the document's own layer was drawn again,
// and whether objects came into the document there.
struct ActionRedraws {
    std::array<int, 2> repaints {};
    std::array<bool, 2> objectsLayerDrawn {};
    std::array<bool, 2> objectsCame {};
};

// Public, so that scripted steps in tables can drive it.
class ToolEngineTest : public ::testing::Test {
public:
    ToolEngineTest()
    {
        globals.set(Variables::CurrentDocument, &doc);
        globals.set(Variables::Orthogonalite, false);
        globals.set(Variables::FormePleine, false);
        globals.set(Variables::Biseautomatique, false);
        globals.set(Variables::MontrerPotentiel, false);
        globals.set(Variables::Voir_Fen_Potentiel, false);
        globals.set(Variables::RafaleDeModules, false);
        globals.set(Variables::CheminPastille, QString());
        globals.set(Variables::AfficherDistancePoint, true);
        globals.set(Variables::EpaisseurRoute, 300);
        globals.set(Variables::PastilleHauteur, 1800);
        globals.set(Variables::PastilleLargeur, 1600);
        globals.set(Variables::PastilleTrou, 800);
        globals.set(Variables::Texte_Hauteur, 2000);
        globals.set(Variables::Texte_Largeur, 1500);
        globals.set(Variables::Texte_EpaisseurT, 200);
        globals.set(Variables::PasBiseau, 500);
        doc.MyWindow = &window;
        window.setView(&shown);
        window.setCursorSink(&cursor);
        doc.AjouterFeuille(QStringLiteral("Second"));
        doc.FeuilleEnCours = 1;
        doc.RoutageCoucheDeTravail = 3;
    }

    // One user action, its redraws recorded.
    template <class What> void act(What&& what)
    {
        const std::array<int, 2> repaints = shown.repaints;
        const std::array<qint64, 2> layers = objectsLayers();
        const size_t objects = doc.Objets.size();
        {
            const UserAction action;
            what();
        }
        ActionRedraws drawn;
        const std::array<qint64, 2> layersAfter = objectsLayers();
        for (size_t i = 0; i < 2; ++i) {
            drawn.repaints[i] = shown.repaints[i] - repaints[i];
            drawn.objectsLayerDrawn[i] = layersAfter[i] != layers[i];
        }
        for (size_t i = objects; i < doc.Objets.size(); ++i) {
            drawn.objectsCame[0] = drawn.objectsCame[0] || doc.Objets[i]->Schema;
            drawn.objectsCame[1] = drawn.objectsCame[1] || doc.Objets[i]->Routage;
        }
        redraws.push_back(drawn);
    }

    // What a pointer move over the active view does with a tool in progress.
    void move(int32_t x, int32_t y)
    {
        act([&] { window.Deplacer_Pointeur(x, y); });
    }

    void click(int32_t x, int32_t y)
    {
        move(x, y);
        act([&] { window.Action_suivante(x, y); });
    }

    // A double click at a point: the first press a step, the second the end.
    void doubleClick(int32_t x, int32_t y)
    {
        click(x, y);
        act([&] {
            window.Action_Terminer();
            window.Action_suivante(x, y);
        });
    }

    // The document's own layer of each view, as last drawn.
    std::array<qint64, 2> objectsLayers() const
    {
        return { window.canvas(View::Schematic).Layers.Graph_Doc.cacheKey(),
            window.canvas(View::Board).Layers.Graph_Doc.cacheKey() };
    }

    ActionClass& tool() { return *window.tools().CurrentAction; }

    CoreTestState state;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    ScriptedAskText asks;
    RecordingPalettes palettes;
    RecordingCursor cursor;
    RecordingWindowView shown;
    std::vector<ActionRedraws> redraws;
    GlobalsGuard globals;
    Class_Document doc;
    Window_Document window { doc };
};
