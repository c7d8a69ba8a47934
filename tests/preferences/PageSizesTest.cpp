/*
 * Checks how the page-size catalogue is read from its text file, listed against a document's
 * current page and applied to the document's schematic or board page. The fixture writes a
 * three-entry catalogue, loads it into Variables::PagesList and attaches a window that records
 * what it is asked; the preselection cases fill PagesList directly instead. PagesList is global,
 * so every case holds a PrefDocTestState, which empties it on entry and on exit.
 */
#include "preferences/PageSizes.h"
#include "PrefDocTestSupport.h"
#include "core/ClassPage.h"
#include "core/View.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A catalogue file in the test's language folder, read as at start-up.
class PageSizesFixture : public ::testing::Test {
protected:
    PageSizesFixture()
    {
        // LoadPages is given no path, so the folder must be set before the catalogue is loaded.
        state.globals.set(Variables::DossierData, state.core.data.path() + QStringLiteral("English/"));
        // The later cases choose by position: row 0 is A4 H, row 1 is A3 H, row 2 is Euro, and 3
        // is the first row past the end.
        catalogue(record("A4 H", 297000, 210000) + record("A3 H", 420000, 297000) + record("Euro", 100000, 160000));
        doc.MyWindow = &window;
    }
    // The window is declared after the document and so is destroyed before it; detaching it here
    // keeps the document's destructor from reaching a dead window.
    ~PageSizesFixture() override { doc.MyWindow = nullptr; }

    void catalogue(const QByteArray& text)
    {
        state.core.data.write(QStringLiteral("English/pages_description.txt"), text);
        Variables::LoadPages();
    }

    // Declared first, so the globals are reset before the document is built and restored only
    // after it is gone.
    PrefDocTestState state;
    Class_Document doc;
    RecordingDocumentWindow window;
};

struct Preselection {
    std::vector<const char*> catalogue;
    const char* page;
    // The expected row, or -1 when no entry has the page's name.
    int32_t selected;
};

class PagePreselection : public ::testing::TestWithParam<Preselection> { };

TEST_P(PagePreselection, SelectsTheLastEntryNamedLikeThePage)
{
    PrefDocTestState state;
    for (const char* name : GetParam().catalogue)
        Variables::PagesList.push_back(std::make_unique<ClassPage>(1000, 1000, 0, 0, true, QString::fromUtf8(name)));
    // The page measures 5000 where every entry measures 1000, so a match can come only from the
    // name.
    const ClassPage page(5000, 5000, 0, 0, true, QString::fromUtf8(GetParam().page));
    const PageSizes::Liste list = PageSizes::GenererListePages(page);
    // Stops the case on a wrong length, since the loop below indexes nameList by the catalogue's
    // positions.
    ASSERT_EQ(list.nameList.size(), static_cast<qsizetype>(GetParam().catalogue.size()));
    for (size_t i = 0; i < GetParam().catalogue.size(); ++i)
        EXPECT_EQ(list.nameList[static_cast<qsizetype>(i)], QString::fromUtf8(GetParam().catalogue[i]));
    EXPECT_EQ(list.chosenSize, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PagePreselection,
    ::testing::Values(Preselection { { "A4 H", "A3 H" }, "A3 H", 1 }, Preselection { { "A4 H", "A3 H" }, "a4 h", 0 },
        Preselection { { "A4 H", "Euro", "A4 H" }, "A4 H", 2 }, // two of that name: the second
        Preselection { { "A4 H", "A3 H" }, "Other catalogue", -1 }, Preselection { {}, "A4 H", -1 }));

TEST_F(PageSizesFixture, ChoosingABoardSizeGivesTheBoardItsOwnCopy)
{
    ClassPage* schematic = doc.PageL.get();
    const ClassPage* entry = Variables::PagesList[1].get();
    ASSERT_TRUE(PageSizes::Taille_Change(doc, 1, View::Board));

    // The catalogue owns its entries and drops them on a reload, so the document has to hold a
    // separate page with the same values.
    EXPECT_NE(doc.PageR.get(), entry);
    EXPECT_EQ(doc.PageR->Name, QStringLiteral("A3 H"));
    EXPECT_EQ(doc.PageR->SizeH, 420000);
    EXPECT_EQ(doc.PageR->SizeV, 297000);
    EXPECT_EQ(window.pageR, doc.PageR.get());
    // One value is recorded per fit, true for the schematic; a single false means the board was
    // fitted once and the schematic not at all.
    EXPECT_EQ(window.fitted, std::vector<bool> { false });
    EXPECT_EQ(doc.PageL.get(), schematic);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);

    // Two documents that choose the same entry share nothing.
    Class_Document other;
    ASSERT_TRUE(PageSizes::Taille_Change(other, 1, View::Board));
    EXPECT_NE(other.PageR.get(), doc.PageR.get());
}

