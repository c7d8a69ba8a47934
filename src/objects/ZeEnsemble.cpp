/*
 * Makes a list of owned objects behave as one: commands, drawing, saving and searches are passed
 * to the members, nested groups included, and the group's box and view flags are derived from
 * theirs by CalcMinMax. Infos and Descri_Infos run in parallel, value and name at the same index.
 * LastCliquedObj and MinObj point into the members without owning them; a hit test or a snap
 * search sets them for a later move or coordinate query, so they must be cleared when a member
 * leaves.
 */
#include "objects/ZeEnsemble.h"

#include "core/Variables.h"
#include "objects/FieldScope.h"
#include "objects/MemberEdits.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/EventLoop.h"
#include "platform/Keyboard.h"
#include "platform/PrefetchAhead.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "ports/PropertiesDialog.h"

#include <algorithm>
#include <limits>

namespace {

const QString MarqueNumero = QStringLiteral("#?");

// The smallest record a member can be: a tag length and one tag byte.
constexpr int64_t PlusPetitEnregistrement = 2;

} // namespace

// Members are cloned, not shared, so the copy owns its own. A member whose Cloner gives nothing is
// left out.
ZeEnsemble::ZeEnsemble(const ZeEnsemble& source)
    : ZeSuperObjet(source)
    , Infos(source.Infos)
    , Descri_Infos(source.Descri_Infos)
{
    // Its box, its views and its layer wait for the caller, who places the
    // copy and measures it.
    Couche_R = 0;
    // Runs while SousObjets is still empty, which leaves the box empty and both view flags false.
    CalcMinMax();
    SousObjets.reserve(source.SousObjets.size());
    for (const auto& member : source.SousObjets) {
        if (auto memberCopy = member->Cloner())
            SousObjets.push_back(std::move(memberCopy));
    }
}

ZeEnsemble::ZeEnsemble(ObjectDocument* document)
    : ZeSuperObjet(document)
{
    Couche_L = 0;
    Couche_R = 0;
    CalcMinMax();
}

ZeEnsemble::ZeEnsemble(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeSuperObjet(stream, document, version)
{
}

// To be called before a member leaves SousObjets: both pointers are plain ones and would otherwise
// dangle.
void ZeEnsemble::forget(const ZeSuperObjet* member)
{
    if (LastCliquedObj == member)
        LastCliquedObj = nullptr;
    if (MinObj == member)
        MinObj = nullptr;
}

void ZeEnsemble::CalcMinMax()
{
    // The group's own change is reported before MemberEdits starts below, since that scope tells
    // the document that the boxes changing are those of members.
    boxChanged();
    XLMin = YLMin = XRMin = YRMin = BoiteVideMin;
    XLMax = YLMax = XRMax = YRMax = 0;
    Routage = false;
    Schema = false;
    membersOverhang = 0;
    const MemberEdits edits(MonDoc);
    for (const auto& member : SousObjets) {
        member->CalcMinMax();
        membersOverhang = std::max(membersOverhang, member->drawingOverhang());
        // A member present in both views widens both boxes. A view without members keeps its flag
        // false and its box at BoiteVideMin and 0.
        if (member->Routage) {
            Routage = true;
            XRMax = std::max(XRMax, member->XRMax);
            XRMin = std::min(XRMin, member->XRMin);
            YRMax = std::max(YRMax, member->YRMax);
            YRMin = std::min(YRMin, member->YRMin);
        }
        if (member->Schema) {
            Schema = true;
            XLMax = std::max(XLMax, member->XLMax);
            XLMin = std::min(XLMin, member->XLMin);
            YLMax = std::max(YLMax, member->YLMax);
            YLMin = std::min(YLMin, member->YLMin);
        }
    }
}

void ZeEnsemble::Translater(int32_t dx, int32_t dy, View side)
{
    // The member edits end when moveMembers returns, so the box change reported by CalcMinMax
    // counts as the group's own.
    moveMembers(dx, dy, side);
    CalcMinMax();
}

void ZeEnsemble::moveMembers(int32_t dx, int32_t dy, View side)
{
    const MemberEdits edits(MonDoc);
    const bool capsLock = Keyboard::isKeyDown(Keyboard::CapsLock);
    Variables::DeplacerSousEnsemble_SCH = capsLock;
    Variables::DeplacerSousEnsemble_PCB = false;
    Variables::DeplacerTexte = capsLock;
    auto* nested = dynamic_cast<ZeEnsemble*>(LastCliquedObj);
    const bool alone = MonDoc != nullptr && MonDoc->NmbOBJSel() == 1;
    // With caps lock down, the part last clicked moves alone: a nested group if this is the only
    // object selected and the view is the schematic, or else a text. In the other cases every
    // member moves. Rang1 is false just for the length of the nested call. The nested group
    // measures itself in its Translater, and the outer box is recomputed by the caller.
    if (Variables::DeplacerSousEnsemble_SCH && side == View::Schematic && Rang1 && alone && nested != nullptr) {
        Rang1 = false;
        nested->Translater(dx, dy, side);
        Rang1 = true;
    } else if (Variables::DeplacerTexte && LastCliquedObj != nullptr && LastCliquedObj->isText()) {
        LastCliquedObj->Translater(dx, dy, side);
    } else {
        for (const auto& member : SousObjets)
            member->Translater(dx, dy, side);
    }
}

void ZeEnsemble::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    {
        // The inner block ends the member edits before CalcMinMax reports the group's own box.
        const MemberEdits edits(MonDoc);
        for (const auto& member : SousObjets)
            member->Tourner(cx, cy, angle, side);
    }
    CalcMinMax();
}

