/*
 * Builds and tears down a document and carries the common path of its edits: snapshot, change, net
 * check, announcement, and undo. Objets owns the objects, while the selection, the electrical
 * lists and the net tables only refer to them, so these references are cleared or rebuilt before
 * objects go. An object is handed to keepForUndo before it changes, because the snapshot needs its
 * earlier state. Annuler picks the narrowest restore that applies and falls back on undoWhole,
 * which rebuilds the electrical lists. Loops that yield to the event loop test sizes again, as an
 * event may change the lists meanwhile.
 */
#include "document/Class_Document.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/PageCatalogue.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Documents.h"
#include "document/ObjectPlaces.h"
#include "document/drawing/BandedDrawing.h"
#include "document/drawing/CanvasLayers.h"
#include "document/nets/NetTables.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/EventLoop.h"
#include "platform/PrefetchAhead.h"
#include "platform/TextTools.h"
#include "ports/DocumentPalettes.h"
#include "ports/DocumentWindow.h"
#include "ports/DocumentWindowFactory.h"

#include <algorithm>

Class_Document::Class_Document(bool withWindow)
{
    // Both pages are set before anything else, so PageL and PageR are never null afterwards and
    // Get_PageSize can dereference them without a test.
    setDefaultPage(Variables::PageL_Default, View::Schematic);
    setDefaultPage(Variables::PageR_Default, View::Board);
    Variables::AfficherPointVert = true;
    ListeFeuilles << LANGAGE::Langue(QStringLiteral("Sheet"), QStringLiteral("Document")) + QStringLiteral(" 1");
    // The position in Couches is the layer's number: the edges become layer 0, to which
    // storedLayerIndex falls back, and the copper of the copper side becomes layer 3.
    Couches.emplace_back(QColor(0x00, 0x00, 0x00), Couche::TypeBords,
        LANGAGE::Langue(QStringLiteral("Edges and pins"), QStringLiteral("Document")), 0);
    Couches.emplace_back(QColor(0x00, 0x00, 0xFF), Couche::TypeComposants,
        LANGAGE::Langue(QStringLiteral("Components on components side"), QStringLiteral("Document")), 4);
    Couches.emplace_back(QColor(0x88, 0xFF, 0x00), Couche::TypeCuivre,
        LANGAGE::Langue(QStringLiteral("Copper on components side"), QStringLiteral("Document")), 3);
    Couches.emplace_back(QColor(0x00, 0x88, 0x00), Couche::TypeCuivre,
        LANGAGE::Langue(QStringLiteral("Copper on copper side"), QStringLiteral("Document")), 2);
    Couches.emplace_back(QColor(0x99, 0x99, 0xFF), Couche::TypeComposants,
        LANGAGE::Langue(QStringLiteral("Components on copper side"), QStringLiteral("Document")), 1);
    // The window comes after the pages, the sheet and the layers, since the factory receives the
    // document itself and may read them. Without a window MyWindow stays null, which is why its
    // uses are tested.
    if (withWindow)
        MyWindow = DocumentWindowFactory::create(*this);
    Activer();
}

Class_Document::~Class_Document()
{
    // The global references to this document go first, so that nothing called further down finds a
    // document half destroyed through them.
    if (Variables::CurrentDocument == this)
        Variables::setCurrentDocument(nullptr);
    if (DocumentPalettes::document() == this)
        DocumentPalettes::showDocument(nullptr);
    if (MyWindow != nullptr)
        MyWindow->Close();
    MyWindow = nullptr;
    // The kept tables index the entries of the electrical lists cleared below, so they must not
    // outlive them.
    keptTables.reset();
    // The objects go while the layers and lists they may look at still exist.
    ObjetsSelectionnes.clear();
    Electric_List_Objet_Schema.clear();
    Electric_List_Objet_Routage.clear();
    Electric_List_Bus.clear();
    AttiranceLastObj = nullptr;
    // The check needs the object list still filled; only then may the snapshot and the objects be
    // released.
    if (DocSauve != nullptr)
        DocSauve->verify(Objets);
    DocSauve.reset();
    Objets_Cheveux.clear();
    Objets.clear();
}

