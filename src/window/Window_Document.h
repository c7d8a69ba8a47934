#pragma once

#include "core/View.h"
#include "objects/ZeSuperPoignee.h"
#include "ports/DocumentFileTags.h"
#include "ports/DocumentWindow.h"
#include "ports/Redraw.h"
#include "window/Canvas_Etendu.h"
#include "window/CursorShape.h"
#include "window/PointerState.h"
#include "window/TotalesScrollBar.h"
#include "window/WindowView.h"
#include "window/tools/ToolCode.h"
#include "window/tools/ToolEngine.h"
#include "window/tools/ToolWindow.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Class_Document;
class CursorSink;

// The editing window of one document, without widgets: the two views, the
// split between them, zoom, scrolling, drawing, the pointer and the
// view-state block; the tool engine it owns (Tools) arms and runs the tools.
// The Qt window shows it through a WindowView and forwards its events here.
class Window_Document : public DocumentWindow, public DocumentFileTags, public ToolWindow {
public:
    // Builds the window for the document; the document stores it in its
    // MyWindow once this returns.
    explicit Window_Document(Class_Document& doc, WindowView* view = nullptr);
    ~Window_Document() override;
    Window_Document(const Window_Document&) = delete;
    Window_Document& operator=(const Window_Document&) = delete;

    // The widgets that show the window; nullptr drops back to none.
    void setView(WindowView* view);

    // --- DocumentWindow ---
    int32_t Get_PasGrille(View side) const override;
    void activer_Document() override;
    void setTitle(const QString& title) override;
    void setCanvasPage(View side, ClassPage* page) override;
    void Close() override;
    bool Onglet_Visible(View side) const override;
    void RedessinerRoutage() override;
    void Dessiner(Redraws layers, View side) override;
    // Redraws what an edit changed, unless a step of the tool engine made
    // it: the step draws what it changed itself, with the tool's overlay.
    void documentChanged(const DocumentChange& change) override;
    View CoteActif() const override { return activeSide; }
    bool mouseButtonDown() const override { return mouse.EtatSouris != MouseState::Up; }

    // --- ToolWindow (the rest is above or below) ---
    const ClassPage* pageShown(View side) const override { return canvas(side).MaPage; }
    View hoveredView() const override { return mouse.CoteSurvole; }
    QPoint pointerPosition() const override { return { mouse.SourisX, mouse.SourisY }; }
    QPoint followedPoint() const override { return { mouse.SourisX2, mouse.SourisY2 }; }
    void resetFollowedPoint() override;
    void setHandScroll(bool on) override { mouse.Scroll_Main = on; }
    void insertLastComponent() override;

    // --- DocumentFileTags ---
    void FileTags_Export(ByteWriter& stream) override;
    void FileTags_Import(ByteReader& stream) override;

    // --- Window events ---
    void Event_Activate();
    // True keeps the window open.
    bool Event_CancelClose();
    bool FermerDocument();
    // The maximise button: the next resize fills the work area below the
    // tool palette with the window, frame and title bar included, or, when
    // the last maximise did, brings back the frame the window had before.
    void Event_Maximize();
    // The window's new frame, screen pixels.
    void Event_Resized(int32_t left, int32_t top, int32_t width, int32_t height);
    void Event_MouseMove();
    // Places the design frame on the screen below the tool palette, offset
    // from the window opened before and shortened to stay on the screen;
    // back at the first place below the palette when the window would be
    // smaller than its minimum size.
    void placeOnScreen();

    // The application's closing of a document: True when it stayed open.
    // Plugged in by the application, which the window layer cannot see;
    // until then a window closes freely.
    static inline std::function<bool(Class_Document&)> closeDocumentHook;
    // The main screen's available area, set by the widgets.
    static inline QRect screenArea { 0, 0, 1920, 1080 };
    // The lower edge of the tool palette on the screen, set by the widgets.
    static inline int32_t paletteBottom = 0;
    // Where the last window opened, and the step from one to the next.
    static inline std::optional<QPoint> previousPlace;
    static constexpr int32_t CascadeStep = 22;
    // Room kept below a window: its menu bar lies above its views.
    static constexpr int32_t BottomMargin = 40;
    static constexpr int32_t MinimumWidth = 444;
    static constexpr int32_t MinimumHeight = 300;

