/*
 * Exercises the named fields of a ZeEnsemble, held as two parallel lists with names in
 * Descri_Infos and values in Infos. The tests follow those fields outward: into the texts of
 * members and nested groups, through reference numbering across the document, through search and
 * replace, into a line of the parts list and to the properties dialog. Numbering changes the
 * fields first, and a Set_Info call then shows them in the texts. The column list and the
 * installed dialog are global state, which the fixture puts back after each test.
 */
#include "GroupKinds.h"
#include "SettingsGuard.h"

#include "CoreTestState.h"
#include "ports/PropertiesDialog.h"

#include <gtest/gtest.h>

namespace {

class EnsembleInfos : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so changed columns or an installed dialog
    // cannot leak into the next test.
    ~EnsembleInfos() override
    {
        Variables::ListeColonne = savedColumns;
        PropertiesDialog::reset();
    }

    ZeEnsemble& component(const QStringList& names, const QStringList& values)
    {
        // The document owns the group. The object itself stays put when Objets grows, so the
        // returned reference outlasts later additions.
        doc.Objets.push_back(std::make_unique<ZeEnsemble>(&doc));
        auto& group = static_cast<ZeEnsemble&>(*doc.Objets.back());
        group.Descri_Infos = names;
        group.Infos = values;
        return group;
    }
    TexteTest& freeText(const QString& text, bool schema = true)
    {
        doc.Objets.push_back(std::make_unique<TexteTest>(text, 0, 0, &doc, schema));
        return static_cast<TexteTest&>(*doc.Objets.back());
    }

    // The document's renumbering command, as it drives the groups.
    void renumber()
    {
        for (const auto& object : doc.Objets) {
            // Asked with 0 and an empty model, an object answers a template it still has to
            // number, or an empty text when none is left. The loop ends because the pass inside
            // replaces that template, so the question is asked anew after each pass.
            for (QString viewModel = object->NumeroterTexte(0, QString()); !viewModel.isEmpty();
                 viewModel = object->NumeroterTexte(0, QString())) {
                // Each template counts from 1 again. A group answers the number the next one
                // should try, so k is handed along the document: one field numbered at 3 answers
                // 4.
                int32_t k = 1;
                for (const auto& other : doc.Objets) {
                    // Other kinds are left out because whatever they answered would overwrite k.
                    if (dynamic_cast<ZeEnsemble*>(other.get()) != nullptr)
                        k = static_cast<int32_t>(TextTools::leadingNumber(other->NumeroterTexte(k, viewModel)));
                }
            }
        }
        // Numbering alters the stored fields; the texts show the new references only after this
        // refresh.
        for (const auto& object : doc.Objets)
            object->Set_Info(QString(), QString());
    }

    CoreTestState state;
    SettingsGuard settings;
    Class_Document doc;
    // Copied while the fixture is built, before a test body can change the columns.
    QStringList savedColumns = Variables::ListeColonne;
};

// --- Propagation ---

TEST_F(EnsembleInfos, RefreshShowsFieldValuesInMemberTextsLaterAndOuterFieldsWinning)
{
    // Names are matched without regard to case, so the last two fields both feed the text "value",
    // and the later one wins with 22k.
    ZeEnsemble& group = component({ "Ref", "Value", "VALUE" }, { "R1", "10k", "22k" });
    auto& ref = addMember<TexteTest>(group, "Ref", 0, 0, &doc, true);
    auto& value = addMember<TexteTest>(group, "value", 0, 0, &doc, false);
    auto& other = addMember<TexteTest>(group, "Other", 0, 0, &doc, true);
    auto& nested = addMember<ZeEnsemble>(group, &doc);
    nested.Descri_Infos = QStringList { "Ref", "Pin" };
    nested.Infos = QStringList { "Inner", "7" };
    auto& nestedRef = addMember<TexteTest>(nested, "Ref", 0, 0, &doc, true);
    auto& nestedPin = addMember<TexteTest>(nested, "Pin", 0, 0, &doc, true);
    // A leftover from an earlier refresh. No field is called Other, so the refresh must bring back
    // the text's own content and not keep this.
    other.TexteAEcrire = QStringLiteral("stale");

    // The outer Ref reaches into the nested group and beats its own Inner. Pin exists only in the
    // nested group, so that text shows 7.
    group.Set_Info(QString(), QString());
    EXPECT_EQ(ref.shown(), "R1");
    EXPECT_EQ(value.shown(), "22k");
    EXPECT_EQ(other.shown(), "Other");
    EXPECT_EQ(nestedRef.shown(), "R1");
    EXPECT_EQ(nestedPin.shown(), "7");

    // A name and value passed in override the field of that name for this refresh only, down into
    // nested groups.
    group.Set_Info(QStringLiteral("REF"), QStringLiteral("X9"));
    EXPECT_EQ(ref.shown(), "X9");
    EXPECT_EQ(nestedRef.shown(), "X9");
    EXPECT_EQ(group.Infos, (QStringList { "R1", "10k", "22k" })) << "the group's own fields never change";

    // Without outer fields a text falls back to its own content, and the nested group's field
    // becomes visible again.
    group.Descri_Infos.clear();
    group.Infos.clear();
    group.Set_Info(QString(), QString());
    EXPECT_EQ(ref.shown(), "Ref");
    EXPECT_EQ(nestedRef.shown(), "Inner");
}