void Class_Document::setDefaultPage(const QString& name, View side)
{
    // A name missing from the catalogue gives a null page. The fallback page keeps the rule that
    // each side has one.
    if (const ClassPage* page = Variables::Page_Get(name))
        SetPage(*page, side);
    else
        SetPage(ClassPage(20000, 10000, 10000, 5000, true, QStringLiteral("None")), side);
}

// The palettes show the current document only: one made for a file or a
// component to insert, not yet current, leaves them as they are.
void Class_Document::Activer()
{
    DocumentPalettes* palettes = DocumentPalettes::current();
    if (DocumentPalettes::document() == this) {
        if (Variables::Voir_Fen_Layer && palettes != nullptr)
            palettes->RefaireListe(ListeFeuilles, FeuilleEnCours, Couches, RoutageCoucheDeTravail);
        DocumentPalettes::refreshNets();
    }
    // This call is made whichever document the palettes show; only the sheet and layer list and
    // the nets above depend on it being this one.
    if (palettes != nullptr)
        palettes->documentActivated();
    if (MyWindow != nullptr)
        MyWindow->activer_Document();
}

void Class_Document::SetName(const QString& name)
{
    NomDocument = name;
    if (MyWindow != nullptr)
        MyWindow->setTitle(name);
}

void Class_Document::Get_PageSize(int32_t& width, int32_t& height, View side) const
{
    const ClassPage& page = side == View::Schematic ? *PageL : *PageR;
    width = page.SizeH;
    height = page.SizeV;
}

void Class_Document::SetPage(const ClassPage& page, View side)
{
    std::unique_ptr<ClassPage>& held = side == View::Schematic ? PageL : PageR;
    // A copy, so that a catalogue entry or a caller's page never changes the document.
    held = std::make_unique<ClassPage>(page);
    // The window gets the address of the document's own copy, not the caller's page, which may be
    // gone after this call.
    if (MyWindow != nullptr)
        MyWindow->setCanvasPage(side, held.get());
}

int32_t Class_Document::gridStep(View side) const
{
    if (MyWindow != nullptr)
        return MyWindow->Get_PasGrille(side);
    return ViewState::defaultGridStep(side);
}

int32_t Class_Document::storedLayerIndex(int32_t stored)
{
    // The table translates a layer number of the file into one of this document. With a table of
    // 0, 2, 1, a stored 1 gives 2, while a stored 7 is reported and gives 0. The sign is tested
    // before the cast, which would turn a negative number into a huge index.
    if (stored >= 0 && stored < static_cast<int32_t>(Correspondance_Couche.size()))
        return Correspondance_Couche[static_cast<size_t>(stored)];
    // Every document has layer 0, so a stored 0 needs no table entry.
    if (stored != 0)
        reportBadIndex(QStringLiteral("This layer does not exist : "), stored);
    return 0;
}

void Class_Document::Chercher_Potentiel(int32_t net)
{
    // Zero stands for no net at all, so the request is refused and the net shown before stays
    // shown.
    if (net == 0) {
        MethodesGlobales::Erreur(QStringLiteral("No defined electric level !"), QString(), 3);
        return;
    }
    // SetGoodColor takes no argument: the net to show has to be in place before the objects choose
    // their colours. The ratsnest lines are not in Objets and need their own pass.
    Potentiel_a_Montrer = net;
    for (const auto& object : Objets)
        object->SetGoodColor();
    Objets_Cheveux.forEachLine([](ZeSuperObjet& line) { line.SetGoodColor(); });
    if (MyWindow != nullptr)
        MyWindow->activer_Document();
}

QString Class_Document::Electric_Potentiels_TrouverNom(int32_t net) const
{
    const int32_t index = Electric_Potentiels_trouver_Index(QString(), net);
    // The index is negative when no net has this number, and the test keeps it from being used on
    // the list.
    return index < 0 ? QString() : Electric_Potentiels[index].DonnerNom();
}

