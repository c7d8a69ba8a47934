#pragma once

#include "core/View.h"
#include "ports/DelayedAction.h"
#include "window/tools/ActionClass.h"
#include "window/tools/ToolCode.h"
#include "window/tools/ToolResponse.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Canvas_Etendu;
class ToolWindow;
class ZeSuperObjet;

// The tool engine of a document window: arms a tool from its code, runs its
// steps click by click, hands the finished objects to the document and arms
// the tool again when it repeats. The window keeps the views, the pointer and
// the drawing; the engine reads and drives them through it. Each step
// returns what the window must show of it beyond what the document
// announces, and draws nothing itself.
class ToolEngine {
public:
    explicit ToolEngine(ToolWindow& window);
    ToolEngine(const ToolEngine&) = delete;
    ToolEngine& operator=(const ToolEngine&) = delete;

    // --- Arming a tool (ToolEngine.cpp) ---
    ToolResponse Action_Preparer(ToolCode code);
    // Arms the tool placing one text and answers the text it shows; a text
    // ending in "#++" places its number and prepares the next.
    QString Action_Prep_TextAutoIncrement(const QString& text);
    // A numbered text still pending is rebuilt with its own number.
    void Action_ChangeProperties();
    // An empty tool in place of the one in progress, for the caller to fill
    // before it arms PlaceComponent (an inserted component, a paste).
    ActionClass& newTool();

    // --- Steps (ToolEngine_Steps.cpp) ---
    ToolResponse Action_suivante(int32_t x, int32_t y);
    // The pending objects of the tool in progress follow the pointer.
    void Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, View side);
    // The tool in progress draws its pending objects into the view's overlay.
    void Action_Dessiner(Canvas_Etendu& canvas);
    // The step that ends the tool becomes the current one (double click).
    void Action_Terminer();
    // Whether the tool in progress shows the green point.
    bool actionShowsGreenPoint() const;
    // Return and Enter: the tool ends at its current step; a delayed action
    // is cancelled instead.
    ToolResponse Action_Finir();
    // Space: as Return, then the last tool is armed again unless a tool
    // still runs or a delayed action was dropped.
    ToolResponse Action_Repeter();
    // Places objects of a component in the view side by themselves, when
    // that view is hidden (automatic placement).
    void Placer_Composant_Auto(std::vector<std::unique_ptr<ZeSuperObjet>>& objects, View side);

    // --- Delayed and automatic actions (ToolEngine_Actions.cpp) ---
    // Arms a delayed action collecting clicks (1 or 2) points in the active
    // view and shows the prompt as given; side is not used.
    void ActionRetardee_Preparer(DelayedAction code, int32_t clicks, const QString& prompt, View side);
    // What the action changes the document announces.
    void ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side);
    ToolResponse Action_Automatique(const QString& action);

    // The tool in progress; none between tools.
    std::unique_ptr<ActionClass> CurrentAction;
    // The last tool armed, which a repeat arms again.
    ToolCode DerniereAction = ToolCode::None;
    // The text the next text tool takes without asking.
    QString NextText;

private:
    ToolResponse Action_Suivante_Fin();
    ToolResponse Action_suivante_AjouterPoint(int32_t x, int32_t y);
    ToolResponse stepOtherView(int32_t x, int32_t y);
    // Hands the surviving pending objects over; the snapshot and the
    // modified flag only when there is one.
    void handOverObjects();
    // Ends the tool in progress, its prompt with it.
    void dropTool();
    ToolResponse resumeIfRepeating(bool repeat);
    void releasePendingNumber();
    bool delayedActionPending() const;
    void setUpDrawingTool(ToolCode code);
    void setUpTextTool(ToolCode code);
    void setUpBusTool();
    void setUpLinkTool();
    void setUpPadTool();
    void setUpComponentTool();
    ToolResponse placeOrigin();
    bool isKnownDrawingTool(ToolCode code) const;
    void reveal(const QString& message) const;

    // The language-file chapter of the prompts: the document window's.
    static inline const QString Chapitre = QStringLiteral("WindowDocument");

    ToolWindow& window;
};