// --- Reference numbering ---

TEST_F(EnsembleInfos, NumbersFromOneSkippingReferencesAnySchematicTextHolds)
{
    freeText(QStringLiteral("R1"));
    freeText(QStringLiteral("R3"), false); // board texts do not block
    // R1 is taken, so the first group gets R2 and the counter moves on to 3 and 4. The lower-case
    // template matches as well and comes out as R3, in the case of the model that is being
    // numbered.
    ZeEnsemble& a = component({ "Ref" }, { "R#?" });
    ZeEnsemble& b = component({ "Ref" }, { "r#?" });
    ZeEnsemble& c = component({ "Ref" }, { "R#?" });
    auto& shown = addMember<TexteTest>(c, "Ref", 0, 0, &doc, true);
    renumber();
    EXPECT_EQ(a.Infos[0], "R2");
    EXPECT_EQ(b.Infos[0], "R3");
    EXPECT_EQ(c.Infos[0], "R4");
    EXPECT_EQ(shown.shown(), "R4") << "every object is refreshed at the end";
}

TEST_F(EnsembleInfos, TextContainingTheCandidateBlocksIt)
{
    // The test is for containment: R1 occurs inside R12 and is refused, while R2 does not occur in
    // the text.
    freeText(QStringLiteral("see R12"));
    ZeEnsemble& a = component({ "Ref" }, { "R#?" });
    renumber();
    EXPECT_EQ(a.Infos[0], "R2");
}

TEST_F(EnsembleInfos, TwoFieldsWithTheTemplateShareTheReferenceAndTheNextGroupStartsTwoHigher)
{
    ZeEnsemble& a = component({ "Ref", "Ref2" }, { "C#?", "C#?" });
    ZeEnsemble& b = component({ "Ref" }, { "C#?" });
    // Both fields take the same number, but each adds one to the answer: 1 + 2 = 3. The next group
    // therefore becomes C3 and C2 is left out.
    EXPECT_EQ(a.NumeroterTexte(1, QStringLiteral("C#?")), "3");
    EXPECT_EQ(a.Infos, (QStringList { "C1", "C1" }));
    EXPECT_EQ(b.NumeroterTexte(3, QStringLiteral("C#?")), "4");
    EXPECT_EQ(b.Infos[0], "C3");
}

TEST_F(EnsembleInfos, NestedTemplatesAreFoundAndNumberedAndTwoMarkersTakeTwoPasses)
{
    ZeEnsemble& outer = component({ "Value" }, { "10k" });
    auto& nested = addMember<ZeEnsemble>(outer, &doc);
    nested.Descri_Infos = QStringList { "Ref" };
    nested.Infos = QStringList { "Q#?" };
    // U11 is two ones side by side and not the number eleven, because counting restarts at 1 for
    // each template asked about.
    ZeEnsemble& twice = component({ "Ref" }, { "U#?#?" });
    EXPECT_EQ(outer.NumeroterTexte(0, QString()), "Q#?");
    renumber();
    EXPECT_EQ(nested.Infos[0], "Q1");
    EXPECT_EQ(twice.Infos[0], "U11");
    EXPECT_EQ(outer.NumeroterTexte(0, QString()), "");
}

// --- Search and replace ---

TEST_F(EnsembleInfos, DocumentSearchCountsTheObjectsOfTheAskedViewsAndHighlightsExactlyThem)
{
    TexteTest& schematic = freeText(QStringLiteral("R10"));
    TexteTest& board = freeText(QStringLiteral("R1"), false);
    TexteTest& other = freeText(QStringLiteral("C1"));
    // Highlighted beforehand to show that a highlighting search also clears objects that do not
    // match.
    other.Hightlight(true);
    ZeEnsemble& group = component({ "Ref" }, { "R1" });
    addMember<TexteTest>(group, "Ref", 0, 0, &doc, true);
    group.CalcMinMax();

    // Counts R10, which contains the text, and the group, whose field equals it. The board text
    // joins only when its view is asked for, and asking for no view gives 0.
    EXPECT_EQ(doc.Chercher_Texte(QStringLiteral("r1"), true, false, false), 2);
    EXPECT_EQ(doc.Chercher_Texte(QStringLiteral("R1"), true, true, true), 3);
    EXPECT_TRUE(schematic.HightLighted && board.HightLighted && group.HightLighted);
    EXPECT_FALSE(other.HightLighted);
    EXPECT_EQ(doc.Chercher_Texte(QStringLiteral("R1"), false, false, false), 0);
}