void Class_Document::Couches_Changer(bool insert, int32_t layer, int32_t newLayer, bool selectionOnly)
{
    if (selectionOnly) {
        for (ZeSuperObjet* object : ObjetsSelectionnes) {
            // The object is kept before its layer changes, as the snapshot would otherwise hold
            // the new layer and Undo would bring nothing back.
            keepForUndo(*object);
            object->ChangeCouche(insert, layer, newLayer);
        }
    } else {
        for (const auto& object : Objets) {
            keepForUndo(*object);
            object->ChangeCouche(insert, layer, newLayer);
        }
    }
    modified = true;
}

void Class_Document::setCurrentSheet(int32_t sheet)
{
    if (sheet < 0 || sheet > lastSheetIndex())
        return;
    // Showing another sheet is not an edit: the change is announced, but the document is not
    // marked modified and no snapshot is taken.
    FeuilleEnCours = sheet;
    announce(DocumentChange(DocumentChange::SheetsAndLayers, View::Schematic));
}

// No view draws the working layer: the palettes alone hear of it.
void Class_Document::setWorkingLayer(int32_t layer)
{
    if (layer < 0 || layer > lastLayerIndex())
        return;
    RoutageCoucheDeTravail = layer;
    announce(DocumentChange::notDrawn(DocumentChange::SheetsAndLayers));
}

void Class_Document::setLayerShown(int32_t layer, bool shown)
{
    if (layer < 0 || layer > lastLayerIndex())
        return;
    Couches[static_cast<size_t>(layer)].Visible = shown;
    announce(DocumentChange(DocumentChange::SheetsAndLayers, View::Board));
}

void Class_Document::AjouterFeuille(const QString& name)
{
    // The name is appended and nothing more: the current sheet stays, and marking and announcing
    // are left to the edit around the call.
    ListeFeuilles << name;
}

void Class_Document::Selection_Changer_Feuille(int32_t sheet)
{
    if (sheet < 0 || sheet > lastSheetIndex())
        return;
    for (ZeSuperObjet* object : ObjetsSelectionnes) {
        keepForUndo(*object);
        object->Changer_Feuille(sheet);
    }
    // The nets are checked once, when every selected object is on its new sheet, and not in
    // between while the selection is split over two sheets.
    Electric_Potentiel_Selection_L();
    if (!ObjetsSelectionnes.empty())
        modified = true;
}

// Adds to the selection without emptying it. The caller deselects first, or an object already
// selected would be listed twice.
void Class_Document::selectSheet(int32_t sheet)
{
    for (const auto& object : Objets) {
        if (object->Schema && object->Couche_L == sheet) {
            object->Selectionner();
            ObjetsSelectionnes.push_back(object.get());
        }
    }
}

void Class_Document::SupprimerFeuille(int32_t sheet)
{
    // With fewer than two sheets the deletion is refused, so the document keeps at least one and
    // lastSheetIndex never falls below 0 here.
    if (sheet < 0 || sheet > lastSheetIndex() || ListeFeuilles.size() < 2)
        return;
    edit(
        [&] {
            Selection_Desselectionner();
            selectSheet(sheet);
            Selection_Supprimer();
            // The later sheets move down in ascending order, each onto a sheet just emptied.
            // Deleting sheet 1 of 0 to 3 moves the objects of 2 to 1, then those of 3 to 2. In
            // descending order the objects of 3 would join those of 2 and both would end on 1.
            for (int32_t later = sheet + 1; later <= lastSheetIndex(); ++later) {
                Selection_Desselectionner();
                selectSheet(later);
                Selection_Changer_Feuille(later - 1);
            }
            // The name goes after the moves, because the loop and the range test of
            // Selection_Changer_Feuille count on the old number of sheets.
            ListeFeuilles.removeAt(sheet);
            Selection_Desselectionner();
            // When the last of four sheets was current, index 3 becomes 2; a smaller index stays
            // and now names the sheet that moved down.
            FeuilleEnCours = std::min(FeuilleEnCours, lastSheetIndex());
        },
        DocumentChange(DocumentChange::SheetsAndLayers, View::Schematic));
}

