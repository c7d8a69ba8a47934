#pragma once

#include "core/HashMaps.h"
#include "core/View.h"
#include "platform/BlockPool.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class ByteReader;
class ByteWriter;
class ObjectDocument;
class Graphics;
class GerberLayerLists;
class ZeSuperPoignee;
struct ContactBox;
struct FieldScope;
struct ViewState;

// Root of every object a document holds or a tool builds.
//
// Ownership, the same for every kind: a document owns its objects and its
// ratsnest lines (std::unique_ptr lists); a group owns its members, a custom
// pad its shape, the undo snapshot and the clipboard their clones, a tool in
// progress its pending objects, and an object its editing handles, all as
// std::unique_ptr. Every other reference (MonDoc, the selection, the
// electrical lists, a snapped handle or object, a clicked handle) is a plain
// non-owning pointer, and whoever keeps one clears it when the object or
// document it points to goes, so nothing dangles.
//
// The public virtual operations are the commands every object takes; the
// protected Event_ hooks are where a kind supplies its own part, and their
// defaults give False, 0 or the empty text. Geometric commands take the
// edited view, side (True: schematic), and an object that does not
// belong to that view ignores them.
class ZeSuperObjet {
public:
    static constexpr int32_t NoTarget = 2147483647; // no snap point

    virtual ~ZeSuperObjet();
    // From the block pool: a big board holds hundreds of thousands of objects.
    static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::release(block, size); }
    ZeSuperObjet& operator=(const ZeSuperObjet&) = delete;

    // Builds a kind from its record (its tag already read): the kind's stream
    // constructor, then the reading of its fields and the layer mapping.
    // version is 0 for the kind's current tag, 1 for its older tag.
    template <class Kind>
    static std::unique_ptr<Kind> readRecord(ByteReader& stream, ObjectDocument* document, int32_t version)
    {
        std::unique_ptr<Kind> object(new Kind(stream, document, version));
        static_cast<ZeSuperObjet*>(object.get())->finishRecord(stream, version);
        return object;
    }

    // Draws the object when it is visible in that view; never overridden.
    void Tracer(const ViewState& canvas, View side);
    // Asks the memory for what drawing will read beyond the object itself,
    // so that a redraw of many objects does not wait on each in turn.
    virtual void prefetchForDrawing() const { }
    // How far past its board box, in micrometres, its board drawing reaches
    // (an outline's pen, a hole), one pixel's rounding aside.
    virtual int32_t drawingOverhang() const { return 0; }
    // True when its contact tests leave it as it is, so that threads may
    // run them at once.
    virtual bool contactTestsChangeNothing() const { return true; }
    virtual bool Electric_Verif_Point(int32_t x, int32_t y, View side);
    virtual void Desselectionner();
    virtual void AjouterPoint(int32_t x, int32_t y, int32_t n);
    virtual void Translater(int32_t dx, int32_t dy, View side);
    virtual void Selectionner();
    // An independent deep copy; nothing for kinds that are never copied.
    // Every kind that is copied answers cloneOf(*this).
    virtual std::unique_ptr<ZeSuperObjet> Cloner() const;
    virtual void Dissocier();
    virtual void Enregistrer(ByteWriter& stream);
    virtual void SupprimerPoint(int32_t x, int32_t y);
    virtual void Tourner(int32_t cx, int32_t cy, int32_t angle, View side);
    virtual void Miroir(int32_t cx, int32_t cy, bool horizontal, View side);
    virtual void Biseauter(int32_t step, int32_t x, int32_t y);
    virtual void GetProperties_Fenetre_ObjProp();
    virtual void Set_Info(const QString& name, const QString& value);
    // A group's refresh of a member: Set_Info without a name, then of each
    // field in turn, the box measured once at the end.
    virtual void setAllFields(const QStringList& names, const QStringList& values);
    // True when the object is degenerate and is to be removed.
    virtual bool Purger();
    // Whether Purger would change what Undo gives back, or answer True: a
    // purge keeps only those objects for Undo.
    virtual bool purgeWouldChange() const { return false; }
    virtual int32_t Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, const QString& replacement);
    virtual QString NumeroterTexte(int32_t n, const QString& prefix);
    // Whether the numbering would change what Undo gives back: a group
    // holding a "#?" marker, or an object that its refresh (Set_Info without
    // a name) would show otherwise. The numbering keeps only those.
    bool numberingWouldChange() const { return holdsNumberMarker() || refreshWouldChange(nullptr); }
    virtual bool holdsNumberMarker() const { return false; }
    // Whether a refresh from the groups of the scope (none: the object's own
    // refresh) would change what the object shows.
    virtual bool refreshWouldChange(const FieldScope*) const { return false; }
    virtual void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side);
    virtual void Imprimer(int32_t layer, Graphics& picture, View side);
    virtual void CalcMinMax();
    virtual void Potentiel_Changer(int32_t oldNet, int32_t newNet);
    virtual void ChangerProprietes(int32_t code, int32_t value);
    virtual void ChangeCouche(bool insert, int32_t layer, int32_t newLayer);
    virtual bool Point_SourisXY(int32_t x, int32_t y, View side);
    virtual bool Electric_VerifSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    virtual void Exporter_Gerber(QByteArray& text, int32_t layer);
    // Puts the object, or its parts, on the lists of the layers where its
    // Event_ExportGerber may write; kinds that write nothing stay off.
    virtual void sortOntoGerberLayers(GerberLayerLists& lists);
    virtual void Changer_Feuille(int32_t sheet);
    virtual void Construire(int32_t x, int32_t y, View side);
    virtual QString Exporter_nomenclature();
    // Exact segment tests on integer points; never overridden.
    bool Segment_Croise(
        int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) const;
    bool Segment_Touche(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) const;
    bool Segment_Point_Superposes(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    virtual bool Electric_Touche_L(ZeSuperObjet& other);
    virtual void Electric_ExtraireObjet();
    virtual QString Electric_Nommer_Potentiel();
    virtual bool Electric_Touche_R(ZeSuperObjet& other);
    // Sets the box of the points where this object can touch another in one
    // view (empty when it touches nothing); False when the kind cannot bound
    // them, and it is then tried against everything.
    virtual bool contactBox(View side, ContactBox& box) const;
    virtual void SetGoodColor();
    virtual void ConstruirePoignees(bool show);
    // The handle under the point, owned by this object; nullptr when none.
    virtual ZeSuperPoignee* Get_CliquedPoignee(int32_t x, int32_t y, View side);
    virtual void Translater_Segment(int32_t index, int32_t dx, int32_t dy, View side);
    virtual void Translater_Point(int32_t index, int32_t dx, int32_t dy, bool keepAligned, View side);
    virtual bool BonCote(View side) const;
    virtual void Miroir_CoucheR();
    virtual QColor GetPrintColor(int32_t layer) const;
    virtual void Changer_Document(ObjectDocument* document);
    virtual void Get_Properties(int32_t x, int32_t y, View side);
    // Distance to the object's snap point below the snap radius, else NoTarget.
    virtual int32_t Attirance_Proximite(int32_t x, int32_t y, View side);
    virtual void Hightlight(bool on);
    virtual void Attirance_RecupXY(int32_t& x, int32_t& y);

    // The net and copper group a part had before they changed, by the part's
    // address.
    using KeptNets = AddressMap<std::pair<int32_t, int32_t>>;
    // Gives a copy this object's net and copper group (a junction node also
    // the net name it imposes); a group also gives each member copy its
    // member's, at every depth. A part found in kept gives the numbers kept
    // for it instead. The undo snapshot copies objects with Cloner and this.
    virtual void copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept = nullptr) const;
    // Every change of a net or copper group number goes through these: the
    // document's undo snapshot keeps the number first.
    void SetPotentiel_L(int32_t net);
    void SetPotentiel_R(int32_t group);
    // Visits this object, then every schematic or board object it holds (a
    // group's members, a bus's label), at every depth.
    virtual void forEachPart(const std::function<void(ZeSuperObjet&)>& visit);
    // A tool's own object (measuring, click collecting): never in a document.
    virtual bool isToolObject() const { return false; }
    // In both views: a link, whose board point the ratsnest joins, or a
    // group holding objects of both.
    bool inBothViews() const { return Schema && Routage; }
    // Kinds a group treats apart: while Caps Lock is down it moves only its
    // last clicked text, and it names the net of its junction nodes.
    virtual bool isText() const { return false; }
    virtual bool isJunctionNode() const { return false; }
    // The bevel tool: bevels only the corner lying exactly at (x, y), a point
    // with a zero coordinate included (Biseauter takes such a point as "every
    // corner"). True when the object changed; kinds without corners do nothing.
    virtual bool bevelAtPoint(int32_t step, int32_t x, int32_t y);

    ObjectDocument* MonDoc = nullptr;
    bool Routage = false;
    bool Schema = false;
    bool IsSelected = false;
    int32_t Couche_R = 0;
    bool Plein = false;
    QColor Couleur = QColor(0, 0, 0);
    int32_t XLMin = 0;
    int32_t XLMax = 0;
    int32_t YLMin = 0;
    int32_t YLMax = 0;
    int32_t XRMax = 0;
    int32_t XRMin = 0;
    int32_t YRMax = 0;
    int32_t YRMin = 0;
    int32_t Potentiel_L = 0;
    int32_t Couche_L = 0;
    bool Electric = false;
    int32_t Potentiel_R = 0;
    // The keys under which the lookup tables of a check keep the object's
    // places in the schematic and board electrical lists; a place is
    // trusted only where the list holds the object.
    int32_t schematicListKey = -1;
    int32_t boardListKey = -1;
    // Where the document's list of objects held the object when it was last
    // selected, added or looked for there, so that a command finds a few
    // objects without reading the whole list; trusted only where the list
    // holds it.
    int32_t objectListPlace = -1;
    // The undo snapshot that last kept this object's net numbers (0: none), so
    // that numbers changed many times in one edit are kept once without a
    // lookup; beside them, so that keeping them touches no other cache line.
    // A new object starts unmarked; a duplicate marks its clones at once, as
    // the Undo drops them.
    uint32_t undoMark = 0;
    QString ObjectsString = QStringLiteral("ObjectsString");
    QColor Couleur_actual = QColor(0, 0, 0);
    bool HightLighted = false;

