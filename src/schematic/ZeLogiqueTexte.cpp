/*
 * Shows a string centred on (X, Y), after swapping in a field value and replacing its codes. Field
 * events set TexteAEcrire, shownText prefers it to Texte, and both drawing paths use the result;
 * Texte itself stays as the template and is what gets saved. The box depends on StringWidth and
 * StringHeight, which are measured during screen drawing, so hit tests follow the last drawn size.
 * Labels nested in other records are read through readLabel, which hands ownership to the caller.
 */
#include "schematic/ZeLogiqueTexte.h"

#include "core/MethodesGlobales.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/FieldScope.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "ports/PropertiesDialog.h"
#include "schematic/SchematicRules.h"

namespace {

constexpr int32_t LargeurRetour = 5000;
// Text that would come out smaller than this on screen is not drawn.
constexpr int32_t TaillePoliceMin = 6;
constexpr int32_t ProprieteCorps = 14;

} // namespace

ZeLogiqueTexte::ZeLogiqueTexte(const QString& texte, int32_t corps, int32_t x, int32_t y, ObjectDocument* doc)
    : ZeObjt_MonoPt(doc)
    , Corps(corps)
    , Texte(ByteWriter::storedText(texte))
{
    X = x;
    Y = y;
    Schema = true;
    Couleur = QColor(0, 0, 0);
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    CalcMinMax();
    SetGoodColor();
}

ZeLogiqueTexte::ZeLogiqueTexte(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MonoPt(stream, document, version)
{
}

std::unique_ptr<ZeLogiqueTexte> ZeLogiqueTexte::readLabel(ByteReader& stream, ObjectDocument* document)
{
    std::unique_ptr<ZeSuperObjet> record = document != nullptr ? document->Fichier_LireObjet(stream) : nullptr;
    // The record keeps ownership during the check, so an object of the wrong type is freed on
    // return. A null document leaves the record empty and fails the same way.
    auto* label = dynamic_cast<ZeLogiqueTexte*>(record.get());
    // Another kind of record in the label's place fails the record around it,
    // which reports.
    if (label == nullptr) {
        stream.fail();
        return nullptr;
    }
    // Ownership is given up here and taken by the new pointer on the next line; without the
    // release both would delete the label.
    record.release();
    return std::unique_ptr<ZeLogiqueTexte>(label);
}

QString ZeLogiqueTexte::shownText(int32_t sheet) const
{
    // The override wins whenever it is not empty, so a field with an empty value shows the
    // template itself.
    QString s = TexteAEcrire.isEmpty() ? Texte : TexteAEcrire;
    if (!s.contains(QLatin1Char('#')))
        return s;
    s = MethodesGlobales::FormulesAffichage(s);
    s = TextTools::replaceAllIgnoreCase(s, QStringLiteral("#SHEET_NUM"), QString::number(sheet));
    // The name goes in last, so a "#SHEET_NUM" inside a sheet's name is left as it is.
    return TextTools::replaceAllIgnoreCase(s, QStringLiteral("#SHEET_NAME"), SchematicRules::sheetName(MonDoc, sheet));
}

bool ZeLogiqueTexte::Purger()
{
    // The template alone decides; an override does not keep an empty text alive.
    return Texte.isEmpty();
}

bool ZeLogiqueTexte::purgeWouldChange() const
{
    return Texte.isEmpty();
}

void ZeLogiqueTexte::CalcMinMax()
{
    boxChanged();
    // Until the first drawing both measures are 0, and the box is just one unit around the centre:
    // X = 100 gives 99 to 101.
    XLMin = SafeMath::truncateToInt32(X - StringWidth / 2.0 - 1.0);
    XLMax = SafeMath::truncateToInt32(X + StringWidth / 2.0 + 1.0);
    YLMin = SafeMath::truncateToInt32(Y - StringHeight / 2.0 - 1.0);
    YLMax = SafeMath::truncateToInt32(Y + StringHeight / 2.0 + 1.0);
}

void ZeLogiqueTexte::Construire(int32_t x, int32_t y, View side)
{
    if (side == View::Board)
        return;
    X = x;
    Y = y;
    if (TailleDuBoutonHook)
        Corps = TailleDuBoutonHook();
    // This still uses the previous measures; a new Corps affects the box only once Event_Trace has
    // measured the text again.
    CalcMinMax();
}

bool ZeLogiqueTexte::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return SchematicRules::onCurrentSheet(*this, side) && x >= XLMin && x <= XLMax && y >= YLMin && y <= YLMax;
}

