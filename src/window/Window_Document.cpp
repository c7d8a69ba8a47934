/*
 * Implements a document's two-pane window: a schematic view above a board view, each with its own
 * canvas and pair of scroll bars. Splitting goes from Set_Proportion through applySplit, which
 * fixes the dividing line, sizes the canvases and refreshes the bars before anything is drawn.
 * Zooming and scrolling change a canvas and its bars together, then end in Dessiner, which
 * composes the layers and asks the shell to repaint. Dessin_bloque holds that drawing back while
 * several settings change. The import and export methods carry the same state to and from the
 * file, in one fixed order.
 */
#include "window/Window_Document.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "window/CurrentWindow.h"
#include "window/PaletteBridge.h"

#include "objects/Graphics.h"

#include <QRegularExpression>

#include <array>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using MethodesGlobales::ConvertPixToUnit;
using MethodesGlobales::ConvertUnitToPix;

namespace {

// Falls back as well when no preferences object exists, so a window can be built without one.
int32_t preference(const char* chapter, const char* key, int32_t fallback)
{
    if (!Variables::Preferences)
        return fallback;
    return Variables::Preferences->Val_Read(QString::fromLatin1(chapter), QString::fromLatin1(key), fallback);
}

} // namespace

// The order matters. The shell comes first because later steps report to it, and the document and
// pages come before the zoom fits that read them. activeSide starts as Board, so Swap(Schematic)
// normally makes a real change and sets the palette pages too. Zoom_Total replaces the preferred
// zoom of a visible view when a fit can be computed, while a hidden view keeps it.
Window_Document::Window_Document(Class_Document& doc, WindowView* shell)
    : Tools(*this)
    , Canvas_L(*this, View::Schematic)
    , Canvas_R(*this, View::Board)
{
    setView(shell);
    MyDocument = &doc;
    doc.FileTags = this;
    Canvas_L.MaPage = doc.PageL.get();
    Canvas_R.MaPage = doc.PageR.get();
    Canvas_R.setUnite_Pas(preference("Default Document", "PCB Step", ViewState::PasRoutageDefaut));
    Canvas_L.setUnite_Pas(preference("Default Document", "SCH Step", ViewState::PasSchemaDefaut));
    for (View side : { View::Schematic, View::Board }) {
        // The handlers capture this and live in bars that are members of the window, so they go
        // when it goes.
        barH(side).ValueAsChanged = [this, side](int64_t value) { ScrollBarChanged(side, true, value); };
        barV(side).ValueAsChanged = [this, side](int64_t value) { ScrollBarChanged(side, false, value); };
    }
    Set_Proportion(preference("EnvPrefs", "Window proportion", 500));
    Canvas_R.setZoom(preference("EnvPrefs", "PCB Zoom", 100));
    Canvas_L.setZoom(preference("EnvPrefs", "SCH Zoom", 100));
    Swap(View::Schematic);
    Zoom_Total(View::Board);
    Zoom_Total(View::Schematic);
}

// Each shared pointer is cleared only if it still names this window, so one that has since been
// given to another window survives. After Close, MyDocument is null and the document is not
// touched.
Window_Document::~Window_Document()
{
    if (Variables::CurrentWindow == this)
        Variables::CurrentWindow = nullptr;
    if (MyDocument != nullptr) {
        if (MyDocument->MyWindow == this)
            MyDocument->MyWindow = nullptr;
        if (MyDocument->FileTags == this)
            MyDocument->FileTags = nullptr;
    }
}

// view is not null after this call: without a shell it points at the defaultView member, which is
// why the other methods call through it untested.
void Window_Document::setView(WindowView* shell)
{
    view = shell != nullptr ? shell : &defaultView;
}

int32_t Window_Document::Get_PasGrille(View side) const
{
    return canvas(side).Unite_Pas();
}

void Window_Document::Event_Activate()
{
    if (MyDocument == nullptr)
        return;
    Variables::setCurrentDocument(MyDocument);
    Variables::CurrentWindow = this;
    MyDocument->Activer();
}

void Window_Document::activer_Document()
{
    Dessiner(Redraw::All, View::Schematic);
    Dessiner(Redraw::All, View::Board);
    view->bringToFront();
}

void Window_Document::setTitle(const QString& title)
{
    view->setTitle(title);
}

