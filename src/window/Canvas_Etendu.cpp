/*
 * Handles one view of a document window: its scroll and zoom, its grid background and its mouse
 * events. Scroll and zoom calls update Layers.View, from which the drawing and pointer code
 * convert between pixels and document units. DessinerGrille() draws the background into
 * Graph_fond, and the Afficher methods copy the layers onto Backdrop. Mouse events first store the
 * real and rounded points through MouseSaveValue(), then steer the owner window, whose pointer
 * state is shared with the other view.
 */
#include "window/Canvas_Etendu.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Documents.h"
#include "objects/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/SafeMath.h"
#include "window/Window_Document.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using MethodesGlobales::ConvertPixToUnit;
using MethodesGlobales::ConvertUnitToPix;

Canvas_Etendu::Canvas_Etendu(Window_Document& owner, View side)
    : Layers(side, 0, 0)
    , window(owner)
{
    // The colours are read once, here; a later change in Variables does not reach this canvas by
    // itself.
    CouleurGrille = side == View::Schematic ? Variables::SchemaCouleurDeGrille : Variables::RoutageCouleurDeGrille;
    CouleurOrigine = side == View::Schematic ? Variables::ColorOriginLinesSCH : Variables::ColorOriginLinesPCB;
    Couleur_Fond = side == View::Schematic ? Variables::SchemaCouleurDeFond : Variables::RoutageCouleurDeFond;
}

void Canvas_Etendu::setSize(int32_t width, int32_t height)
{
    Layers.Width = std::max(width, 0);
    Layers.Height = std::max(height, 0);
    // At least 1 x 1, since a QImage with an empty side is null and cannot be painted on. The new
    // image starts blank, so the layers have to be copied onto it again.
    Backdrop = QImage(std::max(Layers.Width, 1), std::max(Layers.Height, 1), QImage::Format_RGB32);
    Backdrop.fill(Couleur_Fond);
}

void Canvas_Etendu::setScrollX(int32_t v)
{
    // Two forms of the scroll are kept: ScrollXO is relative to the centred page, as the scroll
    // bars use it, and View.ScrollX is the left edge in document units. The visible range is
    // derived from the edge, so it is refreshed last.
    ScrollXO = v;
    Layers.View.ScrollX = Calcul_Scroll(v, Width(), MaPage != nullptr ? MaPage->SizeH : 0);
    SetWinMaxMin();
}

void Canvas_Etendu::setScrollY(int32_t v)
{
    ScrollYO = v;
    Layers.View.ScrollY = Calcul_Scroll(v, Height(), MaPage != nullptr ? MaPage->SizeV : 0);
    SetWinMaxMin();
}

// Solves Calcul_Scroll() backwards. With a view 200 units wide, a page of 1000 and left at 100,
// Calcul_Scroll(100) is 100 - 100 + 500 = 500, so ScrollXO becomes 100 + 100 - 500 = -300;
// Calcul_Scroll(-300) gives 100 again.
void Canvas_Etendu::setEdges(int32_t left, int32_t top)
{
    Layers.View.ScrollX = left;
    Layers.View.ScrollY = top;
    // The centred form that gives these edges, for the scroll bars.
    ScrollXO = SafeMath::add(left, int64_t { left } - Calcul_Scroll(left, Width(), MaPage ? MaPage->SizeH : 0));
    ScrollYO = SafeMath::add(top, int64_t { top } - Calcul_Scroll(top, Height(), MaPage ? MaPage->SizeV : 0));
    SetWinMaxMin();
}

// Turns a centred scroll value into the edge of the view; 0 puts the page in the middle. With a
// view 200 units wide and a page of 1000 the edge is 0 - 100 + 500 = 400, so the view runs from
// 400 to 600 around the page's centre at 500.
int32_t Canvas_Etendu::Calcul_Scroll(int32_t v, int32_t viewPixels, int32_t pageSize) const
{
    return SafeMath::truncateToInt32(
        v - ConvertPixToUnit(viewPixels, Zoom(), 0) / 2.0 + static_cast<double>(pageSize) / 2.0);
}