// Unlike Tourner and Zoomer, this leaves the group's box as it was; the caller has to run
// CalcMinMax afterwards, as Obj_Miroir does.
void ZeEnsemble::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    const MemberEdits edits(MonDoc);
    for (const auto& member : SousObjets)
        member->Miroir(cx, cy, horizontal, side);
}

void ZeEnsemble::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    {
        const MemberEdits edits(MonDoc);
        for (const auto& member : SousObjets)
            member->Zoomer(kx, ky, cx, cy, side);
    }
    CalcMinMax();
}

void ZeEnsemble::GetProperties_Fenetre_ObjProp()
{
    if (PropertiesDialog* dialog = PropertiesDialog::current())
        dialog->Set_Ensemble(*this);
}

// Returns true when no member is left, which is how an enclosing group learns that it must drop
// this one too.
bool ZeEnsemble::Purger()
{
    size_t i = 0;
    // The index advances just when the member stays: an erase brings the next member to the same
    // index.
    while (i < SousObjets.size()) {
        ZeSuperObjet* member = SousObjets[i].get();
        member->MonDoc = MonDoc;
        if (member->Purger()) {
            forget(member);
            std::unique_ptr<ZeSuperObjet> gone = std::move(SousObjets[i]);
            SousObjets.erase(SousObjets.begin() + static_cast<std::ptrdiff_t>(i));
            // The document takes ownership so that undo can bring the member back. Without a
            // document, the member is destroyed at the end of this block.
            if (MonDoc != nullptr)
                MonDoc->keepAliveForUndo(std::move(gone));
        } else {
            ++i;
        }
    }
    // The box must not keep covering members that are gone.
    CalcMinMax();
    return SousObjets.empty();
}

// Foretells Purger without changing anything. An empty group counts as a change because Purger
// returns true for it.
bool ZeEnsemble::purgeWouldChange() const
{
    return SousObjets.empty()
        || std::ranges::any_of(SousObjets, [](const auto& member) { return member->purgeWouldChange(); });
}

void ZeEnsemble::SetGoodColor()
{
    for (const auto& member : SousObjets)
        member->SetGoodColor();
}

void ZeEnsemble::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    for (const auto& member : SousObjets)
        member->Changer_Document(document);
}

int32_t ZeEnsemble::Attirance_Proximite(int32_t x, int32_t y, View side)
{
    int32_t best = NoTarget;
    if (!BonCote(side))
        return best;
    const int32_t radius = MonDoc != nullptr ? MonDoc->snapRadius : 0;
    for (const auto& member : SousObjets) {
        const int32_t distance = member->Attirance_Proximite(x, y, side);
        // Both comparisons are strict: with a radius of 500, a member at 499 is taken and one at
        // 500 is not, and of two equally near the earlier in the list wins. MinObj is written on a
        // hit alone, so the result must be checked against NoTarget before Attirance_RecupXY is
        // used.
        if (distance < radius && distance < best) {
            best = distance;
            MinObj = member.get();
        }
    }
    return best;
}

void ZeEnsemble::Hightlight(bool on)
{
    for (const auto& member : SousObjets)
        member->Hightlight(on);
    HightLighted = on;
    SetGoodColor();
}

void ZeEnsemble::Attirance_RecupXY(int32_t& x, int32_t& y)
{
    if (MinObj != nullptr)
        MinObj->Attirance_RecupXY(x, y);
}