protected:
    // Every CalcMinMax calls it: the document's drawing index is rebuilt.
    void boxChanged();
    explicit ZeSuperObjet(ObjectDocument* document);
    // The copy of every kind starts here: the same content in the same
    // document, not selected nor highlighted, in no net and on no list of
    // the document; copyNetsTo gives it the nets where wanted.
    ZeSuperObjet(const ZeSuperObjet& source);
    // Whether a copy measures its box from its fields, or keeps the box its
    // copy constructor gave it.
    enum class CopyBox { Measured, AsCopied };
    // The one way a kind copies itself: its copy constructor, then the box
    // and the colour the copy shows in that state.
    template <class Kind>
    static std::unique_ptr<ZeSuperObjet> cloneOf(const Kind& source, CopyBox box = CopyBox::Measured)
    {
        std::unique_ptr<Kind> copy(new Kind(source));
        if (box == CopyBox::Measured)
            copy->CalcMinMax();
        copy->SetGoodColor();
        return copy;
    }
    // Stream constructor of the kinds; readRecord completes the reading.
    ZeSuperObjet(ByteReader& stream, ObjectDocument* document, int32_t version);

    // A group is handed to its drawing hook in every view, sheet and layer.
    virtual bool isGroup() const { return false; }

    virtual void Event_Trace(const ViewState& canvas, View side);
    virtual bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side);
    virtual void Event_NouveauPoint(int32_t x, int32_t y, int32_t n);
    virtual void Event_Selectionne();
    virtual void Event_Desselectionne();
    virtual void Event_Dissocie();
    virtual void Event_Enregistre(ByteWriter& stream);
    virtual void Event_NouveauParFichier(ByteReader& stream, int32_t version);
    virtual void Event_Biseautage(int32_t step, int32_t x, int32_t y);
    virtual void Event_Set_Info_Event(const QString& name, const QString& value);
    virtual int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement);
    virtual QString Event_NumeroteTexte(int32_t n, const QString& prefix);
    virtual void Event_Imprime(int32_t layer, Graphics& picture, View side);
    virtual void Event_Potentiel_Change(int32_t oldNet, int32_t newNet);
    virtual void Event_ChangePropriete(int32_t code, int32_t value);
    virtual void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer);
    virtual bool Event_Point_Souris_XY(int32_t x, int32_t y, View side);
    virtual bool Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    virtual void Event_ExportGerber(QByteArray& text, int32_t layer);
    virtual void Event_ChangeFeuille(int32_t sheet);
    virtual QString Event_Export_Nomenclature();
    virtual bool Event_Electric_Touche_L_E(ZeSuperObjet& other);
    virtual void Event_Electric_extraireObjet_E();
    virtual QString Event_Electric_Nommer_Potentiel_E();
    virtual bool Event_Electric_Touche_R_E(ZeSuperObjet& other);

private:
    void finishRecord(ByteReader& stream, int32_t version);
    bool isVisible(View side) const;
    int32_t Segment_Croise_getSigne(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) const;
};