// Moves both scroll forms and the visible range by the same amount. That needs no new conversion
// because, at a fixed zoom, view size and page size, the two forms differ by a constant.
void Canvas_Etendu::Scroller(int32_t dx, int32_t dy)
{
    ViewState& view = Layers.View;
    view.ScrollX = SafeMath::add(view.ScrollX, dx);
    ScrollXO = SafeMath::add(ScrollXO, dx);
    view.WinXMax = SafeMath::add(view.WinXMax, dx);
    view.WinXMin = SafeMath::add(view.WinXMin, dx);
    view.ScrollY = SafeMath::add(view.ScrollY, dy);
    ScrollYO = SafeMath::add(ScrollYO, dy);
    view.WinYMax = SafeMath::add(view.WinYMax, dy);
    view.WinYMin = SafeMath::add(view.WinYMin, dy);
}

// Depends on the zoom, the edges and the canvas size, so it must run after any of them is set.
void Canvas_Etendu::SetWinMaxMin()
{
    ViewState& view = Layers.View;
    view.WinXMin = ConvertPixToUnit(0, view.Zoom, view.ScrollX);
    view.WinXMax = ConvertPixToUnit(Width(), view.Zoom, view.ScrollX);
    view.WinYMin = ConvertPixToUnit(0, view.Zoom, view.ScrollY);
    view.WinYMax = ConvertPixToUnit(Height(), view.Zoom, view.ScrollY);
}

void Canvas_Etendu::setZoom(int32_t zoom)
{
    // Only the factor changes: the edges and the visible range still belong to the old zoom until
    // a scroll setter or setEdges() runs.
    Layers.View.Zoom = std::clamp(zoom, 1, ZoomMax);
}

void Canvas_Etendu::setUnite_Pas(int32_t step)
{
    // Never below 1, as MouseSaveValue() passes it on as the step for rounding the pointer.
    Layers.View.Unite_Pas = std::max(step, 1);
}

void Canvas_Etendu::DessinerGrille(int32_t step, bool dots, bool grid)
{
    const ViewState& view = Layers.View;
    QImage& fond = Layers.Graph_fond;
    const QSize size(std::max(Width(), 1), std::max(Height(), 1));
    // The image is reused while it fits. The 16-bit format is required by DessinerGrillePoints(),
    // which writes the pixels directly.
    if (fond.size() != size || fond.format() != QImage::Format_RGB16)
        fond = QImage(size, QImage::Format_RGB16);
    fond.fill(Couleur_Fond);
    const int32_t sizeH = MaPage != nullptr ? MaPage->SizeH : 0;
    const int32_t sizeV = MaPage != nullptr ? MaPage->SizeV : 0;
    // The page's borders in pixels. Both grid methods read them, so they have to be set before
    // either runs.
    BorneXGauche = ConvertUnitToPix(0, view.Zoom, view.ScrollX);
    BorneYHaut = ConvertUnitToPix(0, view.Zoom, view.ScrollY);
    BorneXDroit = ConvertUnitToPix(sizeH, view.Zoom, view.ScrollX);
    BorneYBas = ConvertUnitToPix(sizeV, view.Zoom, view.ScrollY);
    // The distance between grid positions in pixels. A step of 2540 at zoom 100 gives 254000 /
    // 12700 = 20; a step of 508 gives 4, which is too dense, and no grid is drawn.
    const float spacing = static_cast<float>(static_cast<double>(SafeMath::mul64(step, view.Zoom)) / 12700.0);
    if (grid && spacing > 5.0F) {
        if (dots)
            DessinerGrillePoints(spacing);
        else
            DessinerGrilleLignes(spacing);
    }
    // The origin lines and the page frame come after the grid so that they lie over it. Without a
    // page its sizes count as 0 and the frame shrinks to a point.
    Graphics port(&fond);
    port.ForeColor = CouleurOrigine;
    const int32_t ox = ConvertUnitToPix(MaPage != nullptr ? MaPage->OrigineX : 0, view.Zoom, view.ScrollX);
    const int32_t oy = ConvertUnitToPix(MaPage != nullptr ? MaPage->OrigineY : 0, view.Zoom, view.ScrollY);
    port.DrawLine(0, oy, Width(), oy);
    port.DrawLine(ox, 0, ox, Height());
    port.ForeColor = QColor(0, 0, 0);
    port.DrawLine(BorneXGauche, BorneYHaut, BorneXDroit, BorneYHaut);
    port.DrawLine(BorneXGauche, BorneYBas, BorneXDroit, BorneYBas);
    port.DrawLine(BorneXGauche, BorneYHaut, BorneXGauche, BorneYBas);
    port.DrawLine(BorneXDroit, BorneYHaut, BorneXDroit, BorneYBas);
    port.end();
}

