#pragma once

#include "objects/ZeObjt_MonoPt.h"

#include <functional>

// One line of schematic text placed by its centre (X, Y): a free text, a
// field template inside a component, or the label a bus or bus entry owns.
// Its moves are its centre's; it stays upright and of its size.
class ZeLogiqueTexte : public ZeObjt_MonoPt {
public:
    // The size the tool palette's size button shows. Plugged in by the
    // palette, which the objects cannot see; without it the rubber band
    // keeps the text's size.
    static inline std::function<int32_t()> TailleDuBoutonHook;

    ZeLogiqueTexte(const QString& texte, int32_t corps, int32_t x, int32_t y, ObjectDocument* doc);
    ZeLogiqueTexte(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeLogiqueTexte(const ZeLogiqueTexte&) = default;

    // Reads a nested label record through the document's record reader;
    // anything but a text record fails the stream and gives nullptr (the
    // innermost failing record reports).
    static std::unique_ptr<ZeLogiqueTexte> readLabel(ByteReader& stream, ObjectDocument* document);

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    bool Purger() override;
    bool purgeWouldChange() const override;
    bool refreshWouldChange(const FieldScope* scope) const override;
    void CalcMinMax() override;
    // A text offers no snap point.
    int32_t Attirance_Proximite(int32_t, int32_t, View) override { return NoTarget; }
    void Construire(int32_t x, int32_t y, View side) override;
    void GetProperties_Fenetre_ObjProp() override;

    // The string shown for a sheet: the override or the text, with its
    // date and sheet codes replaced.
    QString shownText(int32_t sheet) const;

    int32_t Corps = 0;
    QString Texte;
    int32_t StringWidth = 0;
    int32_t StringHeight = 0;
    QString TexteAEcrire;

protected:
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override;
    void Event_Set_Info_Event(const QString& name, const QString& value) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
};
