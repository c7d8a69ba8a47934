#pragma once

#include "core/View.h"
#include "document/drawing/CanvasLayers.h"

#include <QColor>
#include <QImage>

#include <cstdint>

class ClassPage;
class Window_Document;

// A press, move or release in a view, in canvas pixels.
struct CanvasPointer {
    int32_t x = 0;
    int32_t y = 0;
    bool shift = false;
    // The secondary button, or the platform's context-click chord.
    bool contextual = false;
    // Clock of the press in ticks of 1/60 s.
    double ticks = 0;
};

// One view of the document window, without widgets: ties document
// micrometres to pixels (zoom, scroll origin, visible rectangle), owns the
// three drawing layers and the composed backdrop, and turns presses, drags
// and releases into window operations.
class Canvas_Etendu {
public:
    Canvas_Etendu(Window_Document& window, View side);

    View Schema_Routage() const { return Layers.View.side; }
    int32_t Width() const { return Layers.Width; }
    int32_t Height() const { return Layers.Height; }
    // A new size drops the layers and makes a new backdrop.
    void setSize(int32_t width, int32_t height);

    // Origin form: the document point at the left (top) edge.
    int32_t ScrollX() const { return Layers.View.ScrollX; }
    int32_t ScrollY() const { return Layers.View.ScrollY; }
    // Scroll-bar form: the offset from the position that centres the page.
    void setScrollX(int32_t v);
    void setScrollY(int32_t v);
    // Places the edges directly (the view-state block).
    void setEdges(int32_t left, int32_t top);
    int32_t Calcul_Scroll(int32_t v, int32_t viewPixels, int32_t pageSize) const;
    void Scroller(int32_t dx, int32_t dy);
    void SetWinMaxMin();

    int32_t Zoom() const { return Layers.View.Zoom; }
    // Kept within 1 to ZoomMax.
    void setZoom(int32_t zoom);
    int32_t Unite_Pas() const { return Layers.View.Unite_Pas; }
    // At least 1 micrometre.
    void setUnite_Pas(int32_t step);

    static constexpr int32_t ZoomMax = 1024000;

    // Background layer: colour, grid (when asked), origin lines and page frame.
    void DessinerGrille(int32_t step, bool dots, bool grid = true);
    void Afficher_Fond();
    void Afficher_Doc();

    // Mouse handling; the press answers whether its drag and release follow.
    void MouseSaveValue(int32_t x, int32_t y);
    void Event_MouseMove(const CanvasPointer& pointer);
    bool Event_MouseDown(const CanvasPointer& pointer);
    void Event_MouseDrag(const CanvasPointer& pointer);
    void Event_MouseUp(const CanvasPointer& pointer);
    void Event_MouseEnter();

    CanvasLayers Layers;
    // Background layer and the backdrop the screen shows under the overlay.
    QImage Backdrop;
    const ClassPage* MaPage = nullptr;
    QColor CouleurGrille;
    QColor CouleurOrigine;
    QColor Couleur_Fond;
    double LastClique = -1e18;
    int32_t ScrollXO = 0;
    int32_t ScrollYO = 0;
    // Page frame in pixels, as last drawn.
    int32_t BorneXDroit = 0;
    int32_t BorneXGauche = 0;
    int32_t BorneYHaut = 0;
    int32_t BorneYBas = 0;
    int32_t SourisDwnXArrondi = 0;
    int32_t SourisDwnYArrondi = 0;
    int32_t SourisReelX = 0;
    int32_t SourisReelY = 0;
    int32_t SourisArrondiX = 0;
    int32_t SourisArrondiY = 0;

private:
    void DessinerGrilleLignes(float spacing);
    void DessinerGrillePoints(float spacing);
    bool singlePress(const CanvasPointer& pointer, bool& redraw);
    // True when a tool step ran.
    bool doublePress();

    Window_Document& window;
    // Whether the last single press was a step of a tool.
    bool toolPressed = false;
};
