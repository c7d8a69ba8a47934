#include "AppTestState.h"

#include "board_generator/BoardGenerator.h"
#include "palettes/NetRows.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A generated board of 32 nets, none named, open in its window, its check
// run, beside the tool palette and the nets palette.
class BoardInTheProgram : public ::testing::Test {
protected:
    explicit BoardInTheProgram(bool filter)
    {
        App::installPalettes();
        globals.set(Variables::Voir_Fen_Potentiel, true);
        globals.set(Variables::Filtrer_NomPotentiel, filter);
        globals.set(Variables::VoirChevelu, false);
        AppHooks::get().showToolPalette();
        AppHooks::get().showNetsPalette();
        BoardGenerator::Options options;
        options.columns = 8;
        options.rowGroups = 1;
        app.core.data.write(QStringLiteral("board.OND"), BoardGenerator(options).build().document->fileBytes());
        App::OuvrirDocument(app.core.data.file(QStringLiteral("board.OND")), nullptr, true);
    }
    ~BoardInTheProgram() override
    {
        delete PalettePotentiels::existing();
        delete Palette::existing();
    }

    static Class_Document& document() { return *OpenDocuments::current(); }

    // The rows the palette shows, and those the document's nets make.
    static QStringList shown()
    {
        QStringList rows;
        const NetsListModel& model = *PalettePotentiels::existing()->ListeModel;
        for (int i = 0; i < model.rowCount(); ++i)
            rows << model.text(i);
        return rows;
    }
    static QStringList wanted()
    {
        QStringList rows;
        for (const NetRow& row : NetRows::GenererLIste(&document(), Variables::Filtrer_NomPotentiel).rows)
            rows << row.text;
        return rows;
    }

    AppTestState app;
    DocumentWindows windows;
    GlobalsGuard globals;
};

// The name filter on (the list is empty) or off.
class NetsPaletteActions : public BoardInTheProgram, public ::testing::WithParamInterface<bool> {
protected:
    NetsPaletteActions()
        : BoardInTheProgram(GetParam())
    {
    }
};

class NetsPaletteRows : public BoardInTheProgram {
protected:
    NetsPaletteRows()
        : BoardInTheProgram(false)
    {
    }
};

// Every net changes, many times over: the selection's nets are taken apart,
// and the copies, laid on the originals, join them again (a thousand
// refreshes asked). The list is rebuilt once, after the command.
TEST_P(NetsPaletteActions, DuplicateOfEveryObjectAndItsUndoRebuildTheListOnceEach)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenDocuments::count() == 1 && !document().Electric_Potentiels.empty(); }));
    DocumentMainWindow* window = DocumentWindows::of(document());
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    const QStringList before = wanted();
    ASSERT_EQ(shown(), before);
    const size_t objects = document().Objets.size();

    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier); // select all
    ASSERT_EQ(document().ObjetsSelectionnes.size(), document().Objets.size());
    const QSignalSpy rebuilds(PalettePotentiels::existing()->ListeModel, &QAbstractItemModel::modelReset);
    QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(document().Objets.size(), 2 * objects);
    EXPECT_EQ(shown(), wanted());

    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rebuilds.count(), 2);
    EXPECT_EQ(shown(), before);
}

// Showing a net changes none: the list is not rebuilt, by the double click
// or by the events that follow.
TEST_F(NetsPaletteRows, ADoubleClickOnARowShowsItsNet)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenDocuments::count() == 1 && !document().Electric_Potentiels.empty(); }));
    QCoreApplication::processEvents();
    QListView& list = *PalettePotentiels::existing()->ListeP;
    const int row = list.model()->rowCount() - 1;
    ASSERT_GT(row, 0);
    const QString name = shown()[row];
    const auto net = std::ranges::find_if(
        document().Electric_Potentiels, [&name](const ObjetPotentiel& net) { return net.DonnerNom() == name; });
    ASSERT_NE(net, document().Electric_Potentiels.end());
    const QSignalSpy rebuilds(PalettePotentiels::existing()->ListeModel, &QAbstractItemModel::modelReset);
    const QModelIndex index = list.model()->index(row, 0);
    emit list.doubleClicked(index);
    EXPECT_EQ(document().Potentiel_a_Montrer, net->Numero_Potentiel) << name.toStdString();
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    EXPECT_EQ(rebuilds.count(), 0) << "events that changed no net rebuilt the list";
}

INSTANTIATE_TEST_SUITE_P(NameFilter, NetsPaletteActions, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "on" : "off"; });

} // namespace
