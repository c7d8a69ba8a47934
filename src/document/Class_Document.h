#pragma once

#include "core/HashMaps.h"
#include "core/View.h"
#include "document/ChangeWatch.h"
#include "document/ListKeys.h"
#include "document/ObjectEntries.h"
#include "document/drawing/DrawingIndex.h"
#include "document/nets/DocumentConnectivity.h"
#include "document/nets/ObjetPotentiel.h"
#include "document/nets/Ratsnest.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ObjectDocument.h"
#include "ports/DocumentChange.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class CanvasLayers;
class ByteReader;
class ByteWriter;
class DocumentFileTags;
class DocumentWindow;
class Graphics;
class NetTables;
class ZeSuperObjet;
class ZeSuperPoignee;

// One open design: the objects of both views, the board layers, the sheets
// and the state the editing window shows. Its objects see it only as an
// ObjectDocument.
class Class_Document final : public ObjectDocument {
public:
    // A new document: the default page frames, one sheet and the five
    // default layers; withWindow asks the installed factory for a window.
    explicit Class_Document(bool withWindow = false);
    // Closes the window.
    ~Class_Document();
    Class_Document(const Class_Document&) = delete;
    Class_Document& operator=(const Class_Document&) = delete;

    // The window's grid step, or the view's default for a document without a window.
    int32_t gridStep(View side) const override;
    // An index without entry becomes 0; the first such index of a read is
    // reported (resetReadReports starts a read).
    int32_t storedLayerIndex(int32_t stored) override;
    void resetReadReports() { badIndexReported = false; }

    int32_t NmbOBJSel() const override { return static_cast<int32_t>(ObjetsSelectionnes.size()); }
    // 0 is refused.
    void Chercher_Potentiel(int32_t net) override;
    // Empty while the document keeps no net table.
    QString Electric_Potentiels_TrouverNom(int32_t net) const override;
    // Keeps the objects (or the selected ones) on their layers after the
    // layer list changed; marks the document modified.
    void Couches_Changer(bool insert, int32_t layer, int32_t newLayer, bool selectionOnly);