void Window_Document::setCanvasPage(View side, ClassPage* page)
{
    canvas(side).MaPage = page;
}

// The document is going: nothing may reach it any more, and the widgets go
// once the event being handled has returned.
void Window_Document::Close()
{
    if (MyDocument != nullptr) {
        if (MyDocument->FileTags == this)
            MyDocument->FileTags = nullptr;
        MyDocument->MyWindow = nullptr;
    }
    // The null pointer is the sign that the document has gone: Dessiner then skips the object
    // layers, Zoom_AutoCalc gives up and Event_Activate does nothing.
    MyDocument = nullptr;
    Tools.CurrentAction.reset();
    Poignee_Tempo = nullptr;
    Canvas_L.MaPage = nullptr;
    Canvas_R.MaPage = nullptr;
    if (Variables::CurrentWindow == this)
        Variables::CurrentWindow = nullptr;
    view->closeWindow();
    if (PaletteBridge* palettes = PaletteBridge::current())
        palettes->documentWindowClosed();
}

// From 100 to 900 both views show. applySplit snaps values outside that range to 0 or 1000, so 0
// hides the schematic and 1000 hides the board.
bool Window_Document::Onglet_Visible(View side) const
{
    return side == View::Schematic ? Proportion_Onglets > 99 : Proportion_Onglets < 901;
}

void Window_Document::RedessinerRoutage()
{
    Dessiner(Redraw::Document | Redraw::Temporary, View::Board);
}

bool Window_Document::Event_CancelClose()
{
    return FermerDocument();
}

// False lets the window close, and is also the answer when the document has gone or no hook is
// plugged in.
bool Window_Document::FermerDocument()
{
    if (MyDocument == nullptr)
        return false;
    return closeDocumentHook ? closeDocumentHook(*MyDocument) : false;
}

// Only notes the request and the present frame. The next Event_Resized does the placing, and by
// then the Frame fields hold the new size, so the old one has to be kept here.
void Window_Document::Event_Maximize()
{
    HasBeenMaximize = true;
    frameAtMaximize = frame();
}

// QRect::right() and bottom() name the last pixel inside, hence the + 1. On a 1920 by 1080 screen
// with the palette ending at 60, margins of 30 above and 4 on the other sides and a menu bar of
// 20, the result is left 4, top 90, width 1912, height 966. On a small screen the minimum size
// wins, even if the frame then runs past the edge.
QRect Window_Document::maximizedFrame() const
{
    const QMargins around = view->decorations();
    const int32_t top = std::max(screenArea.top(), paletteBottom) + around.top();
    const int32_t left = screenArea.left() + around.left();
    return QRect(left, top, std::max(screenArea.right() + 1 - around.right() - left, MinimumWidth),
        std::max(screenArea.bottom() + 1 - around.bottom() - top - view->menuBarHeight(), MinimumHeight));
}

void Window_Document::Event_Moved(int32_t left, int32_t top)
{
    FrameLeft = left;
    FrameTop = top;
}

void Window_Document::Event_Resized(int32_t left, int32_t top, int32_t width, int32_t height)
{
    FrameLeft = left;
    FrameTop = top;
    FrameWidth = width;
    FrameHeight = height;
    // Until a first resize arrives the size is just the default one, so fitPendingViews waits for
    // this flag.
    hasRealSize = true;
    if (HasBeenMaximize) {
        // Cleared before setFrame, so that a resize reported in answer to it counts as an ordinary
        // one and does not toggle the frame again.
        HasBeenMaximize = false;
        const QRect placed = frameBeforeMaximize.value_or(maximizedFrame());
        // Works as a toggle: with no saved frame the window goes to the maximised place and
        // remembers the old one; with a saved frame it returns there and forgets it.
        frameBeforeMaximize = frameBeforeMaximize ? std::nullopt : std::optional(frameAtMaximize);
        FrameLeft = placed.left();
        FrameTop = placed.top();
        FrameWidth = placed.width();
        FrameHeight = placed.height();
        view->setFrame(FrameLeft, FrameTop, FrameWidth, FrameHeight);
    }
    // -1 keeps the current share and only recomputes the layout for the new height.
    Set_Proportion(-1);
}

void Window_Document::Event_MouseMove()
{
    Change_MouseCursor();
}

