/*
 * Builds small documents out of loose texts and component groups, runs a search, replace or
 * numbering command on them, and checks the counts, the stored and shown texts, the highlights and
 * the undo snapshot. A component stores its values in `Infos`, its field names at the same index
 * in `Descri_Infos`, and has member texts that show a field by its name. Numbering is tested
 * twice: on short tables of expected results, and against a plain reference that asks every group
 * for every pattern. The later tests use the same builders to see which objects the snapshot
 * keeps, and what an Undo, an edit or a save between two numberings changes.
 */
#include "EditingSupport.h"

#include "board/ZeRoutageNewTexte.h"
#include "platform/ByteWriter.h"
#include "schematic/ZeLogiqueNoeud.h"

namespace {

using Fields = std::vector<QString>;

class TextSearch : public EditingTest {
protected:
    // A component: its fields, all named "Ref", and a text member that shows
    // the first of them.
    ZeEnsemble& component(const Fields& values)
    {
        // The group stays owned here until `add` takes it, so its fields and its member are in
        // place and its box is computed before the document sees it.
        auto group = std::make_unique<ZeEnsemble>(&doc);
        for (const QString& value : values) {
            group->Descri_Infos << QStringLiteral("Ref");
            group->Infos << value;
        }
        group->SousObjets.push_back(std::make_unique<ZeLogiqueTexte>(QStringLiteral("Ref"), 10, 0, 0, &doc));
        group->CalcMinMax();
        return add(std::move(group));
    }
    // The cast is unchecked: it holds only for groups made by `component`, whose first member is
    // the schematic text.
    static const ZeLogiqueTexte& shown(const ZeEnsemble& group)
    {
        return static_cast<const ZeLogiqueTexte&>(*group.SousObjets[0]);
    }
};

TEST_F(TextSearch, CountsTheObjectsFoundAndHighlightsExactlyThem)
{
    // Both fields match "r1" whatever the case, yet the component counts once. With "see R10",
    // which contains the text, the total is 2.
    ZeEnsemble& r1 = component({ "R1", "r1" });
    ZeLogiqueTexte& r10 = text("see R10");
    ZeLogiqueTexte& other = text("C3");
    // Highlighted beforehand, so the test also shows that a new search clears marks on objects it
    // does not find.
    other.Hightlight(true);
    EXPECT_EQ(doc.Chercher_Texte("r1", true, true, true), 2) << "objects, not matches";
    EXPECT_TRUE(r1.HightLighted);
    EXPECT_TRUE(r1.SousObjets[0]->HightLighted) << "the whole component";
    EXPECT_TRUE(r10.HightLighted);
    EXPECT_FALSE(other.HightLighted);
    EXPECT_EQ(window.log, (QStringList { "Dessiner 0 1 1 1", "Dessiner 0 1 1 0" }))
        << "the highlights are drawn with the objects: the page and grid stay";
}

TEST_F(TextSearch, FindingNothingClearsTheHighlightsWithoutRedrawing)
{
    ZeLogiqueTexte& before = text("R1");
    before.Hightlight(true);
    EXPECT_EQ(doc.Chercher_Texte("Q7", true, true, true), 0);
    EXPECT_FALSE(before.HightLighted);
    EXPECT_TRUE(window.log.isEmpty());
}

TEST_F(TextSearch, WithoutHighlightNothingIsMarkedNorDrawn)
{
    ZeLogiqueTexte& r1 = text("R1");
    // The two flags after the text choose schematic and board objects, the last one asks for
    // highlighting. The count comes back even when nothing is marked.
    EXPECT_EQ(doc.Chercher_Texte("R1", true, false, false), 1);
    EXPECT_FALSE(r1.HightLighted);
    EXPECT_TRUE(window.log.isEmpty());
}

TEST_F(TextSearch, TheViewBoxesChooseTheObjectsButAComponentIsSearchedWhole)
{
    text("R1");
    ZeEnsemble& group = component({ "X" });
    // This board text is the only part of the component that holds "R1": its field is "X". The
    // component can thus be counted by a schematic-only search only if its members of both kinds
    // are searched.
    group.SousObjets.push_back(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("R1"), 0, 0, &doc));
    group.CalcMinMax();
    // The two are the loose schematic text and the component. With the board flag alone only the
    // component is left, and with neither flag nothing is searched.
    EXPECT_EQ(doc.Chercher_Texte("r1", true, false, false), 2) << "the board text of a component";
    EXPECT_EQ(doc.Chercher_Texte("r1", false, true, false), 1) << "the schematic text is left out";
    EXPECT_EQ(doc.Chercher_Texte("r1", false, false, false), 0);
}