// While no net is shown, an object that is not selected keeps its colour
// through a deselection: only the selected ones need the visit, which on a
// big board costs more than reading the mark.
// Only the objects of the selection list are selected: they alone are
// visited, unless a net is shown, whose objects are deselected too.
void Class_Document::Selection_Desselectionner()
{
    // The value -1 means that no net is shown.
    if (Potentiel_a_Montrer != -1) {
        for (size_t i = 0; i < Objets.size(); ++i) {
            PrefetchAhead::entry(Objets, i + PrefetchAhead::Distance);
            Objets[i]->Desselectionner();
        }
    } else {
        for (ZeSuperObjet* object : ObjetsSelectionnes)
            if (object->IsSelected)
                object->Desselectionner();
        // This reads every object, so it runs only when verification is asked for. It stops the
        // program if an object is marked selected without being in the list, since the shorter
        // loop above would miss it.
        if (DocumentSauve::verificationAsked()
            && std::ranges::any_of(Objets, [](const auto& object) { return object->IsSelected; }))
            qFatal("An object outside the selection list stayed selected");
    }
    ObjetsSelectionnes.clear();
}

ZeSuperObjet* Class_Document::Objet_Ajouter(std::unique_ptr<ZeSuperObjet> object, bool check)
{
    // The checked way is a batch of one, so that both ways of adding follow the same rules; an
    // empty answer means the object was refused.
    if (check) {
        std::vector<std::unique_ptr<ZeSuperObjet>> one;
        one.push_back(std::move(object));
        const std::vector<ZeSuperObjet*> added = Objets_Ajouter(std::move(one));
        return added.empty() ? nullptr : added.front();
    }
    // The document took ownership with the argument, so a refused object is destroyed on return
    // and the caller's plain pointers to it are dead.
    if (object == nullptr || object->isToolObject())
        return nullptr;
    Objets.push_back(std::move(object));
    // The place is noted before noteChange, because the change watches record the place the object
    // has noted. This unchecked way leaves the electrical lists and the nets alone.
    ObjectPlaces::note(Objets, Objets.size() - 1);
    noteChange(*Objets.back());
    boxChanged();
    return Objets.back().get();
}

std::vector<ZeSuperObjet*> Class_Document::Objets_Ajouter(std::vector<std::unique_ptr<ZeSuperObjet>> objects)
{
    std::vector<ZeSuperObjet*> added;
    added.reserve(objects.size());
    // The count includes objects that may be refused below, so it is an upper bound given before
    // the first one is noted.
    changesComing(objects.size());
    for (auto& object : objects) {
        if (object == nullptr || object->isToolObject())
            continue;
        Objets.push_back(std::move(object));
        ObjectPlaces::note(Objets, Objets.size() - 1);
        noteChange(*Objets.back());
        // The address stays good while Objets grows: the vector moves its owning pointers, not the
        // objects.
        added.push_back(Objets.back().get());
    }
    if (added.empty())
        return added;
    boxChanged();
    // The whole batch is checked in one call, once each object has its place in the list.
    connectivity->checkAdded(*this, added);
    // A pasted link may keep the numbers it came with.
    for (ZeSuperObjet* object : added)
        linksChanged(*object);
    return added;
}

namespace {

// A redraw run while yielding replaces the port the redraw began with: the
// one the canvas holds now is finished.
void finishLayer(CanvasLayers& canvas)
{
    if (canvas.View.ActualPicture != nullptr)
        canvas.View.ActualPicture->end();
}

} // namespace

