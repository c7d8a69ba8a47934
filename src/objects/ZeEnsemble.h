#pragma once

#include "objects/ZeSuperObjet.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// A group, which is what a placed component is: it owns its members, of
// either view and possibly groups themselves, and carries named information
// fields (Descri_Infos the names, Infos the values, always of equal length).
// It draws nothing of its own and is never connected: every command goes on
// to the members, and its boxes and view flags come from theirs.
//
// Members leave the group only through Purger and Dissocier, which clear
// LastCliquedObj and MinObj when they point at a leaving member, so the two
// never refer to an object the group no longer owns.
class ZeEnsemble : public ZeSuperObjet {
public:
    static constexpr int32_t BoiteVideMin = 100000000; // minima of a group without members

    explicit ZeEnsemble(ObjectDocument* document);
    void prefetchForDrawing() const override { __builtin_prefetch(SousObjets.data()); }
    // The members' widest, as of the last CalcMinMax: the members lie in the
    // group's box.
    int32_t drawingOverhang() const override { return membersOverhang; }
    // Stream constructor; readRecord completes the reading.
    ZeEnsemble(ByteReader& stream, ObjectDocument* document, int32_t version);
    // With a copy of each member that can be copied, and the box of a
    // group without members; no member is the clicked or the nearest one of
    // the copy.
    ZeEnsemble(const ZeEnsemble& source);

    void Translater(int32_t dx, int32_t dy, View side) override;
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this, CopyBox::AsCopied); }
    // A copy made by Cloner gets the nets of every member, at every depth.
    void copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept = nullptr) const override;
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void GetProperties_Fenetre_ObjProp() override;
    // Drops the members that purge to nothing; True when none is left.
    bool Purger() override;
    bool purgeWouldChange() const override;
    bool holdsNumberMarker() const override;
    // A field without a name makes the refresh run again on the members as
    // it is handed on: such a group is taken as changed.
    bool refreshWouldChange(const FieldScope* scope) const override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    void SetGoodColor() override;
    void Changer_Document(ObjectDocument* document) override;
    void forEachPart(const std::function<void(ZeSuperObjet&)>& visit) override;
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    int32_t Attirance_Proximite(int32_t x, int32_t y, View side) override;
    void Hightlight(bool on) override;
    void Attirance_RecupXY(int32_t& x, int32_t& y) override;

    std::vector<std::unique_ptr<ZeSuperObjet>> SousObjets;
    QStringList Infos;
    QStringList Descri_Infos;
    // Shared by every group: False only while a Caps Lock move is handed to
    // a nested group, so the hand-over goes one level deep.
    static inline bool Rang1 = true;
    // Not owned: members of this group, or nullptr.
    ZeSuperObjet* LastCliquedObj = nullptr;
    ZeSuperObjet* MinObj = nullptr;

    // While a group reads its members: it sets their fields once they are
    // all read, which lays its texts out.
    static bool readingMembers();

protected:
    bool isGroup() const override { return true; }

    void Event_Electric_extraireObjet_E() override;
    QString Event_Export_Nomenclature() override;
    void Event_ChangeFeuille(int32_t sheet) override;
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    void Event_Potentiel_Change(int32_t oldNet, int32_t newNet) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    QString Event_NumeroteTexte(int32_t n, const QString& pattern) override;
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override;
    void Event_Set_Info_Event(const QString& name, const QString& value) override;
    void Event_Biseautage(int32_t step, int32_t x, int32_t y) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Dissocie() override;
    void Event_Selectionne() override;
    void Event_Desselectionne() override;
    void Event_Trace(const ViewState& canvas, View side) override;

private:
    void forget(const ZeSuperObjet* member);
    // All members, or the one the Caps Lock key picks.
    void moveMembers(int32_t dx, int32_t dy, View side);
    QString findPattern();
    int32_t numberMembers(int32_t n, const QString& pattern);
    void readMembers(ByteReader& stream);

    int32_t membersOverhang = 0;
};
