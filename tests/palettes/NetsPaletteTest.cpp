/*
 * Checks the list of electric nets, first as rows built straight from a document, then through the
 * palette's list on a generated board. NetRows sorts and filters the nets and settles their text,
 * font flags and colour; the palette shows them through its model, so the tests read fonts and
 * colours back by item role. The fixture makes the board current before it asks for the palette,
 * and deletes the palette afterwards. Expected counts come from the board's own nets.
 */
#include "PaletteTestSupport.h"

#include "palettes/BoutonAvecIcone.h"
#include "palettes/NetRows.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ObjetPotentiel net(int32_t number, const QString& name, bool shorted, bool finished)
{
    ObjetPotentiel made(number, name);
    made.CourtCircuit = shorted;
    made.Finished = finished;
    return made;
}

TEST(NetRows, NamesLozengeEntriesFlagsAndFilter)
{
    Class_Document document;
    document.Electric_Potentiels
        = { net(1001, "VCC", false, true), net(1002, "", true, false), net(1003, "GND", false, false) };
    // The nets go in as VCC, unnamed, GND and come out sorted by text. Net 1002 has no name, so
    // its row shows a lozenge and the number, which sorts after the letters.
    const NetRows all = NetRows::GenererLIste(&document, false);
    ASSERT_EQ(all.rows.size(), 3U);
    EXPECT_EQ(all.rows[0].text, QStringLiteral("GND"));
    EXPECT_EQ(all.rows[1].text, QStringLiteral("VCC"));
    EXPECT_EQ(all.rows[2].text, QStringLiteral("\u25ca 1002"));
    EXPECT_TRUE(all.shortCircuit);

    struct Look {
        const NetRow& row;
        bool bold, italic;
        QColor background;
    };
    // Net 1002 is both shorted and unfinished: its row is bold and italic, but it has one
    // background, and the red of a short wins over the green of an unfinished net.
    for (const Look& look : { Look { all.rows[0], false, true, QColor(136, 255, 136) },
             Look { all.rows[1], false, false, QColor(255, 255, 255) },
             Look { all.rows[2], true, true, QColor(255, 136, 136) } }) {
        EXPECT_EQ(look.row.bold, look.bold) << look.row.text.toStdString();
        EXPECT_EQ(look.row.italic, look.italic) << look.row.text.toStdString();
        EXPECT_EQ(look.row.background(), look.background) << look.row.text.toStdString();
    }

    const NetRows named = NetRows::GenererLIste(&document, true);
    ASSERT_EQ(named.rows.size(), 2U);
    // The filter drops the only shorted net, and the flag falls with it: it speaks for the rows
    // kept, not for the whole document.
    EXPECT_FALSE(named.shortCircuit);
    EXPECT_TRUE(NetRows::GenererLIste(nullptr, false).rows.empty());
}

class NetsPaletteFixture : public ::testing::Test {
protected:
    NetsPaletteFixture()
    {
        state.showDocument(&generatedBoard());
        palette = PalettePotentiels::instance();
    }
    ~NetsPaletteFixture() override { delete PalettePotentiels::existing(); }

    int count() const { return palette->ListeP->model()->rowCount(); }
    QFont font(int row) const { return palette->ListeP->model()->index(row, 0).data(Qt::FontRole).value<QFont>(); }
    QString text(int row) const { return palette->ListeP->model()->index(row, 0).data().toString(); }

    QStringList rowsWhere(const std::function<bool(const QFont&)>& test) const
    {
        QStringList rows;
        for (int i = 0; i < count(); ++i)
            if (test(font(i)))
                rows << text(i);
        return rows;
    }

    PaletteTestState state;
    PalettePotentiels* palette = nullptr;
};