// The loops go by index: events run while yielding may change the lists.
void Class_Document::Dessiner_Objets(CanvasLayers& canvas)
{
    canvas.newDocLayer();
    const View view = canvas.View.side;
    // A view without an area is drawn whole, as it always was.
    const bool withoutArea = canvas.View.WinXMin >= canvas.View.WinXMax || canvas.View.WinYMin >= canvas.View.WinYMax;
    if (view == View::Schematic || withoutArea) {
        for (size_t i = 0; i < Objets.size(); ++i) {
            // Selected objects are left out here, as Dessiner_selection draws them on the
            // temporary layer.
            if (!Objets[i]->IsSelected)
                Objets[i]->Tracer(canvas.View, view);
            // The first object yields too, since 0 is a multiple of the interval. The size is read
            // again at each turn, so a list shortened by an event ends the loop early.
            if (i % EventLoop::ObjectsBetweenYields == 0)
                EventLoop::yield();
        }
    } else {
        // The board view visits only what its boxes put in view; a copy, as
        // a redraw run while yielding would overwrite the index's answer.
        const std::vector<uint32_t> visible = drawingIndex.visibleObjects(Objets, canvas.View, boxRevision);
        // The number of threads is chosen from the count of visible objects, not from the size of
        // the document.
        BandedDrawing::draw(Objets, visible, drawingIndex, canvas, BandedDrawing::threadCount(canvas, visible.size()));
    }
    // No yield: an event run meanwhile may make the lines again.
    ratsnestLines().forEachLine([&canvas, view](ZeSuperObjet& line) { line.Tracer(canvas.View, view); });
    finishLayer(canvas);
}

void Class_Document::Dessiner_selection(CanvasLayers& canvas)
{
    // The selection has a layer of its own, so it can be drawn again without drawing the other
    // objects.
    canvas.newTempLayer();
    const View view = canvas.View.side;
    for (size_t i = 0; i < ObjetsSelectionnes.size(); ++i) {
        ObjetsSelectionnes[i]->Tracer(canvas.View, view);
        EventLoop::yield();
    }
    finishLayer(canvas);
}

void Class_Document::IO_ImprimerPage(int32_t layer, Graphics& picture, View side)
{
    for (const auto& object : Objets)
        object->Imprimer(layer, picture, side);
}

QString Class_Document::IO_Exporter_Nomenclature()
{
    QString text;
    for (size_t i = Objets.size(); i-- > 0;) {
        // The yield below may have let an event shorten the list. If 5 objects are left after
        // place 7 was read, places 6 and 5 are skipped and the export goes on at 4.
        if (i < Objets.size()) {
            const QString row = Objets[i]->Exporter_nomenclature();
            if (!row.isEmpty())
                text += u'\r' + row;
        }
        EventLoop::yield();
    }
    return text;
}

void Class_Document::Annuler_Sauver()
{
    // There is no snapshot before the first edit, nor while edit holds the previous one aside for
    // a change that returns bool.
    if (DocSauve != nullptr)
        DocSauve->verify(Objets);
    DocSauve = std::make_unique<DocumentSauve>(
        Objets, Electric_Potentiels, Electric_Groupes_Pistes, static_cast<int32_t>(Couches.size()));
    // The flag travels with the snapshot, so that Annuler can put it back along with the numbers
    // it describes.
    DocSauve->orphansNone = orphansNone;
    if (keptTables != nullptr && keptTables->current())
        keptTables->snapshotTaken(DocSauve->snapshotMark());
    // This comes last, as the list sizes are written into the snapshot just made.
    noteListsForUndo();
}

void Class_Document::finishEdit(EditNets nets)
{
    switch (nets) {
    case EditNets::None:
        break;
    case EditNets::SchematicSelection:
        Electric_Potentiel_Selection_L();
        break;
    case EditNets::BoardSelection:
        Electric_Potentiel_Selection_R();
        break;
    case EditNets::Selection:
        Electric_Potentiel_Selection_L();
        Electric_Potentiel_Selection_R();
        break;
    case EditNets::Whole:
        // This check is only queued and runs once the event loop turns, so the nets are not yet up
        // to date when the edit returns. The selection checks above run at once.
        Electric_Verification(true, !Variables::NePasSchema, !Variables::NePasRouter);
        break;
    }
    modified = true;
}

void Class_Document::announce(const DocumentChange& what)
{
    // Kinds of change add up until the outermost edit ends, so an edit nested in another causes no
    // announcement of its own.
    changesToAnnounce |= what;
    if (editDepth == 0)
        announceChanges();
}