    // --- Object services of groups and links ---
    static constexpr int32_t MaxRecordDepth = 64;
    // Number of objects of the asked views whose text search reports text;
    // with highlight, exactly those objects are highlighted.
    int32_t Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, bool highlight) override;

    std::vector<std::unique_ptr<ZeSuperObjet>> Objets;
    // Changed since it was read or saved; only an edit, a read or a save changes it.
    bool Modifie() const { return modified; }
    QString CheminFichier;
    std::vector<ZeSuperObjet*> ObjetsSelectionnes;
    std::vector<int32_t> Correspondance_Couche;
    QString NomDocument;
    DocumentWindow* MyWindow = nullptr;
    // The ratsnest lines as last made; ratsnestLines() gives them as shown.
    Ratsnest Objets_Cheveux;
    // The lines shown: those of the nets changed since they were made are
    // made again first, and every line goes once the ratsnest is hidden.
    const Ratsnest& ratsnestLines();
    void linkChanged(int32_t net) override { Objets_Cheveux.netChanged(net); }

    // Refreshes the open palettes and the window for this document.
    void Activer();
    void SetName(const QString& name);
    void Get_PageSize(int32_t& width, int32_t& height, View side) const;
    // The document keeps its own copy of the page and hands it to the canvas.
    void SetPage(const ClassPage& page, View side);

    int32_t lastSheetIndex() const { return static_cast<int32_t>(ListeFeuilles.size()) - 1; }
    void AjouterFeuille(const QString& name);
    // Moves the selection to an existing sheet; another index does nothing.
    void Selection_Changer_Feuille(int32_t sheet);
    // Deletes a sheet and its objects and moves the later sheets down; the
    // last sheet left and an index without sheet are kept.
    void SupprimerFeuille(int32_t sheet);

    void Selection_Desselectionner();
    // Deletes the selection and drops its nets (Class_Document_Edition.cpp).
    void Selection_Supprimer();

    // --- Selection (Class_Document_Selection.cpp) ---
    // Selects an unselected object, or deselects a selected one; nullptr is ignored.
    void Selectionner_InvEtat(ZeSuperObjet* object);
    // Exactly one selected object shows its handles; several show none.
    void Selectionner_ConstruirePoignee();
    // Adds every unselected object hit; while Shift is down and no net is
    // being shown, toggles every object hit instead. True when the selection
    // is not empty afterwards.
    bool Selectionner_XY(int32_t x, int32_t y, View side);
    // Whether a selected object lies under the point.
    bool Selection_Cliquer(int32_t x, int32_t y, View side);
    // Adds the unselected objects of the view whose box lies inside the
    // rectangle, edges included; corners in any order. Schematic: the
    // current sheet only; board: the working layer only while
    // SelectionCoucheSeulement is on.
    void Selectionner_Zone(int32_t x1, int32_t x2, int32_t y1, int32_t y2, View side);
    // Adds every object of the named views, every sheet and layer.
    void Selectionner_Tout(bool schematic, bool board);
    // The objects of the view that were not selected become the selection;
    // everything else is deselected.
    void Selectionner_Inverser(View side);
    // Adds the objects of a sheet (schematic view) or layer, -2 naming the current
    // sheet or the working layer; with visibleLayers, also the board objects
    // of every visible layer.
    void Selectionner_Couche(int32_t index, bool visibleLayers, View side);
    int32_t NmbOBJTot() const { return static_cast<int32_t>(Objets.size()); }
    bool HasSelection() const { return !ObjetsSelectionnes.empty(); }
    // Whether some object lies under the point.
    bool HasObjectAt(int32_t x, int32_t y, View side);
    void Hightlight_off();
    // Toggles the objects of one kind under the point; key is one of the
    // context menu's kinds ("L_wire", "R_road", …), compared ignoring case.
    // True when something was toggled.
    bool Selectionner_Type(int32_t x, int32_t y, const QString& key);

    // --- Handles, vertex editing and snapping (Class_Document_Poignees.cpp) ---
    // The handle of a selected object exactly at the point, or nullptr.
    ZeSuperPoignee* Selection_GetCliqued_Poignee(int32_t x, int32_t y, View side);
    // Drags vertex i of the selected objects; keepLines keeps the adjacent
    // horizontal and vertical segments so.
    void Selection_TranslaterPoint(int32_t i, int32_t dx, int32_t dy, bool keepLines, View side);
    // Drags segment i (vertices i - 1 and i) of the selected objects.
    void Selection_TranslaterSegment(int32_t i, int32_t dx, int32_t dy, View side);
    // After a reshape step: recomputes the nets of the view once the mouse
    // button is up, and marks the document modified.
    void Selection_Translater_VerifElec(View side);
    // Inserts a vertex on the segment under the point, or removes the vertex
    // at the point, in the selected objects of the view.
    void Selection_AjoutSupriPT(int32_t x, int32_t y, bool add, View side);
    // The pipette: every object under the point gives its sizes, the last wins.
    void Get_Object_properties(int32_t x, int32_t y, View side);
    // Moves (x, y) onto the nearest snap point closer than radius (it
    // becomes snapRadius) and highlights its object; the earlier object wins
    // a tie. True when something was snapped to.
    bool Attirance_Detecter_Obj(int32_t& x, int32_t& y, View side, int32_t radius);

    // --- Selection editing (Class_Document_Edition.cpp) ---
    // Each takes the edited view where it names one (True: schematic) and
    // draws nothing; the window command that calls it redraws.
    void Selection_Translater(int32_t dx, int32_t dy, View side);
    void Selection_Tourner(int32_t cx, int32_t cy, int32_t degrees, View side);
    void Selection_Miroir(int32_t cx, int32_t cy, bool horizontal, View side);
    // Adds offset clones of the selection, which become the selection.
    void Selection_Dupliquer();
    // Replaces the selection by one new group; fewer than two objects need
    // the Option key.
    void Selection_Assembler();
    // Dissolves the selected groups and deselects everything.
    void Selection_Dissocier();
    // Removes every degenerate object.
    void Purger();
    void Selection_Biseauter();
    // Bevels the corner lying at the point on every track.
    void BiseauterPoint(int32_t x, int32_t y);
    // Appends clones of the selection to the clipboard.
    void Selection_Copier();
    void Selection_ModifObjets(int32_t code, int32_t value);
    void Selection_AfficherProprietes();
    void SetOrigine(int32_t x, int32_t y, View side);
    // Scales every object of one view about (0, 0), factor in thousandths.
    void Echelle(int32_t factor, View side);

    // --- Text search, replace and numbering (Class_Document_Textes.cpp) ---
    // Sets each matching text and field value of the objects (or of the
    // selection) to the replacement.
    void Chercher_Remplacer_Texte(
        const QString& text, const QString& replacement, bool schematicTexts, bool boardTexts, bool selectionOnly);
    // Numbers every "#?" of the component fields with the lowest numbers
    // the schematic does not use yet.
    void NumeroterLesTextes();

    // Takes the object, unless it is a tool's object or, with check, a
    // degenerate one; with check it also registers it in the electrical lists
    // and gives what it registered its net and copper group. The object kept,
    // or nullptr.
    ZeSuperObjet* Objet_Ajouter(std::unique_ptr<ZeSuperObjet> object, bool check);
    // Takes the objects in order, checked, with the same results as adding
    // each alone; the objects kept.
    std::vector<ZeSuperObjet*> Objets_Ajouter(std::vector<std::unique_ptr<ZeSuperObjet>> objects) override;
    void Dessiner_Objets(CanvasLayers& canvas);
    void Dessiner_selection(CanvasLayers& canvas);
    void IO_ImprimerPage(int32_t layer, Graphics& picture, View side);
    // The parts-list rows of the components, last object first, each after a CR.
    QString IO_Exporter_Nomenclature();

    // The nets an edit checks once its change is made: those of the
    // selection in one view or both, or the whole document's.
    enum class EditNets { None, SchematicSelection, BoardSelection, Selection, Whole };
    // Every edit from outside the document goes through here: the undo
    // snapshot is taken, the change made, the nets asked for checked and
    // the document marked modified; then what changed is announced to the
    // window and the palettes, once for an edit made inside another. A
    // change that returns bool tells whether it changed anything; when it
    // did not, and left the document as it was, the undo step before it
    // stays and nothing is marked or announced.
    template <typename Change> void edit(Change&& change, const DocumentChange& what, EditNets nets = EditNets::None)
    {
        {
            const NestedEdit nested(editDepth);
            bool changed = true;
            if constexpr (std::is_same_v<std::invoke_result_t<Change&>, bool>) {
                std::unique_ptr<DocumentSauve> previous = std::move(DocSauve);
                Annuler_Sauver();
                changed = change();
                if (!changed)
                    DocSauve = std::move(previous);
            } else {
                Annuler_Sauver();
                change();
            }
            if (changed) {
                finishEdit(nets);
                changesToAnnounce |= what;
            }
        }
        // Edits made inside one that changed nothing itself are announced still.
        if (editDepth == 0)
            announceChanges();
    }
    // A change of the kinds in the views where the objects lie.
    template <class Objects> static DocumentChange changeOf(const Objects& objects, int kinds)
    {
        DocumentChange change;
        for (const auto& object : objects) {
            if (object->Schema)
                change |= DocumentChange(kinds, View::Schematic);
            if (object->Routage)
                change |= DocumentChange(kinds, View::Board);
        }
        return change;
    }
    // The snapshot alone, for an edit spread over several events (a drag),
    // whose last step marks the document.
    void Annuler_Sauver();
    // Restores the snapshot, if any; it can be restored again.
    void Annuler();
    // Every change to an object of the list that Undo gives back (points,
    // sizes, layer, sheet, texts, members) is announced first, with the
    // object of the list holding what changes; so are net numbers, by part,
    // and removals from the list. The purge learns of the change even
    // without a snapshot.
    void keepForUndo(const ZeSuperObjet& object)
    {
        noteChange(object);
        if (DocSauve != nullptr)
            DocSauve->keep(object);
    }
    void keepForUndo(const std::vector<ZeSuperObjet*>& objects);
    void keepNetsForUndo(ZeSuperObjet& part) override
    {
        if (DocSauve != nullptr)
            DocSauve->keepNets(part);
    }
    void keepOrderForUndo()
    {
        if (DocSauve != nullptr)
            DocSauve->keepOrder(Objets);
    }
    // An object taken out of the list for good: the snapshot keeps it.
    void handToUndo(std::unique_ptr<ZeSuperObjet> object);
    // A part of an object of the list destroyed by an edit: the snapshot keeps it alive.
    void keepAliveForUndo(std::unique_ptr<ZeSuperObjet> part) override
    {
        if (DocSauve != nullptr)
            DocSauve->keepAlive(std::move(part));
    }
    void handToUndo(std::vector<std::unique_ptr<ZeSuperObjet>> objects);

    void Electric_Verif_ObjetL(ZeSuperObjet& object);
    void Electric_Verif_ObjetR(ZeSuperObjet& object);
    void Electric_Potentiel_Selection_L();
    // Recomputes every net that holds a selected schematic entry through the
    // lookup tables; false, changing nothing, when they cannot serve.
    bool recomputeSelectedNets();
    // With clearNumbers, each entry's net and group go to 0 as it is listed,
    // while its object is still in the cache: a check from scratch follows.
    void Electric_ExtractionDesObjets(bool clearNumbers = false);
    // An object just appended registered its entries in the electrical lists.
    void entriesListed(const ZeSuperObjet& object)
    {
        if (listedObjects < Objets.size() && Objets[listedObjects].get() == &object)
            ++listedObjects;
    }
    void Electric_Potentiel_Supprimer(int32_t net);

    // --- Nets, copper groups and ratsnest (Class_Document_Electric.cpp) ---
    // The net holding the name, or a new net with the lowest free number from 1000.
    int32_t Electric_Potentiel_Nouveau_L(const QString& name);
    void Electric_Potentiel_Fusionner(int32_t a, int32_t b);
    void Electric_Potentiel_Changer_L(int32_t oldNet, int32_t newNet);
    // Index of the first net with the number or holding the name; -1.
    int32_t Electric_Potentiels_trouver_Index(const QString& name, int32_t net) const;
    // Number of the first net holding the name; -1.
    int32_t Electric_Potentiels_TrouverNum(const QString& name) const;
    // The free group number closest to -1000, recorded as given out.
    int32_t Electric_Potentiel_Nouveau_R();
    void Electric_Potentiel_Changer_R(int32_t oldGroup, int32_t newGroup);
    // Recomputes the copper groups holding a selected object, then their ratsnest.
    void Electric_Potentiel_Selection_R();
    // The copper groups of the selected board entries among the roots' parts.
    void recomputeSelectedGroups(const std::vector<ZeSuperObjet*>& roots);
    // Hands the net of a copper group to its board-only members.
    void giveGroupNet(int32_t group);
    void Electric_DeclarerCC(int32_t group);
    void Electric_DeclarerFini(int32_t net);
    void Electric_FindPL_ReplacePR(int32_t net);
    void Electric_Chevelu(bool show);
    void Electric_Chevelu_PotL(int32_t net, bool purge);
    // Adds the ratsnest line of the closest pair; the group reached, or -1.
    int32_t Electric_Che_ChercheCourt(
        const std::vector<ZeSuperObjet*>& connected, const std::vector<ZeSuperObjet*>& remaining);
    // Queues the whole-document check; it runs once the event loop turns,
    // unless the document is gone by then.
    void Electric_Verification(bool reset, bool schema, bool onBoard);
    // Alive while the document is: a queued check holds a weak reference.
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);

    QString SettingPrint;
    int32_t ImpressionMaxX = 0;
    int32_t ImpressionMaxY = 0;
    QList<ObjetPotentiel> Electric_Potentiels;
    bool TotalVerif = false;
    QList<int32_t> Electric_Groupes_Pistes;
    std::unique_ptr<DocumentSauve> DocSauve;

    // Native file (Class_Document_Fichier.cpp).
    // Where a save goes: the document's own file when it is modified (else
    // one the user chooses), its own file even unmodified, or one the user
    // chooses.
    enum class SaveTarget { Usual, OwnFile, ChosenFile };
    // Chooses the destination, writes the file and its preview; False when
    // cancelled or when the file could not be written.
    bool Fichier_Enregistrer(SaveTarget target = SaveTarget::Usual);
    // Saves a document of exactly one object as a pad shape.
    void Enregistrer_Pastille();
    // Reads the sections up to the end of the stream. A bad or truncated file
    // gives False and leaves the document as it was; its one level-2 report
    // is made here, or handed to the caller in failure, translated, when the
    // caller reports the failure in its own words.
    bool Fichier_LireComplet(ByteReader& stream, bool check, QString* failure = nullptr);
    // Reads one tagged record; nullptr, with the stream failed, when the tag
    // is unknown, the record is cut or records nest too deep.
    std::unique_ptr<ZeSuperObjet> Fichier_LireObjet(ByteReader& stream) override;
    std::unique_ptr<ZeSuperObjet> firstObjectOfFile(const QString& path, QString& failure) override;
    // The file's bytes as the writer writes them.
    QByteArray fileBytes();
    void CreerAppercu(bool showMessages);
    int32_t X_NextComp_SCH = 0;
    int32_t Y_NextComp_SCH = 0;
    int32_t X_NextComp_PCB = 0;
    int32_t Y_NextComp_PCB = 0;
    ZeSuperObjet* AttiranceLastObj = nullptr;
    // The net computations run after edits; never null.
    std::unique_ptr<DocumentConnectivity> connectivity = std::make_unique<DocumentConnectivity>();
    // The lookup tables of a run of checks in progress; null between runs.
    NetTables* netTablesInUse = nullptr;
    // The places of the schematic and board electrical lists' entries under
    // the keys their objects note, as lookup tables last filed and followed
    // them. Tables built over the document while others are kept (to compare
    // them) share them, and so leave the others' keys good. The keys of
    // entries that left are given again once the tables release them.
    std::array<ListKeys, 2> electricListKeys { ListKeys(ListKeys::Reuse::OnceReleased),
        ListKeys(ListKeys::Reuse::OnceReleased) };
    // An object's box or the list of objects changed: the drawing index is
    // rebuilt at the next redraw.
    void boxChanged() { ++boxRevision; }
    // The same for one object's box; the kept lookup tables file it again.
    void boxChanged(const ZeSuperObjet& object) override;
    void memberEdits(int step) override { memberEditDepth += step; }
    // The lookup tables the document keeps between edits, put in service
    // for a run (built when missing or out of date); their keep ends it.
    // Only while no run is in progress.
    NetTables& resumeNetTables();
    // Tables built afresh for a run, then kept; only while no run is in
    // progress. The run asks for the contacts of both lists, or of one at a
    // time; a run from scratch checks every entry, none having a number.
    void freshNetTables(bool bothLists, bool fromScratch);
    // Ends the run of the kept tables, dropping them when something bypassed them.
    void endNetTablesRun();
    // Drops the kept tables: nets, groups or lists change without them.
    void forgetNetTables();
    // The same for a short edit (an Undo, an ungroup), which the user's pause
    // follows: the tables are freed on another thread then, as a big board's
    // take milliseconds. A long one frees them at once, as freeing beside
    // its own work would make both wait on the heap.
    void forgetNetTablesLater();
    NetTables* keptNetTables() { return keptTables.get(); }
    QImage Appercu; // null until the first build
    // The window's view-state block; while no window takes it, the block
    // read is kept and written back unchanged.
    DocumentFileTags* FileTags = nullptr;
    QByteArray viewStateBlock;