void ZeEnsemble::Event_Trace(const ViewState& canvas, View side)
{
    // Tests the stored box, so CalcMinMax must have followed the last edit. A box that just
    // touches the window, such as XLMax and WinXMin both at 1000, is not drawn.
    const bool overlaps = side == View::Schematic
        ? YLMin < canvas.WinYMax && YLMax > canvas.WinYMin && XLMin < canvas.WinXMax && XLMax > canvas.WinXMin
        : YRMin < canvas.WinYMax && YRMax > canvas.WinYMin && XRMin < canvas.WinXMax && XRMax > canvas.WinXMin;
    if (!overlaps)
        return;
    // Members are read ahead as the document reads its objects ahead, a
    // group being short.
    constexpr size_t advance = PrefetchAhead::Distance / 4;
    for (size_t i = 0; i < SousObjets.size(); ++i) {
        PrefetchAhead::entryAndContent(SousObjets, i + advance, i + advance / 2);
        SousObjets[i]->Tracer(canvas, side);
    }
}

// The first member hit in list order wins and becomes the part that moveMembers may move alone. A
// miss keeps the previous one.
bool ZeEnsemble::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    for (const auto& member : SousObjets) {
        if (member->Point_SourisXY(x, y, side)) {
            LastCliquedObj = member.get();
            return true;
        }
    }
    return false;
}

void ZeEnsemble::Event_Selectionne()
{
    for (const auto& member : SousObjets)
        member->Selectionner();
}

void ZeEnsemble::Event_Desselectionne()
{
    for (const auto& member : SousObjets)
        member->Desselectionner();
}

void ZeEnsemble::Event_Biseautage(int32_t step, int32_t, int32_t)
{
    for (const auto& member : SousObjets) {
        if (member->IsSelected)
            member->Biseauter(step, 0, 0);
    }
}

void ZeEnsemble::Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer)
{
    for (const auto& member : SousObjets)
        member->ChangeCouche(insert, layer, newLayer);
}

void ZeEnsemble::Event_ChangePropriete(int32_t code, int32_t value)
{
    for (const auto& member : SousObjets)
        member->ChangerProprietes(code, value);
}

void ZeEnsemble::Event_Potentiel_Change(int32_t oldNet, int32_t newNet)
{
    for (const auto& member : SousObjets)
        member->Potentiel_Changer(oldNet, newNet);
}

void ZeEnsemble::Event_Imprime(int32_t layer, Graphics& picture, View side)
{
    for (const auto& member : SousObjets)
        member->Imprimer(layer, picture, side);
}

void ZeEnsemble::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    for (const auto& member : SousObjets)
        member->Exporter_Gerber(text, layer);
}

void ZeEnsemble::sortOntoGerberLayers(GerberLayerLists& lists)
{
    for (const auto& member : SousObjets)
        member->sortOntoGerberLayers(lists);
}

// The group is visited before its members, and nested groups do the same in turn, so a visitor
// meets each container ahead of its content.
void ZeEnsemble::forEachPart(const std::function<void(ZeSuperObjet&)>& visit)
{
    visit(*this);
    for (const auto& member : SousObjets)
        member->forEachPart(visit);
}

void ZeEnsemble::Event_ChangeFeuille(int32_t sheet)
{
    Couche_L = sheet;
    for (auto it = SousObjets.rbegin(); it != SousObjets.rend(); ++it)
        (*it)->Changer_Feuille(sheet);
}

void ZeEnsemble::Event_Dissocie()
{
    if (MonDoc == nullptr)
        return;
    std::vector<std::unique_ptr<ZeSuperObjet>> members = std::move(SousObjets);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The two pointers
    // go as well, since the members now belong to the document.
    SousObjets.clear();
    LastCliquedObj = nullptr;
    MinObj = nullptr;
    for (auto& member : members)
        member->Desselectionner();
    MonDoc->Objets_Ajouter(std::move(members));
}

void ZeEnsemble::Event_Electric_extraireObjet_E()
{
    const QString vref = QStringLiteral("#VRef");
    for (size_t i = 0; i < SousObjets.size(); ++i) {
        PrefetchAhead::entry(SousObjets, i + PrefetchAhead::Distance / 4);
        const auto& member = SousObjets[i];
        // A junction node receives the group's value before it is extracted, so that the
        // extraction works with it. Should several fields bear the name, the last one stands.
        if (member->isJunctionNode()) {
            for (qsizetype j = 0; j < Descri_Infos.size(); ++j) {
                if (TextTools::equalsIgnoreCase(Descri_Infos[j], vref))
                    member->Set_Info(vref, Infos[j]);
            }
        }
        member->Electric_ExtraireObjet();
    }
}