void Class_Document::announceChanges()
{
    // The pending changes are emptied before anyone is told, so a change announced by a receiver
    // starts afresh and the present one is not sent twice.
    const DocumentChange change = std::exchange(changesToAnnounce, DocumentChange());
    if (change.empty())
        return;
    if (MyWindow != nullptr)
        MyWindow->documentChanged(change);
    if (DocumentPalettes* palettes = DocumentPalettes::current())
        palettes->documentChanged(*this, change);
}

void Class_Document::keepForUndo(const std::vector<ZeSuperObjet*>& objects)
{
    // Grown from empty at every edit, the table of copies would take fresh
    // memory from the system at each doubling.
    if (DocSauve != nullptr)
        DocSauve->reserveCopies(objects.size());
    for (const ZeSuperObjet* object : objects)
        keepForUndo(*object);
}

// Without a snapshot nobody takes the object and it is destroyed on return, so the lists must no
// longer refer to it.
void Class_Document::handToUndo(std::unique_ptr<ZeSuperObjet> object)
{
    if (DocSauve != nullptr)
        DocSauve->takeRemoved(std::move(object));
}

void Class_Document::handToUndo(std::vector<std::unique_ptr<ZeSuperObjet>> objects)
{
    if (DocSauve != nullptr)
        DocSauve->takeRemoved(std::move(objects));
}

void Class_Document::Annuler()
{
    if (DocSauve == nullptr)
        return;
    // Every reference to the objects about to go goes first. The objects
    // that stay come back unselected, as those given back as kept do; those
    // added since go as they are (a duplicate's copies, the whole board).
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        if (!DocSauve->appendedSince(Objets, *object))
            object->Desselectionner();
    ObjetsSelectionnes.clear();
    AttiranceLastObj = nullptr;
    DocSauve->verify(Objets);
    // Sheets come back before the objects, because undoWhole moves objects found beyond the last
    // sheet.
    restoreSheetsAndLayers(*DocSauve);
    // The finished flags are read before the nets are restored, so that finishedChangedSince can
    // compare the two states and renew the lines of the nets that differ.
    const std::vector<std::pair<int32_t, bool>> finishedBefore = finishedFlags();
    // The first way whose conditions hold is taken. The three narrow ones rely on what happened
    // since the snapshot; undoWhole has no condition and serves for the rest.
    if (canUndoInPlace())
        undoInPlace();
    else if (canUndoUngroup())
        undoUngroup();
    else if (canUndoRemoval())
        undoRemoval();
    else
        undoWhole();
    finishedChangedSince(finishedBefore);
    // The numbers are the snapshot's again.
    orphansNone = DocSauve->orphansNone;
    // The snapshot stays after an Undo and may be restored again, so it needs the sizes of the
    // lists as they are now.
    noteListsForUndo();
    DocumentPalettes::refreshNets();
    announce(DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Selection | DocumentChange::Nets));
    if (DocSauve->savedPage) {
        const DocumentSauve::SavedPage& kept = *DocSauve->savedPage;
        SetPage(kept.page, kept.side);
        if (MyWindow != nullptr)
            MyWindow->Zoom_Total(kept.side);
    }
}

void Class_Document::undoWhole()
{
    forgetNetTablesLater();
    // The lists are emptied before the objects are restored, as their entries may belong to
    // objects that go.
    Electric_List_Objet_Schema.clear();
    Electric_List_Objet_Routage.clear();
    Electric_List_Bus.clear();
    DocSauve->RestituerObjets(Objets, Electric_Potentiels, Electric_Groupes_Pistes);
    // Objects were replaced without being noted one by one, so the next purge and numbering have
    // to read every object.
    forgetChanges();
    boxChanged();
    keepOnExistingSheetsAndLayers(DocSauve->layerCount);
    // Annuler emptied the selection, and it is built again from the marks of the restored objects,
    // the last object first.
    for (size_t i = Objets.size(); i-- > 0;) {
        PrefetchAhead::entry(Objets, i - PrefetchAhead::Distance);
        ZeSuperObjet& object = *Objets[i];
        if (object.IsSelected)
            ObjetsSelectionnes.push_back(&object);
        if (object.HightLighted)
            object.Hightlight(false);
    }
    highlightsShown = false;
    // The rebuild comes after objects have been moved to existing sheets and layers, so the lists
    // are filled from their final state.
    Electric_ExtractionDesObjets();
}