    // --- Split between the views ---
    void Set_Proportion(int32_t p);
    // From the two toolbar toggles, as the user left them.
    void MasquerCanvas(bool boardDown, bool schematicDown);
    void Swap(View side) override;
    void DisplayPeripheral(View side);
    // The view's read-out of a point: where it lies from the page origin.
    void showCoordinates(View side, int32_t x, int32_t y);
    // The read-out text of a point, micrometres.
    static QString DisplayCoordonnee(int32_t x, int32_t y);
    // The read-out of a far point in each of its forms, for its width.
    static QStringList widestCoordinates();
    // Where the widgets of a view lie, window pixels.
    QRect canvasRect(View side) const;
    int32_t rowTop(View side) const;

    // --- Zoom, grid step and scrolling ---
    void Set_Zoom(int32_t zoom, View side, bool redraw);
    void Zoom_Total(View side) override;
    void Zoom_AutoCalc(View side);
    void refaire_Ascensseurs(View side);
    void Scroll(int32_t dx, int32_t dy, View side, bool bars);
    // A grid-step menu entry ("2.54 mm = 1/10'"): its leading number in millimetres.
    void ChoisirPas(const QString& entry, View side);
    // The number a menu entry starts with; 0 when none.
    static double leadingNumber(const QString& entry);
    // A scroll bar moved by the user, logical value.
    void ScrollBarChanged(View side, bool horizontal, int64_t value);

    // --- Controls of the views and the toolbar (Window_Document_Controles.cpp) ---
    void Zoom_Plus(View side);
    void Zoom_Moins(View side);
    // A zoom menu entry: its leading number in percent.
    void ChoisirZoom(const QString& entry, View side);
    // The entries of a zoom or grid-step menu of the preferences; entries
    // whose number is below 1 are left out.
    static QStringList menuRows(const QString& key);
    // The split handle, window y of the pointer.
    void Poignee_MouseDown(int32_t y);
    void Poignee_MouseDrag(int32_t y);
    void Bouton_Proprietes();
    void Bouton_Effacer();
    void Bouton_Dupliquer();
    void Bouton_Rotation270();
    void Bouton_Rotation90();
    void Bouton_MiroirH();
    void Bouton_MiroirV();
    void Bouton_Associer();
    void Bouton_Dissocier();

    // --- Drawing ---
    void Dessiner_SourisRectSelect(int32_t x, int32_t y, View side);