namespace {

// Grid positions from first by spacing up to last, accumulated in single
// precision as the grid has always been; those before pixel 0 are skipped.
// Positions past the picture are not drawn, so the loop stops at its edge.
template <typename Visit> void gridPositions(int32_t first, int32_t last, float spacing, int32_t limit, Visit visit)
{
    const float end = static_cast<float>(std::min(last, limit));
    float position = static_cast<float>(first);
    if (position < 0.0F) {
        // Jump to the first position on the picture without summing the
        // skipped ones one by one; a far scroll would loop for long.
        const float skipped = std::floor(-position / spacing);
        // From -1003 with a spacing of 20, floor(50.15) is 50 and the jump covers 49 steps, to
        // -23; the loop then goes by -3 to 17, the first visible position. Jumping one step less
        // leaves room for rounding in the division.
        position += std::max(skipped - 1.0F, 0.0F) * spacing;
        while (position < 0.0F)
            position += spacing;
    }
    // The fraction is cut off for drawing but kept in position, so the lines do not drift;
    // neighbouring gaps may differ by a pixel.
    for (; position <= end; position += spacing)
        visit(static_cast<int32_t>(position));
}

} // namespace

void Canvas_Etendu::DessinerGrilleLignes(float spacing)
{
    Graphics port(&Layers.Graph_fond);
    port.ForeColor = CouleurGrille;
    gridPositions(
        BorneXGauche, BorneXDroit, spacing, Width(), [&](int32_t x) { port.DrawLine(x, BorneYHaut, x, BorneYBas); });
    gridPositions(
        BorneYHaut, BorneYBas, spacing, Height(), [&](int32_t y) { port.DrawLine(BorneXGauche, y, BorneXDroit, y); });
    port.end();
}

void Canvas_Etendu::DessinerGrillePoints(float spacing)
{
    QImage& fond = Layers.Graph_fond;
    // Packs the colour as 5 bits of red, 6 of green and 5 of blue, as Format_RGB16 stores it:
    // (255, 128, 0) becomes 63488 + 1024 + 0 = 64512.
    const auto colour = static_cast<quint16>(
        ((CouleurGrille.red() >> 3) << 11) | ((CouleurGrille.green() >> 2) << 5) | (CouleurGrille.blue() >> 3));
    std::vector<int32_t> columns;
    // The limits end at the last pixel, not at the width: these positions index the image's
    // memory, where one past the end would write outside the row. The columns are worked out once
    // and reused for each row.
    gridPositions(BorneXGauche, std::min(BorneXDroit, Width() - 1), spacing, Width() - 1,
        [&](int32_t x) { columns.push_back(x); });
    gridPositions(BorneYHaut, std::min(BorneYBas, Height() - 1), spacing, Height() - 1, [&](int32_t y) {
        auto* row = reinterpret_cast<quint16*>(fond.scanLine(y));
        for (int32_t x : columns)
            row[x] = colour;
    });
}

// The background is opaque and covers what Backdrop held, so it has to be copied before the
// document layer.
void Canvas_Etendu::Afficher_Fond()
{
    if (Backdrop.isNull() || Layers.Graph_fond.isNull())
        return;
    QPainter painter(&Backdrop);
    painter.drawImage(0, 0, Layers.Graph_fond);
}

void Canvas_Etendu::Afficher_Doc()
{
    if (Backdrop.isNull() || Layers.Graph_Doc.isNull())
        return;
    QPainter painter(&Backdrop);
    painter.drawImage(0, 0, Layers.Graph_Doc);
}

void Canvas_Etendu::MouseSaveValue(int32_t x, int32_t y)
{
    PointerState& mouse = window.pointer();
    const ViewState& view = Layers.View;
    SourisReelX = ConvertPixToUnit(x, view.Zoom, view.ScrollX);
    SourisReelY = ConvertPixToUnit(y, view.Zoom, view.ScrollY);
    mouse.SourisX = SourisReelX;
    mouse.SourisY = SourisReelY;
    // Converted with a scroll of 0 because it is a length, not a position.
    const int32_t snapRadius = ConvertPixToUnit(Variables::AttirancePix, view.Zoom, 0);
    SourisArrondiX = SourisReelX;
    SourisArrondiY = SourisReelY;
    // Snapping to an object is tried only while the button is up. When it succeeds, the rounding
    // to the grid step below is skipped.
    const bool snapped = Variables::AttiranceObj && mouse.EtatSouris == MouseState::Up
        && window.Attirance_Detecter_Obj(SourisArrondiX, SourisArrondiY, Schema_Routage(), snapRadius);
    if (!snapped) {
        SourisArrondiX
            = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(mouse.SourisX, view.Unite_Pas));
        SourisArrondiY
            = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(mouse.SourisY, view.Unite_Pas));
    }
}