void ZeLogiqueTexte::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    picture.PenWidth = picture.PenHeight = Variables::IMP_PointMin;
    picture.ForeColor = GetPrintColor(-1);
    const QString s = shownText(layer);
    picture.TextFont = Variables::PoliceLogique;
    // A Corps of 12 gives (12 + 2) x 155 = 2170 units before conversion to print pixels. The
    // product is formed in 64 bits and clamped, so a huge Corps cannot wrap.
    picture.TextSize = MethodesGlobales::ConvertL_UTP(SafeMath::saturate(SafeMath::mul64(int64_t { Corps } + 2, 155)));
    const int32_t hw = SafeMath::truncateToInt32(picture.StringWidth(s) / 2.0);
    const int32_t hh = SafeMath::truncateToInt32(picture.StringHeight(s, 2 * LargeurRetour) / 2.0);
    const QPoint p = SchematicRules::toPrintPixel(X, Y);
    picture.DrawString(s, p.x() - hw, p.y() + hh, LargeurRetour);
}

int32_t ZeLogiqueTexte::Event_ChercheTXT(const QString& text, bool inSchematic, bool, const QString& replacement)
{
    if (!inSchematic)
        return 0;
    // Replacing needs the whole text to match, ignoring case, while the search below accepts a
    // part: "R1" is found in "R10" but does not replace it.
    if (!replacement.isEmpty() && TextTools::equalsIgnoreCase(Texte, text))
        Texte = ByteWriter::storedText(replacement);
    return TextTools::findIgnoreCase(Texte, text) >= 0 ? 1 : 0;
}

void ZeLogiqueTexte::Event_Set_Info_Event(const QString& name, const QString& value)
{
    // The text serves as the field name to match. Texte is not overwritten, so the next refresh
    // can match it again; an empty name drops the override.
    if (TextTools::equalsIgnoreCase(name, Texte))
        TexteAEcrire = value;
    else if (name.isEmpty())
        TexteAEcrire.clear();
}

bool ZeLogiqueTexte::refreshWouldChange(const FieldScope* scope) const
{
    return FieldScope::changesShown(scope, Texte, TexteAEcrire);
}

void ZeLogiqueTexte::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    // The order mirrors Event_Enregistre, with the sheet last and present whatever the version.
    // The override is not stored, so a loaded text shows its template until a field event arrives.
    Texte = stream.readString();
    Corps = stream.readInt32();
    readPoint(stream);
    Couche_L = stream.readInt32();
    Couleur = QColor(0, 0, 0);
    Schema = true;
    Routage = false;
}

void ZeLogiqueTexte::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_Texte"));
    stream.writeString(Texte);
    stream.writeInt32(Corps);
    writePoint(stream);
    stream.writeInt32(Couche_L);
}

void ZeLogiqueTexte::Event_Trace(const ViewState& canvas, View)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    // At zoom 80 the size equals Corps. A Corps of 12 gives 6 at zoom 40 and is drawn; at zoom 39
    // it gives 5.85, cut to 5, and is skipped.
    const int32_t size = SafeMath::truncateToInt32(SafeMath::mul64(Corps, canvas.Zoom) / 80.0);
    if (size < TaillePoliceMin)
        return;
    g.TextFont = Variables::PoliceLogique;
    g.TextSize = size;
    g.ForeColor = Couleur_actual;
    // On screen the sheet codes follow the document's current sheet; in print they follow the
    // sheet being printed.
    const QString s = shownText(MonDoc != nullptr ? MonDoc->FeuilleEnCours : 0);
    // Pixels are turned back into drawing units so that the box does not depend on scrolling,
    // hence the offset of 0.
    StringWidth = MethodesGlobales::ConvertPixToUnit(g.StringWidth(s), canvas.Zoom, 0);
    StringHeight = MethodesGlobales::ConvertPixToUnit(g.StringHeight(s, LargeurRetour), canvas.Zoom, 0);
    // The box follows what is shown, so hits and zone selection match it.
    CalcMinMax();
    // DrawString starts from the left end of the baseline, so the centre is shifted by half of
    // each measure.
    const int32_t left = SafeMath::truncateToInt32(X - StringWidth / 2.0);
    const int32_t baseline = SafeMath::truncateToInt32(Y + StringHeight / 2.0);
    g.DrawString(s, MethodesGlobales::ConvertUnitToPix(left, canvas.Zoom, canvas.ScrollX),
        MethodesGlobales::ConvertUnitToPix(baseline, canvas.Zoom, canvas.ScrollY), LargeurRetour);
}

void ZeLogiqueTexte::GetProperties_Fenetre_ObjProp()
{
    PropertiesDialog* dialog = PropertiesDialog::current();
    if (dialog == nullptr)
        return;
    dialog->Set_TxtAChanger(Texte);
    dialog->setCaption(QStringLiteral("Menu_Corps"), QString::number(Corps));
    dialog->setChecked(QStringLiteral("ChangeCorpsTxt"), true);
    dialog->Groupes_Enable(1, false, false, false, true, true, false);
}

void ZeLogiqueTexte::Event_ChangePropriete(int32_t code, int32_t value)
{
    // Other property codes are ignored. The box is not recomputed here, as the text must first be
    // measured at its new size by Event_Trace.
    if (code == ProprieteCorps)
        Corps = value;
}