// A replace needs the whole text to match, ignoring case: "r1" changes "R1" but not "R10", whereas
// a search for "r1" would find both.
TEST_F(TextSearch, ReplaceChangesWholeTextsAndFieldsOnly)
{
    ZeLogiqueTexte& exact = text("R1");
    ZeLogiqueTexte& longer = text("R10");
    ZeEnsemble& group = component({ "r1" });
    // The field's name now matches as well as its value, so one replace has to change both lists.
    group.Descri_Infos[0] = QStringLiteral("R1");
    doc.Chercher_Remplacer_Texte("r1", "R2", true, true, false);
    EXPECT_EQ(exact.Texte, "R2");
    EXPECT_EQ(longer.Texte, "R10");
    EXPECT_EQ(group.Infos, QStringList { "R2" });
    EXPECT_EQ(group.Descri_Infos, QStringList { "R2" }) << "field names are replaced too";
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie()) << "the window command marks it";
}

TEST_F(TextSearch, ReplaceFollowsItsFlags)
{
    ZeLogiqueTexte& chosen = text("R1");
    ZeLogiqueTexte& left = text("R1");
    // The order of the calls matters: the first two must leave "R1" as it is, or the last would
    // find nothing to replace.
    doc.Chercher_Remplacer_Texte("R1", "", true, true, false);
    EXPECT_EQ(chosen.Texte, "R1") << "an empty replacement changes nothing";
    doc.Chercher_Remplacer_Texte("R1", "R2", false, true, false);
    EXPECT_EQ(chosen.Texte, "R1") << "schematic texts not asked";
    select({ &chosen });
    doc.Chercher_Remplacer_Texte("R1", "R2", true, false, true);
    EXPECT_EQ(chosen.Texte, "R2");
    EXPECT_EQ(left.Texte, "R1") << "only the selection";
}

// One document and its expected result. `before` and `after` run in parallel, one entry for each
// component, and each entry lists that component's fields in order.
struct NumberingCase {
    const char* name;
    std::vector<QString> freeTexts;
    std::vector<Fields> before;
    std::vector<Fields> after;
};

class Numbering : public TextSearch, public ::testing::WithParamInterface<NumberingCase> { };

TEST_P(Numbering, MarkersTakeTheLowestNumbersNotInUse)
{
    for (const QString& free : GetParam().freeTexts)
        text(free);
    std::vector<ZeEnsemble*> groups;
    for (const Fields& fields : GetParam().before)
        groups.push_back(&component(fields));
    // Selects the first component, so that the empty selection checked at the end is the work of
    // the numbering.
    doc.Selectionner_InvEtat(groups[0]);
    doc.NumeroterLesTextes();
    for (size_t i = 0; i < groups.size(); ++i) {
        const QStringList expected(GetParam().after[i].begin(), GetParam().after[i].end());
        EXPECT_EQ(groups[i]->Infos, expected) << "component " << i;
        // `component` names every field "Ref" and its text shows the first of them, so the shown
        // text is compared with `expected[0]` alone.
        EXPECT_EQ(shown(*groups[i]).TexteAEcrire, expected[0]) << "the fields are shown again";
    }
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
}