// The view under the pointer follows it, active or not: its read-out shows
// where a click would act. Only the active view moves the tool in progress.
void Canvas_Etendu::Event_MouseMove(const CanvasPointer& pointer)
{
    PointerState& mouse = window.pointer();
    const View side = Schema_Routage();
    MouseSaveValue(pointer.x, pointer.y);
    if (window.CoteActif() != side) {
        window.showCoordinates(side, SourisArrondiX, SourisArrondiY);
        return;
    }
    const int32_t dx = SourisArrondiX - mouse.SourisX2;
    const int32_t dy = SourisArrondiY - mouse.SourisY2;
    // Compares rounded points, so a movement within one grid step does not disturb the tool; the
    // read-out below is still refreshed.
    if (dx != 0 || dy != 0) {
        mouse.SourisX2 = SourisArrondiX;
        mouse.SourisY2 = SourisArrondiY;
        if (window.tools().CurrentAction) {
            window.Action_Suivre(SourisArrondiX, SourisArrondiY, dx, dy, side);
            window.Dessiner(Redraw::Temporary, side);
        }
    }
    window.DisplayPeripheral(side);
}

// A press in the view that was not active acts at its own point: the view is
// activated, then the pointer saved as a move over it would have, and the
// tool in progress brought there, so that a part is placed where clicked.
bool Canvas_Etendu::Event_MouseDown(const CanvasPointer& pointer)
{
    PointerState& mouse = window.pointer();
    const View side = Schema_Routage();
    window.Swap(side);
    MouseSaveValue(pointer.x, pointer.y);
    if (window.tools().CurrentAction)
        window.Action_Suivre(
            SourisArrondiX, SourisArrondiY, SourisArrondiX - mouse.SourisX2, SourisArrondiY - mouse.SourisY2, side);
    mouse.SourisX2 = SourisArrondiX;
    mouse.SourisY2 = SourisArrondiY;
    mouse.SourisDwnX = SourisReelX;
    mouse.SourisDwnY = SourisReelY;
    // Measured against the last press in this view, after rounding: two presses a few pixels apart
    // can still count as the same place.
    const bool moved = SourisArrondiX != SourisDwnXArrondi || SourisArrondiY != SourisDwnYArrondi;
    if (moved) {
        SourisDwnXArrondi = SourisArrondiX;
        SourisDwnYArrondi = SourisArrondiY;
    }
    const double now = pointer.ticks;
    bool redraw = true;
    bool result = false;
    if (moved || now - LastClique > static_cast<double>(Variables::Temp_DoubleClique)) {
        result = singlePress(pointer, redraw);
        // A press whose result is false never counts as a held button, so snapping stays available
        // for the moves after it.
        if (result)
            mouse.EtatSouris = MouseState::ButtonDown;
        LastClique = now;
    } else {
        // doublePress() returns true when it ended a tool; the full redraw is then left out here.
        redraw = !doublePress();
    }
    // A part placed here hands the pointer to the other view: this one
    // still shows where it was pressed.
    if (window.CoteActif() == side)
        window.DisplayPeripheral(side);
    else
        window.showCoordinates(side, SourisArrondiX, SourisArrondiY);
    if (redraw) {
        window.Dessiner(Redraw::All, side);
        window.Dessiner(Redraw::All, otherView(side));
    }
    return result;
}