// What the layers show is not an edit: their visibility stays as it is.
void Class_Document::restoreSheetsAndLayers(const DocumentSauve& saved)
{
    // An empty saved list is ignored, since the document must keep at least one sheet.
    const bool sheets = saved.savedSheets && !saved.savedSheets->isEmpty();
    if (!sheets && !saved.savedLayers)
        return;
    if (sheets) {
        ListeFeuilles = *saved.savedSheets;
        // If sheet 3 was current and two sheets come back, the current one becomes 1.
        FeuilleEnCours = std::clamp(FeuilleEnCours, 0, lastSheetIndex());
    }
    if (saved.savedLayers) {
        // Only layers present both now and in the snapshot are restored; the number of layers does
        // not change here.
        for (size_t i = 0; i < std::min(Couches.size(), saved.savedLayers->size()); ++i) {
            const bool visible = Couches[i].Visible;
            Couches[i] = (*saved.savedLayers)[i];
            Couches[i].Visible = visible;
        }
    }
    DocumentPalettes* palettes = DocumentPalettes::current();
    if (Variables::Voir_Fen_Layer && palettes != nullptr)
        palettes->RefaireListe(ListeFeuilles, FeuilleEnCours, Couches, RoutageCoucheDeTravail);
}

// Sheets (unless the window kept them) and layers are not part of the snapshot: an object restored onto
// one deleted since goes to the last one.
void Class_Document::keepOnExistingSheetsAndLayers(int32_t layersOfSnapshot)
{
    const int32_t lastSheet = lastSheetIndex();
    const int32_t lastLayer = lastLayerIndex();
    // With 6 layers in the snapshot and 5 now, the last layer is 4 and objects on layer 5 go to 4.
    // When no layer is gone the inner loop does not run.
    const bool layersGone = layersOfSnapshot > lastLayer + 1;
    for (const auto& object : Objets) {
        const bool offSheets = object->Schema && object->Couche_L > lastSheet;
        // Even during an Undo the object is kept before it moves, because the same snapshot may be
        // restored again.
        if (offSheets || layersGone)
            keepForUndo(*object);
        if (offSheets)
            object->Changer_Feuille(lastSheet);
        for (int32_t gone = lastLayer + 1; gone < layersOfSnapshot; ++gone)
            object->ChangeCouche(false, gone, lastLayer);
    }
}

// A check outside a run writes the numbers without the kept tables.
void Class_Document::Electric_Verif_ObjetL(ZeSuperObjet& object)
{
    if (netTablesInUse == nullptr)
        forgetNetTables();
    connectivity->Electric_Verif_ObjetL(*this, object);
}

void Class_Document::Electric_Verif_ObjetR(ZeSuperObjet& object)
{
    if (netTablesInUse == nullptr)
        forgetNetTables();
    connectivity->Electric_Verif_ObjetR(*this, object);
}

void Class_Document::Electric_Potentiel_Selection_L()
{
    connectivity->Electric_Potentiel_Selection_L(*this);
}

void Class_Document::boxChanged(const ZeSuperObjet& object)
{
    ++boxRevision;
    // While a group edits its members, the object may be a part that is not in Objets, and the
    // drawing indexes know list objects only. The net tables still hear of it below.
    if (memberEditDepth == 0) {
        drawingIndex.boxChanged(object);
        schematicIndex.boxChanged(object);
    }
    if (keptTables != nullptr)
        keptTables->boxChanged(object);
    if (object.inBothViews())
        Objets_Cheveux.netChanged(object.Potentiel_L);
}

NetTables& Class_Document::resumeNetTables()
{
    // Tables that refuse to resume are out of date. They are freed before new ones are built, so
    // that both sets never take memory together.
    if (keptTables == nullptr || !keptTables->resume()) {
        keptTables.reset();
        keptTables = NetTables::toKeep(*this);
        keptTables->resume();
    }
    return *keptTables;
}