TEST_F(EnsembleInfos, ReplaceChangesWholeValuesAndNamesButCountsOnlyValuesAndMemberTexts)
{
    ZeEnsemble& group = component({ "Ref", "R1", "Alt" }, { "r1", "x", "R1" });
    auto& text = addMember<TexteTest>(group, "R1x", 0, 0, &doc, true);
    addMember<TexteTest>(group, "R1", 0, 0, &doc, false);

    // The three are the values r1 and R1 and the member text R1x. The field name R1 is not
    // counted, and the board text is not asked for.
    EXPECT_EQ(group.Chercher_Texte(QStringLiteral("R1"), true, false, QString()), 3);
    EXPECT_EQ(group.Infos, (QStringList { "r1", "x", "R1" })) << "an empty replacement changes nothing";

    // The board text equal to R1 is replaced and then no longer holds it.
    EXPECT_EQ(group.Chercher_Texte(QStringLiteral("R1"), true, true, QStringLiteral("R2")), 3);
    // Values are compared whole and without case, so r1 is replaced too. The matching name changes
    // as well, without adding to the count.
    EXPECT_EQ(group.Infos, (QStringList { "R2", "x", "R2" }));
    EXPECT_EQ(group.Descri_Infos, (QStringList { "Ref", "R2", "Alt" }));
    EXPECT_EQ(text.Texte, "R1x") << "member texts match by containment and are replaced only when equal";
}

TEST_F(EnsembleInfos, GlyphGroupAnswersItsCodeForAscii)
{
    // The second value equals the searched word on purpose: an ordinary search would count it and
    // replace it with zz, but the code 65 is answered first.
    ZeEnsemble& glyph = component({ "ascii", "Ref" }, { "65", "ascii" });
    EXPECT_EQ(glyph.Chercher_Texte(QStringLiteral("ASCII"), true, true, QStringLiteral("zz")), 65);
    EXPECT_EQ(glyph.Infos[1], "ascii") << "nothing is replaced";
    EXPECT_EQ(glyph.Chercher_Texte(QStringLiteral("65"), true, true, QString()), 1);
    // The special answer needs ascii as the first field name. Here the word is simply found as a
    // value and counted once, giving 1.
    ZeEnsemble& notFirst = component({ "Ref", "ascii" }, { "ascii", "66" });
    EXPECT_EQ(notFirst.Chercher_Texte(QStringLiteral("ascii"), true, true, QString()), 1);
    // With a value that is not a number there is no code to answer, and a matching field name
    // alone counts as 0.
    ZeEnsemble& notNumber = component({ "Ascii" }, { "A" });
    EXPECT_EQ(notNumber.Chercher_Texte(QStringLiteral("ascii"), true, true, QString()), 0);
}

// --- Parts list ---

TEST_F(EnsembleInfos, PartsListLineHasATabAfterEveryColumnAndRunsEqualNamesTogether)
{
    Variables::ListeColonne = QStringList { "ref", "Value", "Case", "" };
    ZeEnsemble& group = component({ "REF", "Value", "Other", "value" }, { "R1", "10k", "x", "5%" });
    // Four columns give four tabs, also for Case and the empty name, which match nothing. Value
    // and value both belong to the second column, so 10k and 5% are joined without a separator.
    // Other has no column and is dropped.
    EXPECT_EQ(group.Exporter_nomenclature(), "R1\t10k5%\t\t\t");
    ZeEnsemble& unmatched = component({ "Other" }, { "x" });
    // When no field matches a column the line is empty, without even the tabs.
    EXPECT_EQ(unmatched.Exporter_nomenclature(), "");
    ZeEnsemble& bare = component({}, {});
    EXPECT_EQ(bare.Exporter_nomenclature(), "");
    Variables::ListeColonne.clear();
    EXPECT_EQ(group.Exporter_nomenclature(), "");
}

TEST_F(EnsembleInfos, PropertiesGoToTheInstalledDialog)
{
    ZeEnsemble& group = component({ "Ref" }, { "R1" });
    group.GetProperties_Fenetre_ObjProp(); // nothing installed: nothing happens
    // Keeps the address of the group it is handed; the remaining overrides exist only because the
    // interface demands them.
    struct GroupDialog : PropertiesDialog {
        void setChecked(const QString&, bool) override { }
        void setFieldText(const QString&, const QString&) override { }
        void Groupes_Enable(int32_t, bool, bool, bool, bool, bool, bool) override { }
        void Set_Ensemble(ZeEnsemble& g) override { handed = &g; }
        ZeEnsemble* handed = nullptr;
    } dialog;
    PropertiesDialog::install(&dialog);
    group.GetProperties_Fenetre_ObjProp();
    EXPECT_EQ(dialog.handed, &group);
}

} // namespace
