#include "BoardInTheProgram.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The name filter on (the list is empty) or off.
class NetsPaletteActions : public BoardInTheProgram, public ::testing::WithParamInterface<bool> {
protected:
    NetsPaletteActions()
        : BoardInTheProgram(GetParam(), false)
    {
    }
};

class NetsPaletteRows : public BoardInTheProgram {
protected:
    NetsPaletteRows()
        : BoardInTheProgram(false, false)
    {
    }
};

// Every net changes, many times over: the selection's nets are taken apart,
// and the copies, laid on the originals, join them again (a thousand
// refreshes asked). The list is rebuilt once, after the command.
TEST_P(NetsPaletteActions, DuplicateOfEveryObjectAndItsUndoRebuildTheListOnceEach)
{
    DocumentMainWindow* window = windowInFront();
    ASSERT_NE(window, nullptr);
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
    ASSERT_TRUE(paletteSettled());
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