    // --- The tool engine's entry points, passed on to Tools (Window_Document_Tools.cpp) ---
    void Action_Preparer(ToolCode code);
    void Action_suivante(int32_t x, int32_t y);
    void Action_Automatique(const QString& action);
    void Action_ChangeProperties();
    // The pending objects of the tool in progress follow the pointer.
    void Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, View side);
    // The step that ends the tool becomes the current one (double click).
    void Action_Terminer();
    // Return and Enter: the tool ends at its current step; a delayed action
    // is cancelled instead.
    void Action_Finir();
    // Space: as Return, then the last tool is armed again unless a tool
    // still runs or a delayed action was dropped.
    void Action_Repeter();
    // Arms a delayed action collecting clicks (1 or 2) points in the active
    // view and shows the prompt as given; side is not used.
    void ActionRetardee_Preparer(DelayedAction code, int32_t clicks, const QString& prompt, View side);
    void ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side) override;
    // A pointer move to (x, y) in the active view, already snapped: the
    // pending objects follow it when it changed.
    void Deplacer_Pointeur(int32_t x, int32_t y);
    void VerifElec(View side);

    // --- Selection and pointer shape (Window_Document_Selection.cpp) ---
    void Change_MouseCursor();
    bool Selection_Cliquer(View side);
    void Selection_Translater(int32_t dx, int32_t dy, View side);
    void Selectionner_Zone(View side);
    bool Selectionner_XY(int32_t x, int32_t y, View side);
    void Selection_Desselectionner();
    bool Attirance_Detecter_Obj(int32_t& x, int32_t& y, View side, int32_t radius);

    // --- Insertion, net search (Window_Document_Commandes.cpp) ---
    void ChercherPotentiel(const QString& name);
    void AjouterComposant(const QString& path);

    Canvas_Etendu& canvas(View side) { return side == View::Schematic ? Canvas_L : Canvas_R; }
    const Canvas_Etendu& canvas(View side) const { return side == View::Schematic ? Canvas_L : Canvas_R; }
    TotalesScrollBar& barH(View side) { return side == View::Schematic ? ScrollBar_LH : ScrollBar_RH; }
    TotalesScrollBar& barV(View side) { return side == View::Schematic ? ScrollBar_LV : ScrollBar_RV; }
    void focusCanvas(View side) { view->focusCanvas(side); }
    // The document, or nullptr once it has gone.
    Class_Document* document() const override { return MyDocument; }

    // Layout in window pixels, as Set_Proportion left it.
    static constexpr int32_t HauteurBandeau = 32;
    static constexpr int32_t HauteurLigne = 16;
    static constexpr int32_t LargeurAscenseur = 16;
    // The window's frame, screen pixels.
    QRect frame() const { return { FrameLeft, FrameTop, FrameWidth, FrameHeight }; }
    // The window moved on the screen; its size stays.
    void Event_Moved(int32_t left, int32_t top);
    // Window y of the line between the views.
    int32_t splitLine() const { return LigneSeparation; }
    // The schematic view's share of the height in thousandths: 0 or 1000
    // when one view fills the window.
    int32_t proportion() const { return Proportion_Onglets; }
    // Window y of the pointer at the split handle's last press or move.
    int32_t splitHandleY() const { return LastYBoutonRsz; }
    // A maximize waits for the next resize to place the window.
    bool maximizePending() const { return HasBeenMaximize; }
    // The frame that fills the work area below the tool palette.
    QRect maximizedFrame() const;
    // Drawing waits while a batch of view settings lands.
    void setDrawingBlocked(bool blocked) { Dessin_bloque = blocked; }
    // Top left of the green point, window pixels.
    QPoint greenPoint() const { return { RondVertX, RondVertY }; }

    // The pointer, shared with the two canvases.
    PointerState& pointer() { return mouse; }
    const PointerState& pointer() const { return mouse; }
    // The handle of the selection the last press grabbed; nullptr when none.
    const ZeSuperPoignee* handleGrabbed() const { return Poignee_Tempo; }
    // The component file inserted last, which the component tool inserts
    // again when no part is pending.
    const QString& lastComponentPath() const { return LastComponentPath; }
    void setLastComponentPath(const QString& path) { LastComponentPath = path; }

    // The tool engine: the tool in progress, the last tool and the text series.
    ToolEngine& tools() { return Tools; }
    const ToolEngine& tools() const { return Tools; }

    // Where the pointer shape goes; the Qt window sets it.
    void setCursorSink(CursorSink* sink) { Curseurs = sink; }
    // The shape last chosen by Change_MouseCursor.
    CursorShape currentCursor() const { return CurseurActuel; }

private:
    // Runs a step of the tool engine, which draws what it changes.
    template <class Step> void runToolStep(Step&& step)
    {
        ++toolStepsRunning;
        struct Done {
            int& running;
            ~Done() { --running; }
        } done { toolStepsRunning };
        step();
    }
    int toolStepsRunning = 0;
    void applySplit(int32_t p);
    void layoutCanvases();
    bool greenPointVisible() const;
    // Fits the views not fitted yet that are shown at the window's real size.
    void fitPendingViews();
    // Puts the green point on the last snapped point of the view.
    void placeGreenPoint(View side);

    static inline const QString WinName = QStringLiteral("WindowDocument");

    int32_t LigneSeparation = 0;
    int32_t FrameLeft = 0;
    int32_t FrameTop = 0;
    int32_t FrameWidth = 627;
    int32_t FrameHeight = 696;
    int32_t Proportion_Onglets = 500;
    Class_Document* MyDocument = nullptr;
    PointerState mouse;
    ZeSuperPoignee* Poignee_Tempo = nullptr;
    QString LastComponentPath;
    int32_t LastYBoutonRsz = 0;
    bool HasBeenMaximize = false;
    // The frame before the maximise that placed the window, while it stands
    // maximised; the frame when the maximise button was pressed.
    std::optional<QRect> frameBeforeMaximize;
    QRect frameAtMaximize;
    bool Dessin_bloque = false;
    // Green point, window pixels; off the visible area until first placed.
    int32_t RondVertX = -20;
    int32_t RondVertY = 17;

    ToolEngine Tools;
    Canvas_Etendu Canvas_L;
    Canvas_Etendu Canvas_R;
    TotalesScrollBar ScrollBar_LH;
    TotalesScrollBar ScrollBar_LV;
    TotalesScrollBar ScrollBar_RH;
    TotalesScrollBar ScrollBar_RV;
    CursorSink* Curseurs = nullptr;
    CursorShape CurseurActuel = CursorShape::Normal;

    View activeSide = View::Board;
    // Views to fit once the window has its real size (schematic, board); a
    // view state read from the file leaves them as read.
    bool viewsToFit[2] = { true, true };
    bool hasRealSize = false;
    // The green point has been put on a point once.
    bool greenPointPlaced = false;
    // The handle grabbed by the last press; Poignee_Tempo points here.
    std::unique_ptr<ZeSuperPoignee> grabbedHandle;
    WindowView defaultView;
    WindowView* view = &defaultView;