void Class_Document::freshNetTables(bool bothLists, bool fromScratch)
{
    using Contacts = NetTables::Contacts;
    keptTables.reset();
    // Without both lists the contacts are found on demand, whatever fromScratch says; with both, a
    // check from scratch asks for Measured and another for Both.
    keptTables = NetTables::toKeep(*this,
        !bothLists        ? Contacts::OnDemand
            : fromScratch ? Contacts::Measured
                          : Contacts::Both);
    keptTables->resume();
}

void Class_Document::endNetTablesRun()
{
    if (keptTables == nullptr)
        return;
    keptTables->keep();
    // Validity is tested when the run ends, since tables in service can only be marked and not
    // freed under the code using them.
    if (!keptTables->isValid())
        keptTables.reset();
}

// Kept tables in service are only marked: their run drops them when it ends.
bool Class_Document::invalidateTablesInService()
{
    // The run in progress may use tables other than the kept ones. The answer is then false, and
    // the caller may free the kept ones at once.
    if (keptTables == nullptr || netTablesInUse != keptTables.get())
        return false;
    keptTables->invalidate();
    return true;
}

void Class_Document::forgetNetTables()
{
    if (!invalidateTablesInService())
        keptTables.reset();
}

void Class_Document::forgetNetTablesLater()
{
    if (!invalidateTablesInService())
        NetTables::drop(std::move(keptTables));
}

// The objects some places ahead, and what the nearer ones hold, are asked
// for while each is visited.
void Class_Document::Electric_ExtractionDesObjets(bool clearNumbers)
{
    // The tables go before the lists are cleared, as they hold places in those lists that a
    // rebuild makes meaningless.
    forgetNetTables();
    Objets_Cheveux.everyNetChanged();
    ++listRebuilds;
    listedObjects = Objets.size();
    Electric_List_Objet_Routage.clear();
    Electric_List_Objet_Schema.clear();
    Electric_List_Bus.clear();
    // Objects are read from last to first, which sets the order of the lists that listsAsRebuilt
    // vouches for.
    for (size_t i = Objets.size(); i-- > 0;) {
        PrefetchAhead::entryAndContent(Objets, i - PrefetchAhead::Distance, i - PrefetchAhead::Distance / 2);
        // The sizes taken before the call tell which entries this object adds. If the schematic
        // list grows from 10 to 12 and the board list from 4 to 5, only entries 10 and 11 of the
        // first and 4 of the second are cleared.
        const std::array<size_t, 3> before = electricListSizes();
        Objets[i]->Electric_ExtraireObjet();
        if (clearNumbers)
            clearNumbersOfEntriesFrom(before);
    }
    // Noted at the end, when the sizes are final, so that a later change to the lists can be
    // detected.
    noteListsRebuilt();
}

// A schematic entry has a net only; a board entry a net and a copper group.
void Class_Document::clearNumbersOfEntriesFrom(const std::array<size_t, 3>& sizes)
{
    for (size_t i = sizes[0]; i < Electric_List_Objet_Schema.size(); ++i)
        Electric_List_Objet_Schema[i]->SetPotentiel_L(0);
    for (size_t i = sizes[1]; i < Electric_List_Objet_Routage.size(); ++i) {
        Electric_List_Objet_Routage[i]->SetPotentiel_L(0);
        Electric_List_Objet_Routage[i]->SetPotentiel_R(0);
    }
}

void Class_Document::Electric_Potentiel_Supprimer(int32_t net)
{
    if (net == -1)
        return;
    Objets_Cheveux.netChanged(net);
    // Tables in service remove the net themselves and so stay in step with the list. Otherwise the
    // whole list is scanned and each entry with this number goes.
    if (netTablesInUse != nullptr)
        netTablesInUse->netRemoved(net);
    else
        Electric_Potentiels.removeIf([net](const ObjetPotentiel& entry) { return entry.Numero_Potentiel == net; });
}