void Window_Document::placeOnScreen()
{
    const QPoint firstPlace(std::max(FrameLeft, 173), std::max(FrameTop, paletteBottom + 40));
    const int32_t right = screenArea.right() + 1;
    const int32_t bottom = screenArea.bottom() + 1 - BottomMargin;
    // With the default frame, screen area and palette edge, the places run (173, 40), (195, 62)
    // and so on by 22. After 32 steps the top is 744, which leaves 296 of the 1040 usable pixels,
    // less than the minimum of 300, so the cascade starts over.
    QPoint place = previousPlace ? *previousPlace + QPoint(CascadeStep, CascadeStep) : firstPlace;
    // A window offset so far that it would be smaller than its minimum size.
    if (place.x() < firstPlace.x() || place.y() < firstPlace.y() || right - place.x() < MinimumWidth
        || bottom - place.y() < MinimumHeight)
        place = firstPlace;
    FrameLeft = place.x();
    FrameTop = place.y();
    // Only shortens: a window that already fits keeps its size.
    FrameWidth = std::min(FrameWidth, right - FrameLeft);
    FrameHeight = std::min(FrameHeight, bottom - FrameTop);
    previousPlace = place;
}

void Window_Document::Set_Proportion(int32_t p)
{
    // applySplit passes through states where sizes, split and bars do not agree yet, so drawing
    // waits until it is done. The flag does not nest: Zoom_Total, reached from fitPendingViews,
    // sets and clears it too, so that call comes after the release.
    Dessin_bloque = true;
    applySplit(p);
    Dessin_bloque = false;
    Dessiner(Redraw::All, View::Schematic);
    Dessiner(Redraw::All, View::Board);
    fitPendingViews();
}

// Fits each view once. A view that is hidden or has no area stays pending, and gets its fit when a
// later split shows it.
void Window_Document::fitPendingViews()
{
    for (View side : { View::Schematic, View::Board }) {
        bool& pending = viewsToFit[side == View::Schematic ? 0 : 1];
        if (pending && hasRealSize && Onglet_Visible(side) && canvas(side).Width() > 0 && canvas(side).Height() > 0) {
            pending = false;
            Zoom_Total(side);
        }
    }
}

void Window_Document::applySplit(int32_t p)
{
    if (p != -1)
        Proportion_Onglets = p;
    // Snaps a view with less than a tenth of the height shut: 950 becomes 1000 and 60 becomes 0.
    // Out-of-range values, as a file may hold, end at the same two limits.
    if (Proportion_Onglets > 900)
        Proportion_Onglets = 1000;
    else if (Proportion_Onglets < 100)
        Proportion_Onglets = 0;
    // The share applies to the height under the top band, in 64 bits so the product cannot
    // overflow. For a height of 696 and a share of 500, 664 * 500 / 1000 + 32 puts the line at
    // 364; a share of 0 gives 32 and 1000 gives 696.
    const int64_t below = int64_t { FrameHeight } - HauteurBandeau;
    LigneSeparation
        = SafeMath::truncateToInt32(static_cast<double>(below * Proportion_Onglets) / 1000.0 + HauteurBandeau);
    // When a view closes, the other one becomes active. Proportion_Onglets is already final here,
    // so Swap finds its side open and does not call back into Set_Proportion.
    if (Proportion_Onglets > 900)
        Swap(View::Schematic);
    else if (Proportion_Onglets < 100)
        Swap(View::Board);
    view->setViewToggles(Onglet_Visible(View::Board), Onglet_Visible(View::Schematic));
    layoutCanvases();
    view->layoutViews();
    refaire_Ascensseurs(View::Schematic);
    refaire_Ascensseurs(View::Board);
}

// A hidden view keeps no size: it is never drawn.
void Window_Document::layoutCanvases()
{
    // With a 627 by 696 frame split at 364, both views are 611 wide. The schematic is 314 high and
    // ends at 346, just above its row at 348; the board is 316 high and ends at 680, where its row
    // begins.
    const int32_t width = std::max(FrameWidth - LargeurAscenseur, 0);
    Canvas_L.setSize(
        Onglet_Visible(View::Schematic) ? width : 0, Onglet_Visible(View::Schematic) ? LigneSeparation - 50 : 0);
    Canvas_R.setSize(
        Onglet_Visible(View::Board) ? width : 0, Onglet_Visible(View::Board) ? FrameHeight - LigneSeparation - 16 : 0);
}