public:
    // --- Menus, keys and context menu (Window_Document_Menus.cpp,
    // Window_Document_Touches.cpp, Window_Document_MenuCxt.cpp) ---
    // The names of the window's menu entries that can be chosen now; the
    // menu bar enables them and touches no other entry.
    QStringList Event_EnableMenuItems() const;
    // The window's menu commands; each answers False.
    bool _FichierFermer_Action();
    bool _FichierEnregistrer_Action();
    bool _FichierEnregistrerSous_Action();
    bool _FileSaveasPin_Action();
    bool _EditUndo_Action();
    bool _EditCut_Action();
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditerDupliquer_Action();
    bool _EditClear_Action();
    bool _EditionToutSelectionner_Action();
    bool _AbsolumentToutSelectionner_Action();
    bool _EditionDeselectionner_Action();
    bool _EditionInverser_Action();
    bool _Selectionncouchedetravail_Action();
    bool _SelectionnerVisible_Action();
    bool _ObjetProprietes_Action();
    bool _ObjetDeplacer_Action();
    bool _ObjetRotation90_Action();
    bool _ObjetRotation270_Action();
    bool _ObjetRotation45_Action();
    bool _ObjetRotationpara_Action();
    bool _ObjetBiseauter_Action();
    bool _ObjetNormaliser_Action();
    bool _ObjetMiroirHoriz_Action();
    bool _objetMiroirVertical_Action();
    bool _ObjetAssembler_Action();
    bool _ObjetDesassembler_Action();
    bool _DocumentPurger_Action();
    bool _DocumentNumeroterLesTextes_Action();
    bool _DocumentGestionCouche_Action();
    bool _DocumentNouvelleFeuille_Action();
    bool _DocumentSupprimerlafeuille_Action();
    bool _DocumentTaille_Action();
    bool _DocumentAppercu_Action();
    bool _DocumentNomenclature_Action();
    // The handler of each command by entry name, for the menu bar.
    using MenuCommand = bool (Window_Document::*)();
    static const std::vector<std::pair<QString, MenuCommand>>& CommandesMenu();

    // A key typed while the window is active: its virtual key code (0 for
    // none, below 0 for a modifier alone, which does nothing); Shift and
    // Command come from the live key state. Always False.
    bool Event_KeyDown(int32_t code);

    // The context menu of a view at the pointer.
    void TraitementCxtMenu(View side);
    bool Selection_GetCliqued_Poignee(View side);
    // The menu of TraitementCxtMenu in order: the English names (dispatch)
    // and the texts shown.
    static QStringList ElementsMenuCxt(View side);

    // Widgets the window shows through hooks plugged in by the application,
    // whose widgets the window layer cannot see. The context pop-up answers the name of the chosen item or "" when
    // dismissed; the question answers True for yes.
    using MenuChooser = std::function<QString(const QStringList& names, const QStringList& texts)>;
    static inline MenuChooser ChoisirMenuCxtHook;
    static inline std::function<bool(const QString& question)> ConfirmerHook;
    static inline std::function<void()> OuvrirNomenclatureHook;
    static inline std::function<void(const QImage& picture)> OuvrirAppercuHook;

    // Clipboard and step moves, reached by the keys and the Edit menu.
    void Selection_Copier();
    void Objets_Coller();
    void Selection_Translater_pas_unique(int32_t dx, int32_t dy);
    void ChangerCotePiste();

    // Redraws the chosen layers of both views.
    void redrawBothViews(Redraws layers) override;

private:
    // An edit that the document operation does not record: snapshot first,
    // modified after.
    void applyEdit(const DocumentChange& what, const std::function<void(Class_Document&)>& edit);
    void zoomClavier(bool plus);
    void pressEscape();
};