// A number is in use when prefix and number occur anywhere in a text: "R10" contains "R1", so
// "R#?" becomes "R2". Fields of one component that differ only in case take the same number and
// the spelling of the first, and the next component then gets 3, not 2. With "P#?.#?" the first
// pass gives "P1.#?" and "P2.#?"; these are now different patterns, so each starts again at 1 and
// ends as "P1.1" and "P2.1".
INSTANTIATE_TEST_SUITE_P(TextSearch, Numbering,
    ::testing::Values(NumberingCase { "InDrawingOrder", {}, { { "R#?" }, { "R#?" } }, { { "R1" }, { "R2" } } },
        NumberingCase { "AUsedNumberIsSkipped", {}, { { "R1" }, { "R#?" } }, { { "R1" }, { "R2" } } },
        NumberingCase { "InUseMeansContainedInASchematicText", { "R10" }, { { "R#?" } }, { { "R2" } } },
        NumberingCase {
            "PrefixesAreIndependent", {}, { { "R#?" }, { "C#?" }, { "R#?" } }, { { "R1" }, { "C1" }, { "R2" } } },
        NumberingCase { "TheSuffixStays", {}, { { "U#?A" }, { "U#?A" } }, { { "U1A" }, { "U2A" } } },
        NumberingCase { "TwoFieldsShareANumber", {}, { { "R#?", "r#?" }, { "R#?" } }, { { "R1", "R1" }, { "R3" } } },
        NumberingCase { "TwoMarkersInTwoPasses", {}, { { "P#?.#?" }, { "P#?.#?" } }, { { "P1.1" }, { "P2.1" } } },
        NumberingCase { "NoMarker", {}, { { "R7" } }, { { "R7" } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Documents built twice, numbered by the command and by the whole-document
// passes it stands for: every group asked for every pattern, every object
// refreshed. Both must end alike.
using Field = std::pair<QString, QString>;

// Only fills the two parallel lists. Members are added by the caller, and nothing shows the fields
// until `Set_Info` is called.
std::unique_ptr<ZeEnsemble> groupOf(Class_Document& d, const std::vector<Field>& fields)
{
    auto group = std::make_unique<ZeEnsemble>(&d);
    for (const auto& [name, value] : fields) {
        group->Descri_Infos << name;
        group->Infos << value;
    }
    return group;
}

// `shown` is written straight into the displayed text, so a case can plant one that no field
// accounts for. By default it is left empty.
std::unique_ptr<ZeLogiqueTexte> schematicText(Class_Document& d, const QString& texte, const QString& shown = {})
{
    auto text = std::make_unique<ZeLogiqueTexte>(texte, 10, 0, 0, &d);
    text->TexteAEcrire = shown;
    return text;
}

std::unique_ptr<ZeRoutageNewTexte> boardText(Class_Document& d, const QString& texte, const QString& shown = {})
{
    auto text = std::make_unique<ZeRoutageNewTexte>(texte, 0, 0, &d);
    text->TexteAEcrire = shown;
    return text;
}

std::unique_ptr<ZeLogiqueNoeud> node(Class_Document& d, const QString& net)
{
    auto junction = std::make_unique<ZeLogiqueNoeud>(0, 0, &d);
    junction->Nom_Potentiel = net;
    return junction;
}

// The box is computed before the document takes ownership. The returned reference is to the object
// now in the document, cast back to the type that was passed in.
template <class Kind> Kind& put(Class_Document& d, std::unique_ptr<Kind> object)
{
    object->CalcMinMax();
    return static_cast<Kind&>(*d.Objet_Ajouter(std::move(object), false));
}

// A group as a read or a properties dialog leaves it: its members show its fields.
ZeEnsemble& putShown(Class_Document& d, std::unique_ptr<ZeEnsemble> group)
{
    group->Set_Info(QString(), QString());
    return put(d, std::move(group));
}

// Places 1, 3 and 5 hold markers and are the ones expected in the snapshot. The loose "R2" and
// "C1x" take R2 and C1 out of use. Most groups go in through `put`, so their members do not show
// their fields yet, and one member spells its field "ref" in another case.
void severalPatternsAndNestedGroups(Class_Document& d)
{
    put(d, schematicText(d, "R2"));
    auto first = groupOf(d, { { "Ref", "R#?" } });
    first->SousObjets.push_back(schematicText(d, "Ref"));
    auto nested = groupOf(d, { { "Ref", "R#?" }, { "Val", "C#?" } });
    nested->SousObjets.push_back(schematicText(d, "Val"));
    nested->SousObjets.push_back(boardText(d, "Ref"));
    first->SousObjets.push_back(std::move(nested));
    put(d, std::move(first));
    put(d, schematicText(d, "C1x"));
    auto second = groupOf(d, { { "Ref", "C#?" } });
    second->SousObjets.push_back(boardText(d, "ref"));
    put(d, std::move(second));
    putShown(d, groupOf(d, { { "Ref", "R4" } }));
    // Two markers side by side need two passes over the same field, with another prefix than the
    // "Ref" field of the same group.
    auto third = groupOf(d, { { "Ref", "R#?" }, { "Part", "U#?#?" } });
    third->SousObjets.push_back(schematicText(d, "Part"));
    put(d, std::move(third));
}

// No field holds a marker, so any change comes from the refresh alone. Places 0, 2, 3 and 5 are
// expected to change; the groups at 1 and 4 were refreshed when added, and "Plain" at 6 has
// nothing to show.
void staleTexts(Class_Document& d)
{
    put(d, schematicText(d, "Ref", "U9"));
    auto shown = groupOf(d, { { "Ref", "U1" } });
    shown->SousObjets.push_back(schematicText(d, "Ref"));
    putShown(d, std::move(shown));
    auto replaced = groupOf(d, { { "Ref", "U2" } });
    replaced->SousObjets.push_back(boardText(d, "Ref", "U7"));
    put(d, std::move(replaced));
    put(d, node(d, "N1"));
    auto powered = groupOf(d, { { "#VRef", "GND" } });
    powered->SousObjets.push_back(node(d, QString()));
    putShown(d, std::move(powered));
    auto outer = groupOf(d, { { "Ref", "U5" } });
    auto inner = groupOf(d, { { "Ref", "X" } });
    inner->SousObjets.push_back(schematicText(d, "Ref"));
    // Only the inner group is refreshed, so its text shows "X" while the outer field "U5" has not
    // been handed down yet.
    inner->Set_Info(QString(), QString());
    outer->SousObjets.push_back(std::move(inner));
    put(d, std::move(outer));
    put(d, boardText(d, "Plain"));
}

void alreadyNumbered(Class_Document& d)
{
    // Each turn adds a group and then a note, so the groups stand at places 0, 2 and 4. Later
    // tests rely on "R2" being at place 2.
    for (const char* ref : { "R1", "R2", "C1" }) {
        auto group = groupOf(d, { { "Ref", ref }, { "Val", "10k" } });
        group->SousObjets.push_back(schematicText(d, "Ref"));
        group->SousObjets.push_back(boardText(d, "Val"));
        putShown(d, std::move(group));
        put(d, schematicText(d, "note"));
    }
}

// A field without a name refreshes the members again as it is handed on.
void fieldWithoutName(Class_Document& d)
{
    put(d, schematicText(d, "note"));
    auto group = groupOf(d, { { "Ref", "U1" }, { "", "x" } });
    group->SousObjets.push_back(schematicText(d, "Ref"));
    putShown(d, std::move(group));
}

// The slow reference for the numbering command. Called with 0 and an empty pattern, an object
// gives the next pattern it still has to number, or an empty one when it has none.
void numberedAsWhole(Class_Document& d)
{
    for (const auto& object : d.Objets) {
        for (QString pattern = object->NumeroterTexte(0, QString()); !pattern.isEmpty();
             pattern = object->NumeroterTexte(0, QString())) {
            // Counting restarts at 1 for each pattern. The number then passes through every group
            // in document order, each returning the one the next should try.
            int32_t k = 1;
            for (const auto& other : d.Objets)
                if (dynamic_cast<ZeEnsemble*>(other.get()) != nullptr)
                    k = other->NumeroterTexte(k, pattern).toInt();
        }
    }
    // Two empty strings set no field: the call makes each object show its texts again, and it has
    // to follow the numbering to show the final values.
    for (const auto& object : d.Objets)
        object->Set_Info(QString(), QString());
}

// Writes stored and shown text side by side, so that a stale display makes two documents differ
// even when their fields agree. Groups are described recursively, and ">" or "=>" tells a
// schematic text from a board one.
QString described(const ZeSuperObjet& object)
{
    if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object)) {
        QStringList parts;
        for (qsizetype j = 0; j < group->Infos.size(); ++j)
            parts << group->Descri_Infos[j] + '=' + group->Infos[j];
        for (const auto& member : group->SousObjets)
            parts << described(*member);
        return '{' + parts.join(' ') + '}';
    }
    if (const auto* text = dynamic_cast<const ZeLogiqueTexte*>(&object))
        return text->Texte + '>' + text->TexteAEcrire;
    if (const auto* text = dynamic_cast<const ZeRoutageNewTexte*>(&object))
        return text->Texte + "=>" + text->TexteAEcrire;
    if (const auto* junction = dynamic_cast<const ZeLogiqueNoeud*>(&object))
        return "node " + junction->Nom_Potentiel;
    return QStringLiteral("?");
}

QStringList described(const Class_Document& d)
{
    QStringList objects;
    for (const auto& object : d.Objets)
        objects << described(*object);
    return objects;
}

// `kept` lists, in ascending order, the places in `Objets` that the undo snapshot should hold
// after the numbering.
struct WholeCase {
    const char* name;
    std::function<void(Class_Document&)> build;
    std::vector<size_t> kept;
};

class NumberingAsWhole : public TextSearch, public ::testing::WithParamInterface<WholeCase> { };

TEST_P(NumberingAsWhole, EndsAsEveryObjectAskedAndKeepsOnlyWhatChanges)
{
    // The same builder runs on two separate documents because the commands edit the objects in
    // place.
    Class_Document reference;
    GetParam().build(reference);
    numberedAsWhole(reference);
    GetParam().build(doc);
    const QStringList before = described(doc);

    doc.NumeroterLesTextes();
    EXPECT_EQ(described(doc), described(reference));
    // Read before the Undo, while the snapshot still describes this numbering. The places are
    // sorted because their order in the snapshot is not under test.
    std::vector<size_t> kept;
    for (const DocumentSauve::KeptInPlace& entry : doc.DocSauve->keptInPlace(doc.Objets))
        kept.push_back(entry.place);
    std::ranges::sort(kept);
    EXPECT_EQ(kept, GetParam().kept);

    doc.Annuler();
    EXPECT_EQ(described(doc), before) << "Undo gives the texts back";
    // The Undo brings the markers and stale texts back, so the second run must do the full work
    // again and not take the objects as already up to date.
    doc.NumeroterLesTextes();
    EXPECT_EQ(described(doc), described(reference)) << "numbered again after the Undo";
}

INSTANTIATE_TEST_SUITE_P(TextSearch, NumberingAsWhole,
    ::testing::Values(WholeCase { "SeveralPatternsAndNestedGroups", severalPatternsAndNestedGroups, { 1, 3, 5 } },
        WholeCase { "StaleTextsAreShownAgain", staleTexts, { 0, 2, 3, 5 } },
        WholeCase { "AlreadyNumberedKeepsNothing", alreadyNumbered, {} },
        WholeCase { "FieldWithoutName", fieldWithoutName, { 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

// After a numbering only the objects changed since are read again.
TEST_F(TextSearch, NumberingAgainKeepsOnlyWhatChangedSince)
{
    alreadyNumbered(doc);
    doc.NumeroterLesTextes();
    const auto& edited = static_cast<const ZeEnsemble&>(*doc.Objets[2]);
    // Puts a marker back into one field. "R1" is still in use and "R2" has just been freed, so the
    // numbering gives "R2" again, and only place 2 has changed.
    doc.Chercher_Remplacer_Texte("R2", "R#?", true, true, false);
    doc.NumeroterLesTextes();
    EXPECT_EQ(edited.Infos[0], "R2");
    const std::vector<DocumentSauve::KeptInPlace> kept = doc.DocSauve->keptInPlace(doc.Objets);
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].place, 2U);
}

// A save cuts a field too long for the file without showing it again: the
// next numbering shows it as the file holds it.
TEST_F(TextSearch, NumberingAfterASaveShowsTheFieldsAsSaved)
{
    alreadyNumbered(doc);
    auto& group = static_cast<ZeEnsemble&>(*doc.Objets[2]);
    // Field 1 is "Val", shown by the board text at member 1. It is made ten characters longer than
    // the file can hold.
    group.Infos[1] = QString(ByteWriter::MaxStringBytes + 10, QLatin1Char('v'));
    group.Set_Info(QString(), QString());
    doc.NumeroterLesTextes();
    // Called for its effect on the document: building the bytes shortens the field itself, while
    // the member still shows the long text.
    doc.fileBytes();
    ASSERT_EQ(group.Infos[1].size(), ByteWriter::MaxStringBytes);
    doc.NumeroterLesTextes();
    EXPECT_EQ(static_cast<const ZeRoutageNewTexte&>(*group.SousObjets[1]).TexteAEcrire, group.Infos[1]);
}

} // namespace