void ZeEnsemble::Event_Set_Info_Event(const QString& name, const QString& value)
{
    for (const auto& member : SousObjets) {
        // An empty name hands down all the group's fields at once; otherwise just the given pair
        // is passed. The group's own Infos are not changed here.
        if (name.isEmpty()) {
            member->setAllFields(Descri_Infos, Infos);
        } else {
            member->Set_Info(name, value);
        }
    }
}

QString ZeEnsemble::Event_NumeroteTexte(int32_t n, const QString& pattern)
{
    // Two calls make a numbering: an empty pattern asks for the first text still to be numbered,
    // then that text, passed back as the pattern, gets its number. The second form returns the
    // next number to try, as text.
    if (pattern.isEmpty())
        return findPattern();
    return QString::number(numberMembers(n, pattern));
}

bool ZeEnsemble::holdsNumberMarker() const
{
    return std::ranges::any_of(Infos, [](const QString& value) { return value.contains(MarqueNumero); })
        || std::ranges::any_of(SousObjets, [](const auto& member) { return member->holdsNumberMarker(); });
}

bool ZeEnsemble::refreshWouldChange(const FieldScope* scope) const
{
    if (std::ranges::any_of(Descri_Infos, [](const QString& name) { return name.isEmpty(); }))
        return true;
    // The group's fields are joined to the enclosing scope, so members of a nested group are
    // judged with the fields of the outer groups as well.
    const FieldScope own { Descri_Infos, Infos, scope };
    return std::ranges::any_of(SousObjets, [&own](const auto& member) { return member->refreshWouldChange(&own); });
}

// Own values come first, then nested groups in depth. An empty result means that nothing found
// here is left to number.
QString ZeEnsemble::findPattern()
{
    for (const QString& value : Infos) {
        if (value.contains(MarqueNumero))
            return value;
    }
    for (const auto& member : SousObjets) {
        if (dynamic_cast<ZeEnsemble*>(member.get()) == nullptr)
            continue;
        const QString pattern = member->NumeroterTexte(0, QString());
        if (!pattern.isEmpty())
            return pattern;
    }
    return QString();
}

int32_t ZeEnsemble::numberMembers(int32_t n, const QString& pattern)
{
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    int32_t k = n;
    const auto candidate = [&pattern](int32_t number) {
        return TextTools::replaceFirstIgnoreCase(pattern, MarqueNumero, QString::number(number));
    };
    QString taken = candidate(k);
    // Skips numbers already used in the schematic: for "R#?" from 1, with R1 present, taken ends
    // as "R2". The bound on k keeps the increment from overflowing.
    while (k < largest && MonDoc != nullptr && MonDoc->Chercher_Texte(taken, true, false, false) != 0)
        taken = candidate(++k);
    // Matching fields of one group all receive the same text, though k advances for each: one
    // match on "R2" leaves k at 3, two leave it at 4.
    for (qsizetype j = 0; j < Infos.size(); ++j) {
        if (TextTools::equalsIgnoreCase(Infos[j], pattern)) {
            Infos[j] = taken;
            if (k < largest)
                ++k;
        }
    }
    for (const auto& member : SousObjets) {
        // Each nested group continues from the number the previous one returned, so the numbers
        // keep rising through the whole tree.
        if (dynamic_cast<ZeEnsemble*>(member.get()) != nullptr)
            k = SafeMath::truncateToInt32(TextTools::leadingNumber(member->NumeroterTexte(k, pattern)));
    }
    return k;
}

int32_t ZeEnsemble::Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement)
{
    const QString ascii = QStringLiteral("ascii");
    // For this one text the result is a value, not a count: a first field named "ascii" holding
    // "65" gives 65, and no member is searched.
    if (!Infos.isEmpty() && TextTools::equalsIgnoreCase(text, ascii)
        && TextTools::equalsIgnoreCase(Descri_Infos[0], ascii))
        return SafeMath::truncateToInt32(TextTools::leadingNumber(Infos[0]));
    int64_t count = 0;
    for (const auto& member : SousObjets)
        count += member->Chercher_Texte(text, inSchematic, inBoard, replacement);
    for (QString& value : Infos) {
        if (TextTools::equalsIgnoreCase(value, text)) {
            ++count;
            if (!replacement.isEmpty())
                value = replacement;
        }
    }
    // Field names are replaced like values but do not add to the count.
    for (QString& name : Descri_Infos) {
        if (!replacement.isEmpty() && TextTools::equalsIgnoreCase(name, text))
            name = replacement;
    }
    return SafeMath::saturate(count);
}