// Decides what a press is for, the first match winning: scrolling by hand, the tool in progress,
// Shift, the pop-up, a handle, the selection, then a new selection. Returns true when a drag may
// follow; redraw tells the caller whether the views have changed.
bool Canvas_Etendu::singlePress(const CanvasPointer& pointer, bool& redraw)
{
    const View side = Schema_Routage();
    redraw = false;
    window.focusCanvas(side);
    MethodesGlobales::MessageEffacer();
    toolPressed = false;
    if (window.pointer().Scroll_Main)
        return true;
    if (window.tools().CurrentAction) {
        // Remembered for doublePress(), because the call below may finish the tool and leave no
        // other trace that this press was the tool's.
        toolPressed = true;
        window.Action_suivante(SourisArrondiX, SourisArrondiY);
        return false;
    }
    if (pointer.shift) {
        // With Shift the existing selection is not cleared first. A press that finds nothing
        // returns true, so that a drag can select a zone.
        const bool selected = window.Selectionner_XY(SourisArrondiX, SourisArrondiY, side);
        redraw = selected;
        return !selected;
    }
    // The pop-up takes the release of this press: neither drag nor release
    // follows, and the button is up again once it has gone.
    if (pointer.contextual) {
        window.TraitementCxtMenu(side);
        return false;
    }
    // Handles are tested before the selection itself, so a point on both reshapes instead of
    // moving. The snapshot is requested before the drag changes anything.
    if (window.Selection_GetCliqued_Poignee(side)) {
        window.pointer().Deform_EnCours = true;
        window.Action_Preparer(ToolCode::SnapshotBeforeDrag);
        redraw = true;
        return true;
    }
    if (window.Selection_Cliquer(side)) {
        window.pointer().Drag_EnCours = true;
        window.Action_Preparer(ToolCode::SnapshotBeforeDrag);
        redraw = true;
        return true;
    }
    window.Selection_Desselectionner();
    const bool selected = window.Selectionner_XY(SourisArrondiX, SourisArrondiY, side);
    redraw = selected;
    return !selected;
}

bool Canvas_Etendu::doublePress()
{
    const View side = Schema_Routage();
    // Read before Action_Terminer(), after which CurrentAction may no longer tell.
    const bool toolRan = window.tools().CurrentAction != nullptr;
    if (toolRan) {
        window.Action_Terminer();
        window.Action_suivante(SourisArrondiX, SourisArrondiY);
    }
    // A double click that ends a tool, by either of its presses, is the
    // tool's: the selection under it shows no properties.
    if (!toolRan && !toolPressed && window.Selection_Cliquer(side))
        window.Action_Preparer(ToolCode::SelectionProperties);
    window.pointer().Scroll_Main = false;
    return toolRan;
}

void Canvas_Etendu::Event_MouseDrag(const CanvasPointer& pointer)
{
    PointerState& mouse = window.pointer();
    const View side = Schema_Routage();
    MouseSaveValue(pointer.x, pointer.y);
    Layers.Graph_Temp = QImage();
    const int32_t dx = SourisArrondiX - mouse.SourisX2;
    const int32_t dy = SourisArrondiY - mouse.SourisY2;
    if (dx != 0 || dy != 0) {
        if (mouse.Scroll_Main) {
            // The previous point is left alone on this path: when the pointer has gone 30 units
            // on, the view moves by -30 and the pointer is over the old document point again.
            window.Scroll(-dx, -dy, side, true);
            return;
        }
        if (window.Selection_Cliquer(side) || window.Selection_GetCliqued_Poignee(side)) {
            mouse.EtatSouris = MouseState::Dragging;
            window.Selection_Translater(dx, dy, side);
        } else {
            // The zone is selected afresh at each step, so objects that a shrinking zone has left
            // do not stay selected.
            window.Selection_Desselectionner();
            window.Selectionner_Zone(side);
        }
        mouse.SourisX2 = SourisArrondiX;
        mouse.SourisY2 = SourisArrondiY;
    }
    window.DisplayPeripheral(side);
    window.Dessiner(Redraw::Temporary, side);
}

void Canvas_Etendu::Event_MouseUp(const CanvasPointer& pointer)
{
    PointerState& mouse = window.pointer();
    const View side = Schema_Routage();
    mouse.EtatSouris = MouseState::Up;
    // Has to come before the two flags are reset below; a release without a move or reshape skips
    // it.
    if (mouse.Drag_EnCours || mouse.Deform_EnCours)
        window.VerifElec(side);
    window.Dessiner(Redraw::Document | Redraw::Temporary, side);
    window.Dessiner(Redraw::Document | Redraw::Temporary, otherView(side));
    mouse.SourisDwnX = 0;
    mouse.SourisDwnY = 0;
    mouse.Drag_EnCours = false;
    mouse.Deform_EnCours = false;
    // The double-click delay therefore runs from the release: after a press at 1000 and a release
    // at 1200, a press at 1600 comes 400 later, not 600.
    LastClique = pointer.ticks;
}

void Canvas_Etendu::Event_MouseEnter()
{
    // The hovered view is recorded in any case, but the canvas takes the focus only when its
    // window holds the current document.
    window.pointer().CoteSurvole = Schema_Routage();
    if (window.document() != nullptr && window.document() == Variables::CurrentDocument)
        window.focusCanvas(Schema_Routage());
}