TEST_F(NetsPaletteFixture, GeneratedBoardRowsShortsUnfinishedNetsAndColours)
{
    const Class_Document& board = generatedBoard();
    EXPECT_TRUE(Variables::Voir_Fen_Potentiel);
    ASSERT_EQ(count(), static_cast<int>(board.Electric_Potentiels.size()));
    int32_t shorted = 0;
    int32_t unfinished = 0;
    for (const ObjetPotentiel& p : board.Electric_Potentiels) {
        shorted += p.CourtCircuit ? 1 : 0;
        unfinished += p.Finished ? 0 : 1;
    }
    // With at least two shorts on the board, the bold count below cannot match as zero against
    // zero.
    EXPECT_GE(shorted, 2);
    const QStringList bold = rowsWhere([](const QFont& font) { return font.bold(); });
    const QStringList italic = rowsWhere([](const QFont& font) { return font.italic(); });
    EXPECT_EQ(bold.size(), shorted);
    EXPECT_EQ(italic.size(), unfinished);
    const QAbstractItemModel& rows = *palette->ListeP->model();
    for (int i = 0; i < count(); ++i) {
        const QColor wanted = font(i).bold() ? QColor(255, 136, 136)
            : font(i).italic()               ? QColor(136, 255, 136)
                                             : QColor(255, 255, 255);
        EXPECT_EQ(rows.index(i, 0).data(Qt::BackgroundRole).value<QBrush>().color(), wanted) << text(i).toStdString();
        EXPECT_EQ(rows.index(i, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        EXPECT_EQ(font(i).pointSize(), 12);
    }
    // Starting at 1 gives each row a neighbour above it; a result of 0 is allowed, as two names
    // may differ only by case.
    for (int i = 1; i < count(); ++i)
        EXPECT_LE(QString::compare(text(i - 1), text(i), Qt::CaseInsensitive), 0);
}

TEST_F(NetsPaletteFixture, NameFilterHidesUnnamedNets)
{
    int32_t named = 0;
    for (const ObjetPotentiel& p : generatedBoard().Electric_Potentiels)
        named += p.SansNom() ? 0 : 1;
    palette->Bouton_FiltrerNoms->click();
    EXPECT_TRUE(Variables::Filtrer_NomPotentiel);
    EXPECT_EQ(count(), named);
    palette->Bouton_FiltrerNoms->click();
    EXPECT_EQ(count(), static_cast<int>(generatedBoard().Electric_Potentiels.size()));

    // The two clicks left the filter off, so a third would turn it on if the missing document did
    // not stop it.
    state.showDocument(nullptr);
    palette->Bouton_FiltrerNoms->click();
    EXPECT_FALSE(Variables::Filtrer_NomPotentiel) << "no document: the setting stays";
}

TEST_F(NetsPaletteFixture, ShortCircuitsReportedWhenAsked)
{
    state.globals.set(Variables::Afficher_Erreur_Electrique, true);
    palette->GenererLIste();
    // One message covers the whole list, although the board holds two shorts or more.
    ASSERT_EQ(state.errors.shown.size(), 1U);
    EXPECT_EQ(state.errors.shown[0].first, QStringLiteral("Elements in red are in conflict !"));
    EXPECT_EQ(state.errors.shown[0].second, 3);
}

TEST_F(NetsPaletteFixture, CheckButtonRebuildsTheListAndIsIgnoredWhileACheckRuns)
{
    // The tool palette passes the document's refreshes on to the nets palette.
    const std::unique_ptr<Palette> tools(Palette::instance());
    Class_Document document;
    document.Electric_Potentiels = { net(1001, "A", false, true) };
    state.showDocument(&document);
    // TotalVerif stands for a check in progress. The wait lets any deferred work run, so that the
    // unchanged net really shows an ignored click.
    document.TotalVerif = true;
    palette->BoutonVerifElectrique->click();
    QTest::qWait(50);
    EXPECT_EQ(document.Electric_Potentiels.size(), 1U) << "a check runs: ignored";
    document.TotalVerif = false;
    palette->BoutonVerifElectrique->click();
    // The document has no objects, so a real check finds no nets and A disappears. The result may
    // come later through the event loop, hence a wait of up to 5 seconds in place of a direct
    // comparison.
    EXPECT_TRUE(QTest::qWaitFor([this] { return count() == 0; }, 5000));
    EXPECT_TRUE(document.Electric_Potentiels.empty());
}

TEST_F(NetsPaletteFixture, ToggleButtonsMirrorTheirSettings)
{
    palette->Bouton_CherchePotentiel->click();
    EXPECT_TRUE(Variables::MontrerPotentiel);
    palette->Bouton_CherchePotentiel->click();
    EXPECT_FALSE(Variables::MontrerPotentiel);
}

} // namespace