// Builds one line with a tab after every column, the last included, so unmatched columns stay
// empty and the others stay aligned. For the titles Ref and Value, a group with just Value at 10k
// gives a tab, 10k and a tab. Fields sharing a name are joined in one column, and a group matching
// no title gives an empty string.
QString ZeEnsemble::Event_Export_Nomenclature()
{
    QString line;
    bool matched = false;
    for (const QString& title : Variables::ListeColonne) {
        const QString upperTitle = title.toUpper();
        for (qsizetype j = 0; j < Descri_Infos.size(); ++j) {
            if (Descri_Infos[j].toUpper() == upperTitle) {
                line += Infos[j];
                matched = true;
            }
        }
        line += QChar(9);
    }
    return matched ? line : QString();
}

void ZeEnsemble::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("LR_Ensemble"));
    stream.writeInt32(Couche_L);
    // Counts are stored as the last index: three fields are written as 2, none as -1. The order
    // here, value before name, must match Event_NouveauParFichier.
    stream.writeInt32(static_cast<int32_t>(Infos.size()) - 1);
    for (qsizetype i = 0; i < Infos.size(); ++i) {
        // What is kept is what the file holds.
        Infos[i] = ByteWriter::storedText(Infos[i]);
        Descri_Infos[i] = ByteWriter::storedText(Descri_Infos[i]);
        stream.writeString(Infos[i]);
        stream.writeString(Descri_Infos[i]);
        EventLoop::yield();
    }
    stream.writeInt32(static_cast<int32_t>(SousObjets.size()) - 1);
    constexpr size_t advance = PrefetchAhead::Distance / 4;
    for (size_t i = 0; i < SousObjets.size(); ++i) {
        PrefetchAhead::entryAndContent(SousObjets, i + advance, i + advance / 2);
        SousObjets[i]->Enregistrer(stream);
        EventLoop::yield();
    }
}

void ZeEnsemble::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Couche_L = stream.readInt32();
    Couche_R = 0;
    // Widened before adding 1, so that the largest stored value cannot overflow; a stored -1 gives
    // no fields.
    const int64_t fields = int64_t { stream.readInt32() } + 1;
    if (!stream.canRead(fields, 2))
        return;
    for (int64_t i = 0; i < fields; ++i) {
        Infos << stream.readString();
        Descri_Infos << stream.readString();
        EventLoop::yield();
    }
    readMembers(stream);
    // Once the members exist, the empty name asks for all fields to be passed down to them. A
    // failed read skips this.
    if (!stream.failed())
        Set_Info(QString(), QString());
}

namespace {

// A depth rather than a flag, because a nested group is read while its parent still is; one per
// thread, so a read on one thread does not show on another.
thread_local int groupsReading = 0;

} // namespace

bool ZeEnsemble::readingMembers()
{
    return groupsReading > 0;
}

void ZeEnsemble::readMembers(ByteReader& stream)
{
    // The destructor lowers the depth on each way out, early returns included.
    struct Reading {
        Reading() { ++groupsReading; }
        ~Reading() { --groupsReading; }
    } reading;
    const int64_t members = int64_t { stream.readInt32() } + 1;
    if (!stream.canRead(members, PlusPetitEnregistrement))
        return;
    // Members are read through the document's record reader, which knows every kind.
    if (MonDoc == nullptr && members > 0) {
        stream.fail();
        return;
    }
    // The loop stops once the stream has failed; the members read until then stay in the list.
    // Data ending before the announced count is turned into a failure.
    for (int64_t i = 0; i < members && !stream.failed(); ++i) {
        if (stream.atEnd()) {
            stream.fail();
            return;
        }
        if (auto member = MonDoc->Fichier_LireObjet(stream))
            SousObjets.push_back(std::move(member));
        EventLoop::yield();
    }
}

// Members are paired by index, so the copy must be a group whose members stand in the same order
// as here. The shorter list sets the end.
void ZeEnsemble::copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept) const
{
    ZeSuperObjet::copyNetsTo(copy, kept);
    auto& group = static_cast<ZeEnsemble&>(copy);
    for (size_t i = 0; i < SousObjets.size() && i < group.SousObjets.size(); ++i)
        SousObjets[i]->copyNetsTo(*group.SousObjets[i], kept);
}