QRect Window_Document::canvasRect(View side) const
{
    const int32_t top = side == View::Schematic ? HauteurBandeau : LigneSeparation;
    return QRect(0, top, canvas(side).Width(), canvas(side).Height());
}

int32_t Window_Document::rowTop(View side) const
{
    return side == View::Schematic ? LigneSeparation - HauteurLigne : FrameHeight - HauteurLigne;
}

// Neither toggle down gives the even split, just as both down does, so the user cannot hide both
// views.
void Window_Document::MasquerCanvas(bool boardDown, bool schematicDown)
{
    if (boardDown && schematicDown)
        Set_Proportion(500);
    else if (boardDown)
        Set_Proportion(0);
    else if (schematicDown)
        Set_Proportion(1000);
    else
        Set_Proportion(500);
}

void Window_Document::Swap(View side)
{
    if (side == activeSide)
        return;
    // Set before Set_Proportion below, whose drawing asks CoteActif which view carries the green
    // point.
    activeSide = side;
    PaletteBridge* palettes = PaletteBridge::current();
    if (palettes != nullptr)
        palettes->Deboutonner();
    // The side being activated may be closed; it is then reopened at the even split.
    if (side == View::Schematic ? Proportion_Onglets < 100 : Proportion_Onglets > 900)
        Set_Proportion(500);
    if (palettes != nullptr) {
        if (Variables::Voir_Fen_Layer)
            palettes->setLayerPage(side == View::Schematic ? 0 : 1);
        palettes->setToolPage(side == View::Schematic ? 0 : 1);
    }
}

// A tool in progress decides for itself; the general setting counts only when no tool is running.
bool Window_Document::greenPointVisible() const
{
    return Tools.CurrentAction ? Tools.actionShowsGreenPoint() : Variables::VoirRondVert;
}

void Window_Document::DisplayPeripheral(View side)
{
    showCoordinates(side, mouse.SourisX2, mouse.SourisY2);
    if (greenPointVisible())
        placeGreenPoint(side);
}

void Window_Document::showCoordinates(View side, int32_t x, int32_t y)
{
    const Canvas_Etendu& view_ = canvas(side);
    const int32_t originX = view_.MaPage != nullptr ? view_.MaPage->OrigineX : 0;
    const int32_t originY = view_.MaPage != nullptr ? view_.MaPage->OrigineY : 0;
    // The origin is widened to 64 bits before the minus sign, since negating the smallest int32
    // would overflow. Without a page the origin counts as 0.
    if (Variables::AfficherCoordonneeXY)
        view->setCoordinates(
            side, DisplayCoordonnee(SafeMath::add(x, -int64_t { originX }), SafeMath::add(y, -int64_t { originY })));
}

void Window_Document::placeGreenPoint(View side)
{
    const Canvas_Etendu& view_ = canvas(side);
    const QRect area = canvasRect(side);
    // Converts document units to canvas pixels, then adds the canvas position in the window. The 2
    // pixels taken off move the top left corner so that the marker covers the point instead of
    // starting at it.
    RondVertX = SafeMath::add(ConvertUnitToPix(mouse.SourisX2, view_.Zoom(), view_.ScrollX()), area.left() - 2);
    RondVertY = SafeMath::add(ConvertUnitToPix(mouse.SourisY2, view_.Zoom(), view_.ScrollY()), area.top() - 2);
    // From now on Dessiner moves the point along with the view; before the first placement it
    // leaves it alone.
    greenPointPlaced = true;
    view->moveGreenPoint(RondVertX, RondVertY);
}

// Both coordinates in one form with its unit: whole millimetres only when
// both are, so that the two read alike.
QString Window_Document::DisplayCoordonnee(int32_t x, int32_t y)
{
    // For x = 12000 and y = 12500 the second has a remainder, so both are shown in micrometres.
    // The remainder of a negative value may be negative, hence the test against 0 and not above
    // it.
    const bool micrometres = !Variables::MesuresEnPouces && (x % 1000 != 0 || y % 1000 != 0);
    return MethodesGlobales::Afficher_Mesure(x, true, micrometres) + QStringLiteral(" ; ")
        + MethodesGlobales::Afficher_Mesure(y, true, micrometres);
}

