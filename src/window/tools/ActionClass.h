#pragma once

#include "core/View.h"
#include "window/CursorShape.h"
#include "window/tools/Step.h"
#include "window/tools/ToolCode.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Class_Document;
class ZeSuperObjet;
struct ViewState;

// The tool in progress of a document window: the step codes the next clicks
// perform, the prompt after each step, the objects being built or placed
// (owned here until the tool hands them to the document), the pointer shape
// and whether the tool arms itself again when it ends. It knows nothing of
// the window: each operation gets the document or view it needs.
class ActionClass {
public:
    ActionClass();
    virtual ~ActionClass();
    ActionClass(const ActionClass&) = delete;
    ActionClass& operator=(const ActionClass&) = delete;

    // Takes the pending objects that may enter a document, last first: tool
    // objects are skipped, ovals drawn up or left get positive sizes and
    // degenerate objects are dropped. No object is pending afterwards.
    std::vector<std::unique_ptr<ZeSuperObjet>> objectsToHandOver();
    // The pending objects follow the snapped pointer (x, y), which moved by
    // (dx, dy): a lone object under construction reshapes itself, anything
    // else moves as a whole, its part in that view brought to (x, y) from
    // where it followed last there, so that a view it has not followed in
    // yet takes it from the origin.
    virtual void Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, View side);
    // Draws the pending objects into the view.
    virtual void Dessiner(const ViewState& canvas);
    // Whether some pending object belongs to the view.
    virtual bool Schema_Routage(View side) const;

    // The step the next click performs; none past the end of the list.
    Step currentStep() const;

    int32_t NextAction = 0;
    std::vector<Step> Actions;
    QStringList ListMessages;
    std::vector<std::unique_ptr<ZeSuperObjet>> ObjetsEnAttente;
    bool AfficherPointVert = true;
    bool Repeter = false;
    CursorShape MouseCursor = CursorShape::Aucun;
    // The text that armed a numbered text ("12#++"), so that a property
    // change rebuilds the text with the same number; empty for other tools.
    QString TexteSerie;
    // For the view that has not been clicked in yet, the prompt of a part
    // left to place there, schematic first; empty where the next prompt
    // does not depend on the view.
    std::array<QString, 2> PromptForView;
    // The drawing tool that armed it (Track for a track); None for the other
    // tools, placement and paste included.
    ToolCode Code = ToolCode::None;

private:
    // Where the pending objects stand in each view, schematic first, as an
    // offset from where they were handed to the tool.
    std::array<std::array<int32_t, 2>, 2> followed {};
};