TEST_F(PageSizesFixture, ARowOutsideTheCatalogueChangesNothing)
{
    const ClassPage* board = doc.PageR.get();
    // The list gives -1 when nothing matches, 3 is one past the last row and 1000 is far beyond
    // it.
    for (const int32_t row : { -1, 3, 1000 })
        EXPECT_FALSE(PageSizes::Taille_Change(doc, row, View::Board)) << row;
    EXPECT_EQ(doc.PageR.get(), board);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_TRUE(window.fitted.empty());
}

TEST_F(PageSizesFixture, AReloadedCatalogueLeavesTheDocumentsPageAsItWas)
{
    ASSERT_TRUE(PageSizes::Taille_Change(doc, 0, View::Schematic));
    const ClassPage* page = doc.PageL.get();
    // The entry is rewritten with other sizes and a page with no size is added.
    state.core.data.write(QStringLiteral("English/pages_description.txt"),
        record("Letter H", 279400, 215900) + record("A4 H", 300000, 200000) + record("Flat", 0, 5000));
    PageSizes::LoadSize();

    // Flat is refused for its zero width, which leaves two of the three records; A3 H and Euro are
    // gone because a reload replaces the list.
    ASSERT_EQ(Variables::PagesList.size(), 2U);
    EXPECT_EQ(state.errors.reported(),
        "2 : This page size is refused : "
            + state.core.data.file(QStringLiteral("English/pages_description.txt")).toStdString() + " : Flat\n");
    EXPECT_EQ(doc.PageL.get(), page);
    EXPECT_EQ(doc.PageL->SizeH, 297000);
    EXPECT_EQ(doc.PageL->SizeV, 210000);
    EXPECT_EQ(PageSizes::GenererListePages(*doc.PageL).nameList, QStringList({ "Letter H", "A4 H" }));
    // The page is found by name at the entry's new row, although the entry now measures 300000 by
    // 200000 and the page still 297000 by 210000.
    EXPECT_EQ(PageSizes::GenererListePages(*doc.PageL).chosenSize, 1);
}

TEST_F(PageSizesFixture, AMissingCatalogueFileKeepsTheCatalogue)
{
    ASSERT_TRUE(QFile::remove(state.core.data.file(QStringLiteral("English/pages_description.txt"))));
    PageSizes::LoadSize();
    EXPECT_EQ(PageSizes::GenererListePages(*doc.PageL).nameList, QStringList({ "A4 H", "A3 H", "Euro" }));
    EXPECT_EQ(state.errors.reported(), "");
}

TEST_F(PageSizesFixture, OpenSizesHandsTheCatalogueFileToTheSystem)
{
    PageSizes::OpenSize();
    EXPECT_EQ(state.core.services.urls,
        QStringList(QUrl::fromLocalFile(Variables::DossierData + QStringLiteral("pages_description.txt")).toString()));
    Variables::DossierData.clear();
    PageSizes::OpenSize();
    // With no folder set nothing more is opened, so the count stays at the one request made above.
    EXPECT_EQ(state.core.services.urls.size(), 1);
}

} // namespace
