#include "core/View.h"
#include "window/Window_Document.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/Keyboard.h"
#include "window/PaletteBridge.h"
#include "window/tools/ActionClass.h"

#include <algorithm>

namespace {

constexpr int32_t F13 = 0x69;
constexpr int32_t KeypadPlus = 0x45;
constexpr int32_t Slash = 0x2C;
constexpr int32_t KeypadMinus = 0x4E;
constexpr int32_t Equal = 0x18;

// The rows that test Command; the others do not run while Ctrl is held, so
// the menu shortcuts keep their keys.
bool testCommand(int32_t code)
{
    return code == F13 || code == KeypadPlus || code == Slash || code == KeypadMinus || code == Equal;
}

} // namespace

// The key of the event is the one acted on, not the keys the program holds
// as down: a release that went to another window must not hide it.
bool Window_Document::Event_KeyDown(int32_t code)
{
    if (code < 0)
        return false;
    if (PaletteBridge* palettes = PaletteBridge::current())
        palettes->releaseButton(QStringLiteral("BoutonScrollerMain"));
    const bool shift = Keyboard::shiftKeyDown();
    const bool command = Keyboard::commandKeyDown();
    if (command && !testCommand(code))
        return false;
    const View side = CoteActif();
    switch (code) {
    case 0x60: // F5
    case 0x61: // F6
    case 0x6F: // F12
    case F13: // the debugger break: nothing here
        break;
    case 0x73: // Home
        Zoom_Total(side);
        break;
    case 0x77: // End
        Set_Zoom(100, side, true);
        break;
    case Keyboard::Space:
        Action_Repeter();
        break;
    case Keyboard::Escape:
        pressEscape();
        break;
    case Keyboard::Return:
        if (Tools.CurrentAction) {
            Action_Finir();
            Dessiner(Redraw::All, side);
        }
        break;
    case Keyboard::Delete:
    case Keyboard::ForwardDelete:
        if (MyDocument != nullptr && MyDocument->NmbOBJSel() > 0) {
            MyDocument->Selection_Supprimer();
        }
        break;
    case Keyboard::LeftArrow:
        Selection_Translater_pas_unique(-1, 0);
        break;
    case Keyboard::RightArrow:
        Selection_Translater_pas_unique(1, 0);
        break;
    case Keyboard::UpArrow:
        Selection_Translater_pas_unique(0, -1);
        break;
    case Keyboard::DownArrow:
        Selection_Translater_pas_unique(0, 1);
        break;
    case KeypadPlus:
    case Slash:
        if (command)
            zoomClavier(true);
        break;
    case KeypadMinus:
    case Equal:
        if (command)
            zoomClavier(false);
        break;
    case 0x29: // ";"
        Action_Automatique(shift ? QStringLiteral("MiroirH") : QStringLiteral("MiroirV"));
        break;
    case 0x1F: // O
        Action_Preparer(ToolCode::SetOrigin);
        break;
    case 0x0F: // R
        Action_Automatique(shift ? QStringLiteral("Rotation90") : QStringLiteral("Rotation270"));
        break;
    case 0x01: // S
        Set_Proportion(1000 - Proportion_Onglets);
        break;
    case 0x09: // V
        ChangerCotePiste();
        break;
    default:
        MethodesGlobales::Message(QString::number(code));
        break;
    }
    return false;
}

// Set_Zoom keeps the zoom within its bounds.
void Window_Document::zoomClavier(bool plus)
{
    const View side = CoteActif();
    const int64_t zoom = canvas(side).Zoom();
    Set_Zoom(static_cast<int32_t>(std::min<int64_t>(plus ? zoom * 2 : zoom / 2, Canvas_Etendu::ZoomMax)), side, true);
}

// The prompt of the tool it ends goes with the tool.
void Window_Document::pressEscape()
{
    if (Tools.CurrentAction)
        MethodesGlobales::MessageEffacer();
    Tools.CurrentAction.reset();
    Tools.NextText.clear();
    if (MyDocument != nullptr)
        MyDocument->Hightlight_off();
    Dessiner(Redraw::All, CoteActif());
    mouse.Scroll_Main = false;
}
