#include "EditingSupport.h"

#include "board/ZeRoutageNewTexte.h"

namespace {

using Fields = std::vector<QString>;

class TextSearch : public EditingTest {
protected:
    // A component: its fields, all named "Ref", and a text member that shows
    // the first of them.
    ZeEnsemble& component(const Fields& values)
    {
        auto group = std::make_unique<ZeEnsemble>(&doc);
        for (const QString& value : values) {
            group->Descri_Infos << QStringLiteral("Ref");
            group->Infos << value;
        }
        group->SousObjets.push_back(std::make_unique<ZeLogiqueTexte>(QStringLiteral("Ref"), 10, 0, 0, &doc));
        group->CalcMinMax();
        return add(std::move(group));
    }
    static const ZeLogiqueTexte& shown(const ZeEnsemble& group)
    {
        return static_cast<const ZeLogiqueTexte&>(*group.SousObjets[0]);
    }
};

TEST_F(TextSearch, CountsTheObjectsFoundAndHighlightsExactlyThem)
{
    ZeEnsemble& r1 = component({ "R1", "r1" });
    ZeLogiqueTexte& r10 = text("see R10");
    ZeLogiqueTexte& other = text("C3");
    other.Hightlight(true);
    EXPECT_EQ(doc.Chercher_Texte("r1", true, true, true), 2) << "objects, not matches";
    EXPECT_TRUE(r1.HightLighted);
    EXPECT_TRUE(r1.SousObjets[0]->HightLighted) << "the whole component";
    EXPECT_TRUE(r10.HightLighted);
    EXPECT_FALSE(other.HightLighted);
    EXPECT_EQ(window.log, (QStringList { "Dessiner 1 1 1 1", "Dessiner 1 1 1 0" }));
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
    EXPECT_EQ(doc.Chercher_Texte("R1", true, false, false), 1);
    EXPECT_FALSE(r1.HightLighted);
    EXPECT_TRUE(window.log.isEmpty());
}

TEST_F(TextSearch, TheViewBoxesChooseTheObjectsButAComponentIsSearchedWhole)
{
    text("R1");
    ZeEnsemble& group = component({ "X" });
    group.SousObjets.push_back(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("R1"), 0, 0, &doc));
    group.CalcMinMax();
    EXPECT_EQ(doc.Chercher_Texte("r1", true, false, false), 2) << "the board text of a component";
    EXPECT_EQ(doc.Chercher_Texte("r1", false, true, false), 1) << "the schematic text is left out";
    EXPECT_EQ(doc.Chercher_Texte("r1", false, false, false), 0);
}

TEST_F(TextSearch, ReplaceChangesWholeTextsAndFieldsOnly)
{
    ZeLogiqueTexte& exact = text("R1");
    ZeLogiqueTexte& longer = text("R10");
    ZeEnsemble& group = component({ "r1" });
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
    doc.Chercher_Remplacer_Texte("R1", "", true, true, false);
    EXPECT_EQ(chosen.Texte, "R1") << "an empty replacement changes nothing";
    doc.Chercher_Remplacer_Texte("R1", "R2", false, true, false);
    EXPECT_EQ(chosen.Texte, "R1") << "schematic texts not asked";
    select({ &chosen });
    doc.Chercher_Remplacer_Texte("R1", "R2", true, false, true);
    EXPECT_EQ(chosen.Texte, "R2");
    EXPECT_EQ(left.Texte, "R1") << "only the selection";
}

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
    doc.Selectionner_InvEtat(groups[0]);
    doc.NumeroterLesTextes();
    for (size_t i = 0; i < groups.size(); ++i) {
        const QStringList expected(GetParam().after[i].begin(), GetParam().after[i].end());
        EXPECT_EQ(groups[i]->Infos, expected) << "component " << i;
        EXPECT_EQ(shown(*groups[i]).TexteAEcrire, expected[0]) << "the fields are shown again";
    }
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
}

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

} // namespace
