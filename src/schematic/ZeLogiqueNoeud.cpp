/*
 * Keeps a filled dot at one point of a schematic sheet and takes its part in net extraction.
 * Extraction marks the dot Electric and adds it to the document's schematic list; the touch test
 * asks another object whether it passes through (X, Y), and the naming call returns Nom_Potentiel.
 * That name is not in the saved record: it comes from field events or from copyNetsTo. Screen and
 * print drawing use separate sizes, the first in pixels and the second in drawing units.
 */
#include "schematic/ZeLogiqueNoeud.h"

#include "core/UnitConversions.h"
#include "objects/ContactBox.h"
#include "objects/FieldScope.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/TextTools.h"
#include "schematic/SchematicRules.h"

namespace {

// Odd, so the dot has a middle pixel: with the offset of 4 in Event_Trace, a centre at pixel 100
// covers 96 to 104. The zoom does not change it.
constexpr int32_t DiametrePixels = 9;

} // namespace

ZeLogiqueNoeud::ZeLogiqueNoeud(const ZeLogiqueNoeud& source)
    : ZeObjt_MonoPt(source)
{
}

ZeLogiqueNoeud::ZeLogiqueNoeud(int32_t x, int32_t y, ObjectDocument* doc)
    : ZeObjt_MonoPt(doc)
{
    X = x;
    Y = y;
    Schema = true;
    Couleur = QColor(0, 0, 255);
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    CalcMinMax();
    SetGoodColor();
}

ZeLogiqueNoeud::ZeLogiqueNoeud(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MonoPt(stream, document, version)
{
}

// A clone leaves the name out, as its component gives it again. The copy
// Undo gives back keeps it: a node freed from its component keeps its name,
// and nothing else would give it back.
void ZeLogiqueNoeud::copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept) const
{
    ZeSuperObjet::copyNetsTo(copy, kept);
    // The cast is unchecked, so the copy must be a ZeLogiqueNoeud.
    static_cast<ZeLogiqueNoeud&>(copy).Nom_Potentiel = Nom_Potentiel;
}

QString ZeLogiqueNoeud::Event_Electric_Nommer_Potentiel_E()
{
    return Nom_Potentiel;
}

void ZeLogiqueNoeud::Event_Electric_extraireObjet_E()
{
    Electric = true;
    if (MonDoc != nullptr)
        MonDoc->Electric_List_Objet_Schema.push_back(this);
}

bool ZeLogiqueNoeud::Event_Electric_Touche_L_E(ZeSuperObjet& other)
{
    // The sheets are compared first, since equal coordinates on unrelated sheets must not connect.
    return SchematicRules::sheetsCompatible(*this, other) && other.Electric_Verif_Point(X, Y, View::Schematic);
}

void ZeLogiqueNoeud::Event_Set_Info_Event(const QString& name, const QString& value)
{
    // Other field names leave the net name alone; an empty name clears it.
    if (TextTools::equalsIgnoreCase(name, QStringLiteral("#VRef")))
        Nom_Potentiel = value;
    else if (name.isEmpty())
        Nom_Potentiel.clear();
}

bool ZeLogiqueNoeud::refreshWouldChange(const FieldScope* scope) const
{
    return FieldScope::changesShown(scope, QStringLiteral("#VRef"), Nom_Potentiel);
}

void ZeLogiqueNoeud::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    const int32_t r = MethodesGlobales::ConvertL_UTP(1000);
    const QPoint p = SchematicRules::toPrintPixel(X, Y);
    picture.ForeColor = GetPrintColor(-1);
    picture.FillOval(p.x() - r, p.y() - r, 2 * r, 2 * r);
}

void ZeLogiqueNoeud::Event_Trace(const ViewState& canvas, View side)
{
    const bool inside = Y < canvas.WinYMax && Y > canvas.WinYMin && X < canvas.WinXMax && X > canvas.WinXMin;
    if (side == View::Board || !inside || canvas.ActualPicture == nullptr)
        return;
    const QPoint p = SchematicRules::toPixel(X, Y, canvas);
    canvas.ActualPicture->ForeColor = Couleur_actual;
    canvas.ActualPicture->FillOval(p.x() - 4, p.y() - 4, DiametrePixels, DiametrePixels);
}

void ZeLogiqueNoeud::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_Noeud2"));
    stream.writeInt32(Couche_L);
    writePoint(stream);
}

void ZeLogiqueNoeud::Event_NouveauParFichier(ByteReader& stream, int32_t version)
{
    // The sheet number is consumed only for version 0. Reading it from another version would shift
    // the point that follows.
    Couche_L = version == 0 ? stream.readInt32() : 0;
    readPoint(stream);
    Couleur = QColor(0, 0, 255);
    Routage = false;
    Schema = true;
}

bool ZeLogiqueNoeud::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    // The match is exact: a point one unit away does not connect.
    return side == View::Schematic && x == X && y == Y;
}

bool ZeLogiqueNoeud::contactBox(View side, ContactBox& box) const
{
    box = {};
    // On the board side the box stays empty, though the result is still true.
    if (side == View::Schematic)
        box.include(X, Y);
    return true;
}
