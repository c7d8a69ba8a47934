#pragma once

// A real document with its window model, driven as the canvases drive it:
// pointer moves and clicks in document micrometres, keys through the
// window's entry points. The dialogs, palettes and cursor are recorded.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "QtPrinters.h"
#include "ToolCodePrinters.h"

#include "document/Class_Document.h"
#include "document/Documents.h"
#include "window/AskTextDialog.h"
#include "window/CursorSink.h"
#include "window/PaletteBridge.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"

#include <gtest/gtest.h>

#include <deque>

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
        window.setCursorSink(&cursor);
        doc.AjouterFeuille(QStringLiteral("Second"));
        doc.FeuilleEnCours = 1;
        doc.RoutageCoucheDeTravail = 3;
    }

    // What a pointer move over the active view does with a tool in progress.
    void move(int32_t x, int32_t y) { window.Deplacer_Pointeur(x, y); }

    void click(int32_t x, int32_t y)
    {
        move(x, y);
        window.Action_suivante(x, y);
    }

    // A double click at a point: the first press a step, the second the end.
    void doubleClick(int32_t x, int32_t y)
    {
        click(x, y);
        window.Action_Terminer();
        window.Action_suivante(x, y);
    }

    ActionClass& tool() { return *window.tools().CurrentAction; }

    CoreTestState state;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    ScriptedAskText asks;
    RecordingPalettes palettes;
    RecordingCursor cursor;
    GlobalsGuard globals;
    Class_Document doc;
    Window_Document window { doc };
};