private:
    // A failed read leaves the document unmodified.
    friend class NativeFileOpener;
    // The tests start from a document saved or changed.
    friend class DocumentTestAccess;
    bool modified = false;
    void finishEdit(EditNets nets);
    // Edits in progress, the outermost first, and what they changed so far.
    class NestedEdit {
    public:
        explicit NestedEdit(int& depth)
            : depth(depth)
        {
            ++depth;
        }
        ~NestedEdit() { --depth; }
        NestedEdit(const NestedEdit&) = delete;
        NestedEdit& operator=(const NestedEdit&) = delete;

    private:
        int& depth;
    };
    int editDepth = 0;
    DocumentChange changesToAnnounce;
    void announceChanges();
    void setDefaultPage(const QString& name, View side);
    void selectSheet(int32_t sheet);
    void keepOnExistingSheetsAndLayers(int32_t layersOfSnapshot);
    void restoreSheetsAndLayers(const DocumentSauve& saved);
    // Undo by the general path: every object visited, the lists rebuilt.
    void undoWhole();
    // Undo when objects were only appended or changed in place since the
    // snapshot: only those are visited.
    bool canUndoInPlace() const;
    void undoInPlace();
    // Undo of an ungroup that reordered the lists itself: the groups go
    // back to their places and their entries to theirs, the members go.
    bool canUndoUngroup() const;
    void undoUngroup();
    // Undo of a delete that kept the lists in order (or of a group made of
    // the objects it took): the entries go back to their places, and the
    // kept tables follow.
    bool canUndoRemoval() const;
    void undoRemoval();
    // The entries of the objects that come back, and for each list the
    // place of each object's block there and the object, by place.
    struct RemovedBlocks {
        ObjectEntries entries;
        std::array<std::vector<std::pair<size_t, size_t>>, 3> places;
    };
    std::optional<RemovedBlocks> removedBlocks(
        const std::vector<std::array<size_t, 3>>& places, const std::vector<std::array<size_t, 3>>* counts);
    static bool takesTheFront(const RemovedBlocks& blocks, const std::array<size_t, 3>& front);
    void giveBackRemoved(NetTables* tables, const RemovedBlocks& blocks, const std::array<size_t, 3>& front);
    // After an Undo that leaves objects changed or brought back: those selected
    // join the selection, and no object stays highlighted.
    void reselectRestored(const std::vector<ZeSuperObjet*>& restored);
    // The electrical lists as they were at the snapshot, by dropping what
    // was appended since and swapping the entries of the objects changed in
    // place for their copies' (noted in swaps for the schematic and board
    // lists; found at their places by the kept tables placesFrom when
    // given); false when they do not match and must be rebuilt.
    bool restoreElectricLists(const std::vector<DocumentSauve::KeptInPlace>& kept,
        std::array<std::vector<std::pair<ZeSuperObjet*, ZeSuperObjet*>>, 2>& swaps, const NetTables* placesFrom);
    // The sizes of the electrical lists, noted in the snapshot.
    void noteListsForUndo();
    // For the tests (ONDES_VERIFY_UNDO): stops the program when the lists
    // do not hold what a rebuild would give, in its order when asked.
    void verifyElectricLists(bool inOrder);
    using ElectricLists = std::array<ElectricList*, 3>;
    ElectricLists electricLists();
    std::array<size_t, 3> electricListSizes() const;
    // The entries listed beyond the sizes given have no net nor group.
    void clearNumbersOfEntriesFrom(const std::array<size_t, 3>& sizes);
    // The kept tables are those a run has in service: marked as no longer
    // valid, for the run to drop; false when they are not.
    bool invalidateTablesInService();
    // The entries the object registers in each list, as into's next object;
    // the lists are left as they are.
    void entriesOf(ZeSuperObjet& object, ObjectEntries& into);
    // The lists hold what a rebuild gives, in its order: their sizes, rebuild
    // count and count of moves across layer kinds as the last rebuild left them.
    bool listsAsRebuilt() const;
    // The lists may hold what the last rebuild gave, then the entries of the
    // objects appended since (a group just made): the first of those objects.
    // The caller checks the entries that follow.
    std::optional<size_t> firstAppendedSinceRebuild() const;
    void noteListsRebuilt();
    struct RebuiltLists {
        uint64_t rebuilds = 0;
        std::array<size_t, 3> sizes {};
        size_t objects = 0;
        uint64_t layerKindChanges = 0;
    };
    std::optional<RebuiltLists> rebuiltLists;
    // The ungroup's change: the number of groups dissolved.
    size_t dissolveSelectedGroups();
    // Ungroup without visiting the other objects: the emptied groups leave,
    // and the lists are reordered as the rebuild would order them. False,
    // changing nothing, when the lists do not allow it.
    struct Dissolved {
        ZeSuperObjet* group;
        size_t firstMember; // in Objets
        std::array<int64_t, 2> firstEntry; // see firstEntryNoted
    };
    // The places in the schematic and board lists of the group's first
    // entry in each, as current kept tables noted them; -1 where unknown.
    std::array<int64_t, 2> firstEntryNoted(ZeSuperObjet& group) const;
    bool removeDissolvedGroups(
        const std::vector<Dissolved>& groups, const std::array<size_t, 3>& sizesBefore, size_t firstAppended);
    // What removeDissolvedGroups finds before it changes anything; none
    // when the lists do not allow it.
    struct UngroupPlan;
    std::optional<UngroupPlan> planUngroup(
        const std::vector<Dissolved>& groups, const std::array<size_t, 3>& sizesBefore, size_t firstAppended);
    std::optional<std::vector<size_t>> groupsAppendedSince(
        const std::vector<Dissolved>& groups, size_t firstAppended) const;
    static bool findGroupBlocks(
        UngroupPlan& plan, const std::array<size_t, 3>& sizesBefore, const std::vector<Dissolved>& groups);
    std::array<size_t, 3> putMembersFirst(const UngroupPlan& plan, const std::array<size_t, 3>& sizesBefore);
    void removeDissolvedAt(const std::vector<std::pair<size_t, size_t>>& places);
    void checkOrphansLeftBefore();

    bool badIndexReported = false;
    uint64_t boxRevision = 0;
    // Counts the rebuilds of the electrical lists and the removals from them.
    uint64_t listRebuilds = 0;
    // How many objects, from the first, have their entries in the lists.
    size_t listedObjects = 0;
    // Some object may be highlighted: Undo clears every object's highlight.
    bool highlightsShown = false;
    DrawingIndex drawingIndex;
    // Groups editing their members, nested: the drawing indexes file list objects only.
    int memberEditDepth = 0;
    DrawingIndex schematicIndex { View::Schematic };
    std::unique_ptr<NetTables> keptTables;
    void declareShortCircuit(std::vector<int32_t> nets);
    // The lines of one net's links, taken from the end of the board list.
    void makeRatsnestLines(const std::vector<ZeSuperObjet*>& links);
    void addRatsnestLine(const ZeSuperObjet& a, const ZeSuperObjet& b);
    // The links of each net named, from the end of the board list: through
    // the tables that list each net's members where some serve, else in one
    // pass over the list.
    using LinksByNet = tsl::robin_map<int32_t, std::vector<ZeSuperObjet*>>;
    LinksByNet ratsnestLinksOf(const std::vector<int32_t>& nets, bool everyNet);
    // The nets of the links among the object's parts have lines to make again.
    void linksChanged(ZeSuperObjet& object);
    // For the tests (ONDES_VERIFY_UNDO): stops the program when the lines
    // differ, net by net, from those a fresh ratsnest draws.
    void verifyRatsnest();
    // What an Undo changes of the ratsnest: the links among the board
    // entries from to to (which leave), those of the parts whose numbers it
    // gives back, and the nets whose finished flag it gives back.
    void boardLinksChanged(size_t from, size_t to);
    void renumberedLinksChanged();
    // Each net's number and finished flag; none while the ratsnest is hidden.
    std::vector<std::pair<int32_t, bool>> finishedFlags() const;
    void finishedChangedSince(const std::vector<std::pair<int32_t, bool>>& before);
    void refreshNetsPalette();

    // Native file reading (Class_Document_Fichier.cpp).
    struct FileContent;
    bool readWholeStream(ByteReader& stream, bool check);
    bool readSection(ByteReader& stream, QByteArrayView tag, FileContent& content);
    bool readObjects(ByteReader& stream, FileContent& content);
    void takeContent(FileContent& content);
    QString inFile(const QString& detail) const;
    void reportBadIndex(const QString& message, int32_t index);
    void reportReadFailure(const QString& message, const QString& detail);
    void writeFile(ByteWriter& stream);
    QString chooseDestination(SaveTarget target);
    int32_t readDepth = 0;
    bool readFailureReported = false;
    QString* heldReadFailure = nullptr;

    // Selection editing (Class_Document_Edition.cpp).
    // Delete without the snapshot: the selected objects leave the document
    // and the electrical lists and are handed back in selection order.
    std::vector<std::unique_ptr<ZeSuperObjet>> removeSelection();
    // The same keeping the lists in order and the kept tables in step, so
    // that only the nets the objects were on are checked again (Class_
    // Document_Removal.cpp). None, changing nothing, unless the lists are
    // as a rebuild gives them and current tables are kept.
    std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> removeKeepingLists();
    struct Leaving {
        std::array<std::vector<uint32_t>, 3> places; // of the entries, ascending
        // For each object: its entries, the place of its first in each list, their counts.
        ObjectEntries entries;
        std::vector<std::array<size_t, 3>> first;
        std::vector<std::array<size_t, 3>> counts;
    };
    // The place and rank of each selected object, by descending place.
    std::vector<std::pair<size_t, size_t>> selectedPlaces() const;
    bool notedPlaces(const AddressMap<size_t>& rank, std::vector<std::pair<size_t, size_t>>& places) const;
    std::optional<Leaving> leavingEntries(
        const NetTables& tables, const std::vector<std::pair<size_t, size_t>>& objects);
    void dropNetsOfLeaving(const Leaving& leaving);
    void finishRemoval(const std::vector<std::unique_ptr<ZeSuperObjet>>& removed);
    // The clones of the selection become the selection.
    void duplicateSelection();
    // Text numbering (Class_Document_Textes.cpp), the edit's change.
    void numberTexts();
    // The places of the objects the numbering would change, ascending.
    std::vector<size_t> placesToNumber() const;
    void purgeObjects(bool listsExtracted);
    // The places of the objects the purge deselects or changes, ascending.
    std::vector<size_t> placesToPurge(bool all) const;
    std::vector<size_t> placesWhere(const std::optional<std::vector<size_t>>& visited,
        const std::function<bool(const ZeSuperObjet&)>& test, const char* missed) const;
    ChangeWatch purgeWatch;
    ChangeWatch numberingWatch;
    // Also for the drawing indexes: an object that came may hold the address
    // of one gone, which the index would take for it.
    void noteChange(const ZeSuperObjet& object)
    {
        purgeWatch.note(object);
        numberingWatch.note(object);
        drawingIndex.boxChanged(object);
        schematicIndex.boxChanged(object);
    }
    void changesComing(size_t count)
    {
        purgeWatch.coming(count);
        numberingWatch.coming(count);
        drawingIndex.objectsComing(count);
        schematicIndex.objectsComing(count);
    }
    void noteObjectsLeaving(const std::vector<std::pair<size_t, uintptr_t>>& leaving)
    {
        purgeWatch.objectsLeaving(leaving);
        numberingWatch.objectsLeaving(leaving);
    }
    void forgetChanges()
    {
        purgeWatch.forget();
        numberingWatch.forget();
    }
    void recomputeCopperGroups(const std::vector<ZeSuperObjet*>& objects);
    // The places of the selected entries of the schematic list.
    std::vector<uint32_t> selectedSchematicPlaces(NetTables& index);
    // The nets taken apart, their entries checked again.
    void recomputeNets(NetTables& index, const std::vector<int32_t>& nets);
};
