#pragma once

#include "objects/ZeObjt_MonoPt.h"

#include <QColor>
#include <QList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ZeRoutagePolygone;

// A board text drawn with the stroke font: each character is a scaled copy
// of a glyph group of Polices, placed in its slot of a row centred on (X, Y),
// turned by LAngle and flipped when Inverse. A filled box polygon of the
// text's extent answers its hit and contact tests. A text read from a file
// gets its box alone: its strokes are made when something needs them (a
// drawing at a readable size, a print, an export), as most texts of a big
// board are never seen at such a size.
class ZeRoutageNewTexte : public ZeObjt_MonoPt {
public:
    bool contactBox(View side, ContactBox& box) const override;
    static constexpr int32_t CodeHauteur = 10;
    static constexpr int32_t CodeLargeur = 11;
    static constexpr int32_t CodeEpaisseur = 12;
    static constexpr int32_t CodeNormaliserAngle = 13;
    // Below this many view pixels of character size a text shows as its box.
    static constexpr int32_t PixelsMiniTraits = 5;

    ZeRoutageNewTexte(const QString& texte, int32_t x, int32_t y, ObjectDocument* document);
    ZeRoutageNewTexte(ByteReader& stream, ObjectDocument* document, int32_t version);
    // With a copy of the source's strokes when it has some.
    ZeRoutageNewTexte(const ZeRoutageNewTexte& source);
    ~ZeRoutageNewTexte() override;

    // Rebuilds the box and the glyph copies from the text's current state.
    void Definir_Rectangle_Cara();
    // Whether the strokes wait to be made (the box stands).
    bool strokesPending() const { return LeRectangle && !lastLayout.done; }
    // The board box is the turned extent of the raw string; a text read from
    // a file gets its box here, once its layer is mapped.
    void CalcMinMax() override;
    // The box and the strokes follow the centre, without a new layout.
    void Translater(int32_t dx, int32_t dy, View side) override;
    // A turn by 0 changes nothing; a turn, a mirror (which flips the text
    // and leaves its layer) and a scale move the centre and lay the text
    // out again.
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    // A board text offers no snap point.
    int32_t Attirance_Proximite(int32_t, int32_t, View) override { return NoTarget; }
    // Its copy constructor measures it, with its strokes.
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this, CopyBox::AsCopied); }
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    void Changer_Document(ObjectDocument* document) override;
    bool Purger() override;
    bool purgeWouldChange() const override;
    bool refreshWouldChange(const FieldScope* scope) const override;
    void SetGoodColor() override;
    void Hightlight(bool on) override;
    void GetProperties_Fenetre_ObjProp() override;

    ZeRoutagePolygone* boxRect() const { return LeRectangle.get(); }
    const std::vector<std::unique_ptr<ZeSuperObjet>>& characters() const { return LesCaracteres; }
    // Lays the text out again when what it shows changed since its layout
    // (a date formula, its layer) or when it was never laid out; a print
    // then only reads it.
    void layOutIfChanged();
    // Whether a text somewhere may lay itself out when drawn in canvas (one
    // never laid out, or laid out to no glyphs, at a readable size): threads
    // drawing at once must not, so the texts they will draw are laid out
    // first (layOutToDraw).
    static bool mayLayOutWhenDrawn(const ViewState& canvas);
    // Lays the text out when a drawing in canvas would show its strokes and
    // it has none.
    void layOutToDraw(const ViewState& canvas);
    // The board texts of object, at any depth, a pad's shape included.
    static void forEachTextIn(ZeSuperObjet& object, const std::function<void(ZeRoutageNewTexte&)>& visit);
    // How far the glyphs' strokes reach past the text's box.
    int32_t drawingOverhang() const override;
    // A text never laid out lays itself out to answer.
    bool contactTestsChangeNothing() const override { return LeRectangle != nullptr; }

    int32_t LAngle = 0;
    int32_t Hauteur = 0;
    int32_t Largeur = 0;
    int32_t Epaisseur = 0;
    QString Texte;
    QString TexteAEcrire;
    int32_t StringWidth = 0;
    int32_t StringHeight = 0;
    bool Inverse = false;

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Selectionne() override;
    void Event_Desselectionne() override;
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override;
    void Event_Set_Info_Event(const QString& name, const QString& value) override;
    void setAllFields(const QStringList& names, const QStringList& values) override;
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    // Everything the strokes of a layout are made from. While it stays the
    // same the strokes stand: the export writes them, and a field set to
    // what the text shows already keeps them, without a new layout.
    struct Layout {
        QList<uint> codes; // the shown string, date formulas expanded
        const ObjectDocument* document = nullptr;
        int32_t x = 0, y = 0, heightValue = 0, widthValue = 0, thickness = 0, angle = 0, layerNumber = 0;
        bool inverse = false;
        bool chosen = false; // selected
        QColor layerColour; // of the text's layer
        uint64_t textFont = 0;
        std::vector<std::pair<int32_t, int32_t>> layers; // type and mirror of each layer of the document
        bool done = false;
        bool operator==(const Layout& other) const = default;
    };
    Layout disposition() const;

    void measureText(int32_t count);
    void buildBox();
    // The box of the shown string, the strokes left to be made.
    void placeBox();
    // Again as it was laid out: with its strokes when it had them.
    void layOutAgain();
    // How far strokes laid out now would reach past the box, from the
    // kept sizes of the glyphs: at least what the strokes will reach.
    int32_t reachOfStrokes(const QList<uint>& codes) const;
    bool readableIn(const ViewState& canvas) const;
    void placeGlyph(std::unique_ptr<ZeSuperObjet> glyphFor, int32_t slot);
    int32_t strokeLayer() const;
    QString rawText() const { return TexteAEcrire.isEmpty() ? Texte : TexteAEcrire; }

    bool toLayOut() const { return !LeRectangle || LesCaracteres.empty(); }
    // The field, when it is the one the text shows or none (a refresh).
    bool takeField(const QString& name, const QString& value);
    void layOutWhenChanged();
    // Counts this text among those a redraw would lay out, or not.
    void countGlyphs();

    std::unique_ptr<ZeRoutagePolygone> LeRectangle;
    std::vector<std::unique_ptr<ZeSuperObjet>> LesCaracteres;
    Layout lastLayout;
    int32_t pendingReach = 0; // drawingOverhang while the strokes are pending
    bool counted = false; // counted in toLayOutInAll
    static std::atomic<int64_t> toLayOutInAll;
    // The largest character among the texts counted, ever: only above a
    // readable size does a drawing look for texts to lay out.
    static std::atomic<int32_t> largestToLayOut;
};