// Whole millimetres, micrometres, and a length whose imperial form takes
// the most decimals, in the units shown now.
QStringList Window_Document::widestCoordinates()
{
    QStringList texts;
    for (const int32_t far : { -8888000, -8888888, -8888887 })
        texts << DisplayCoordonnee(far, far);
    return texts;
}

void Window_Document::Set_Zoom(int32_t zoom, View side, bool redraw)
{
    Canvas_Etendu& view_ = canvas(side);
    view_.setZoom(zoom);
    // Shows the zoom the canvas holds, read back after setting, not the one asked for.
    view->setZoomCaption(side, QString::number(view_.Zoom()));
    // The scroll range depends on the zoom, so the bars are refreshed first and the canvas then
    // takes its scroll from them, which keeps the two in step.
    refaire_Ascensseurs(side);
    view_.setScrollX(barH(side).GetValue());
    view_.setScrollY(barV(side).GetValue());
    if (redraw)
        Dessiner(Redraw::All, side);
}

// Fits the page and centres it. Set_Zoom, reached through Zoom_AutoCalc, fills the bars from the
// old scroll, so they are refreshed again once the scroll is 0. If no zoom can be computed, the
// old one stays and the page is still centred.
void Window_Document::Zoom_Total(View side)
{
    Dessin_bloque = true;
    Zoom_AutoCalc(side);
    canvas(side).setScrollX(0);
    canvas(side).setScrollY(0);
    // The bars show the centred page too.
    refaire_Ascensseurs(side);
    Dessin_bloque = false;
    Dessiner(Redraw::All, side);
}

// A hidden view has no size to fit; it keeps its zoom until shown.
void Window_Document::Zoom_AutoCalc(View side)
{
    if (!Onglet_Visible(side) || MyDocument == nullptr)
        return;
    int32_t width = 0;
    int32_t height = 0;
    MyDocument->Get_PageSize(width, height, side);
    const Canvas_Etendu& view_ = canvas(side);
    // The 10 pixels taken off leave a margin around the page. A view of 611 by 314 and a page of
    // 297000 by 210000 give 25 across and 18 down; the smaller is used, so the page fits both
    // ways.
    const double zx = std::trunc((view_.Width() - 10.0) / width * 12700.0);
    const double zy = std::trunc((view_.Height() - 10.0) / height * 12700.0);
    // NaN, from 0 divided by 0, fails every comparison and so needs its own test. The comparisons
    // with 1 catch views too small for the page or the margin.
    if (std::isnan(zx) || std::isnan(zy) || zx < 1.0 || zy < 1.0) {
        MethodesGlobales::Erreur(QStringLiteral("Zoom = 0 !"), QString(), 2);
        return;
    }
    Set_Zoom(SafeMath::truncateToInt32(std::min(zx, zy)), side, false);
}

// The bars hold the centred scroll form, the one their moves write, so a
// zoom keeps the point at the middle of the view where it was.
void Window_Document::refaire_Ascensseurs(View side)
{
    Canvas_Etendu& view_ = canvas(side);
    // Called before the bounds are read for the bar sizes below.
    view_.SetWinMaxMin();
    const ViewState& state = view_.Layers.View;
    const int32_t width = view_.MaPage != nullptr ? view_.MaPage->SizeH : 0;
    const int32_t height = view_.MaPage != nullptr ? view_.MaPage->SizeV : 0;
    // Scroll 0 is the centre, so the range takes the farther reach on either side and doubles it,
    // plus a margin. Bounds of -5000 and 250000 with a page of 297000 give 2 * 297000 + 20000 =
    // 614000.
    const auto range = [](int32_t low, int32_t high, int32_t size) {
        const int64_t a = std::min<int64_t>(low, 0);
        const int64_t b = std::max<int64_t>(high, size);
        return std::max(std::llabs(a), std::llabs(b)) * 2 + 20000;
    };
    const int32_t step = view_.Unite_Pas();
    TotalesScrollBar& horizontal = barH(side);
    horizontal.SetSize(int64_t { state.WinXMax } - state.WinXMin, range(state.WinXMin, state.WinXMax, width), step);
    // A bar without travel is left at its own value, since it has nowhere to move.
    if (!horizontal.withoutTravel())
        horizontal.SetValue(view_.ScrollXO);
    TotalesScrollBar& vertical = barV(side);
    vertical.SetSize(int64_t { state.WinYMax } - state.WinYMin, range(state.WinYMin, state.WinYMax, height), step);
    if (!vertical.withoutTravel())
        vertical.SetValue(view_.ScrollYO);
}

// With bars false only the canvas moves, and the bars keep their value until something else sets
// them.
void Window_Document::Scroll(int32_t dx, int32_t dy, View side, bool bars)
{
    canvas(side).Scroller(dx, dy);
    Dessiner(Redraw::All, side);
    if (bars) {
        barH(side).Scroll(dx);
        barV(side).Scroll(dy);
    }
}

void Window_Document::ChoisirPas(const QString& entry, View side)
{
    view->setGridCaption(side, entry);
    // The entry is in millimetres and the step in micrometres: "2.54 mm = 1/10'" gives 2540.
    canvas(side).setUnite_Pas(SafeMath::truncateToInt32(1000.0 * leadingNumber(entry)));
    Dessiner(Redraw::All, side);
}

double Window_Document::leadingNumber(const QString& entry)
{
    // Accepts leading spaces, a sign and a bare fraction such as ".5". Only a dot separates
    // decimals, so "2,54" reads as 2. The static expression is compiled once, on first use.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+)"));
    const QRegularExpressionMatch match = number.match(entry);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// The canvas takes the value in any case; the redraw is left out while the bar does not report
// itself as unblocked.
void Window_Document::ScrollBarChanged(View side, bool horizontal, int64_t value)
{
    const int32_t v = SafeMath::saturate(value);
    if (horizontal)
        canvas(side).setScrollX(v);
    else
        canvas(side).setScrollY(v);
    TotalesScrollBar& bar = horizontal ? barH(side) : barV(side);
    if (bar.Get_NonBloquee())
        Dessiner(Redraw::All, side);
}

// Layers are built from the bottom up: grid, document objects, then the selection and the tool's
// overlay. A hidden view or a blocked window draws nothing and asks for no repaint.
void Window_Document::Dessiner(Redraws layers, View side)
{
    if (Dessin_bloque || !Onglet_Visible(side))
        return;
    Canvas_Etendu& view_ = canvas(side);
    const bool grid = side == View::Schematic ? Variables::AfficherGrilleSchema : Variables::AfficherGrilleRoutage;
    const bool dots = side == View::Schematic ? Variables::GrilleDePointsSchema : Variables::GrilleDePointsRoutage;
    const bool background = layers.testFlag(Redraw::Background);
    if (background) {
        view_.DessinerGrille(view_.Unite_Pas(), dots, grid);
        view_.Afficher_Fond();
        // The view moved or changed scale: the green point keeps its place
        // in the document.
        if (greenPointPlaced && side == CoteActif() && greenPointVisible())
            placeGreenPoint(side);
    }
    if (layers.testFlag(Redraw::Document) && MyDocument != nullptr) {
        MyDocument->Dessiner_Objets(view_.Layers);
        // With only the document layer asked for, the background step above was skipped, so the
        // stored background is laid down here first.
        if (!background)
            view_.Afficher_Fond();
        view_.Afficher_Doc();
    }
    if (layers.testFlag(Redraw::Temporary) && MyDocument != nullptr) {
        MyDocument->Dessiner_selection(view_.Layers);
        if (Tools.CurrentAction)
            Tools.Action_Dessiner(view_);
        // The selection rectangle appears only while the button is down and the press is not
        // dragging objects, deforming one or scrolling by hand.
        if (!mouse.Drag_EnCours && !mouse.Deform_EnCours && mouse.EtatSouris != MouseState::Up && !mouse.Scroll_Main)
            Dessiner_SourisRectSelect(0, 0, side);
    }
    view->repaintCanvas(side);
}

void Window_Document::Dessiner_SourisRectSelect(int32_t, int32_t, View side)
{
    Canvas_Etendu& view_ = canvas(side);
    if (view_.Layers.Graph_Temp.isNull())
        return;
    const int32_t zoom = view_.Zoom();
    // One corner is where the button went down, the other where the pointer is now. Both are
    // converted at the current zoom and scroll. The sizes count both end pixels: corners at 10 and
    // 4 give a left edge of 4 and a width of 7.
    const int32_t x1 = ConvertUnitToPix(mouse.SourisDwnX, zoom, view_.ScrollX());
    const int32_t y1 = ConvertUnitToPix(mouse.SourisDwnY, zoom, view_.ScrollY());
    const int32_t x2 = ConvertUnitToPix(mouse.SourisX, zoom, view_.ScrollX());
    const int32_t y2 = ConvertUnitToPix(mouse.SourisY, zoom, view_.ScrollY());
    Graphics port(&view_.Layers.Graph_Temp);
    port.ForeColor = Variables::Color_RectSelect;
    port.PenWidth = 1;
    port.PenHeight = 1;
    // The rectangle spanned by the two corners, whichever way it was dragged.
    port.DrawRect(std::min(x1, x2), std::min(y1, y2), SafeMath::saturate(std::llabs(int64_t { x2 } - x1) + 1),
        SafeMath::saturate(std::llabs(int64_t { y2 } - y1) + 1));
    port.end();
}

// Writes 13 int32 values: the frame and split, then step, horizontal edge, vertical edge and zoom
// for the schematic and again for the board. FileTags_Import reads them by position, so the two
// must change together.
void Window_Document::FileTags_Export(ByteWriter& stream)
{
    for (int32_t value : { FrameLeft, FrameTop, FrameWidth, FrameHeight, Proportion_Onglets })
        stream.writeInt32(value);
    for (View side : { View::Schematic, View::Board }) {
        const Canvas_Etendu& view_ = canvas(side);
        for (int32_t value : { view_.Unite_Pas(), view_.ScrollX(), view_.ScrollY(), view_.Zoom() })
            stream.writeInt32(value);
    }
}

// The zoom is set before the edges, and the edges are placed as stored, so
// the document shows the area it showed when saved.
void Window_Document::FileTags_Import(ByteReader& stream)
{
    // Checked before the first read, so a short block leaves the window as it was.
    if (stream.remaining() < BlockSize) {
        MethodesGlobales::Erreur(QStringLiteral("The window settings of this file are damaged."), QString(), 2);
        return;
    }
    std::array<int32_t, 13> values {};
    for (int32_t& value : values)
        value = stream.readInt32();
    // Any Int32 may stand in a file: the frame is made no larger than the
    // screen, then taken where it meets it, in 64 bits.
    const int32_t width = std::min(values[2], screenArea.width());
    const int32_t height = std::min(values[3], screenArea.height());
    const int64_t left = values[0];
    const int64_t top = values[1];
    // On a 1920 wide screen a left edge of 1900 is accepted and 1920 is not. A frame that misses
    // the screen, or has no size, is dropped and the present one stays; the rest of the block is
    // still used.
    if (width > 0 && height > 0 && left <= screenArea.right() && top <= screenArea.bottom()
        && left + width > screenArea.left() && top + height > screenArea.top()) {
        FrameLeft = values[0];
        FrameTop = values[1];
        FrameWidth = width;
        FrameHeight = height;
        view->setFrame(FrameLeft, FrameTop, FrameWidth, FrameHeight);
    }
    // Without this, the next resize would fit the pages and lose the zoom and position just read.
    viewsToFit[0] = viewsToFit[1] = false;
    Dessin_bloque = true;
    // Calls applySplit directly, as Set_Proportion would release the drawing block and redraw
    // before the views below are restored.
    applySplit(values[4]);
    for (View side : { View::Schematic, View::Board }) {
        // The first five values are the frame and split, so the schematic starts at index 5 and
        // the board four values later, at 9.
        const int32_t* stored = values.data() + (side == View::Schematic ? 5 : 9);
        Canvas_Etendu& view_ = canvas(side);
        view_.setUnite_Pas(stored[0]);
        view_.setZoom(stored[3]);
        view->setZoomCaption(side, QString::number(view_.Zoom()));
        view_.setEdges(stored[1], stored[2]);
        refaire_Ascensseurs(side);
        // Set a second time because refreshing the bars may send their centred value back through
        // ScrollBarChanged, which would replace the stored edges. The first call is needed so that
        // the bars are computed for the right area.
        view_.setEdges(stored[1], stored[2]);
    }
    Dessin_bloque = false;
    Dessiner(Redraw::All, View::Schematic);
    Dessiner(Redraw::All, View::Board);
}
