/*
 * Loads the page size catalogue from a text file in a temporary language folder and checks what
 * ends up in the global PagesList. LoadPages replaces the list from the file, and Page_Get then
 * looks a page up by name. Tests write their own file or damage the existing one, then load again
 * and compare the names, sizes and error history. A missing file keeps the previous list, whereas
 * a file that is there but empty, too large or unreadable leaves the list empty.
 */
#include "core/PageCatalogue.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "platform/Files.h"

#include "OrdinaryUser.h"
#include "QtPrinters.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using Variables::Page_Get;
using Variables::PagesList;

namespace {

// PagesList, the error history and DossierData are globals that outlive a test, so the list and
// the history are emptied before each test, and the list and the folder name after it. DossierData
// ends with a slash.
class PageCatalogue : public ::testing::Test {
protected:
    PageCatalogue()
    {
        PagesList.clear();
        MethodesGlobales::HistoriqueErreurs.clear();
        Variables::DossierData = data.path() + QStringLiteral("English/");
    }
    ~PageCatalogue() override
    {
        PagesList.clear();
        Variables::DossierData.clear();
    }

    void writeCatalogue(const QByteArray& text) const
    {
        data.write(QStringLiteral("English/pages_description.txt"), text);
    }

    // Names in list order, duplicates and empty names included, so that one comparison checks both
    // content and order.
    QStringList names() const
    {
        QStringList result;
        for (const auto& page : PagesList)
            result << page->Name;
        return result;
    }

    TempDataFolder data { true };
};

} // namespace

TEST_F(PageCatalogue, TheShippedCatalogueHoldsTheUsualSizes)
{
    Variables::LoadPages();
    for (const char* name : { "A4 H", "A4 V", "A3 H", "A3 V", "A5 H", "Letter H", "Letter V", "100x160" })
        EXPECT_NE(Page_Get(QString::fromUtf8(name)), nullptr) << name;
    // The lookup ignores case: "a4 h" finds "A4 H". Sizes are in micrometres, so 297 mm is 297000.
    const ClassPage* a4 = Page_Get(QStringLiteral("a4 h"));
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->SizeH, 297000);
    EXPECT_EQ(a4->SizeV, 210000);
    EXPECT_EQ(Page_Get(QStringLiteral("Letter V"))->SizeH, 215900);
    EXPECT_EQ(Page_Get(QStringLiteral("A6")), nullptr);
}

TEST_F(PageCatalogue, RecordsGivePagesInFileOrderAndTheLastOfANameWins)
{
    writeCatalogue("New page\rname : A4 H\rsize H : 1\rsize V : 1\r"
                   "New page\rname : Other\rsize H : 2\rsize V : 1\r"
                   "New page\rname : A4 H\rsize H : 3\rsize V : 1\r");
    Variables::LoadPages();
    EXPECT_EQ(names(), (QStringList { "A4 H", "Other", "A4 H" }));
    // Both pages named A4 H stay in the list; the lookup returns the later one, at index 2.
    EXPECT_EQ(Page_Get(QStringLiteral("A4 H")), PagesList[2].get());
}

TEST_F(PageCatalogue, AFileWithoutAFirstNewPageLineStillGivesItsFirstPage)
{
    // Lines end with a carriage return. Fields before any "New page" line already belong to a
    // first page, and the separator is accepted in capitals too.
    writeCatalogue("name : First\rsize H : 4\rsize V : 5\rNew page\rname : Second\rsize H : 1\rsize V : 1\r"
                   "NEW PAGE\rsize H : 1\rsize V : 1\r");
    Variables::LoadPages();
    EXPECT_EQ(names(), (QStringList { "First", "Second", "" }));
    EXPECT_EQ(PagesList[0]->SizeV, 5);
    EXPECT_EQ(Page_Get(QString()), PagesList[2].get()) << "the empty name finds the last page without one";
}

TEST_F(PageCatalogue, ALineFeedFileIsOneRecordOfOneLineWithoutSize)
{
    // A line feed does not end a line, so the whole text is one name line. Its value runs up to
    // the next " : ", which gives "A4 H", a line feed and "size H"; no size is ever read, and the
    // page is refused.
    writeCatalogue("name : A4 H\nsize H : 297000\nsize V : 210000\n");
    Variables::LoadPages();
    EXPECT_TRUE(PagesList.empty());
    EXPECT_EQ(MethodesGlobales::HistoriqueErreurs,
        QStringLiteral("2 : This page size is refused : ") + data.file(QStringLiteral("English/pages_description.txt"))
            + QStringLiteral(" : A4 H\\x0Asize H\n\r"));
}

TEST_F(PageCatalogue, PagesWithoutAPlainPositiveSizeAreRefusedWithAReport)
{
    // A size needs a positive number without exponent: 1E3 is refused although it would be 1000.
    // Trailing text and a plus sign are accepted, as in "5.5 mm" and "+7".
    const struct {
        const char* sizes;
        bool taken;
    } cases[] = {
        { "size H : 1e300\rsize V : 5", false },
        { "size H : 5\rsize V : 1E3", false },
        { "size H : 5\rsize V : 0", false },
        { "size H : -5\rsize V : 5", false },
        { "size H : 5", false },
        { "size H : 5.5 mm\rsize V : +7", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizes);
        MethodesGlobales::HistoriqueErreurs.clear();
        writeCatalogue(
            QByteArray("New page\rname : A4 H\r") + c.sizes + "\rNew page\rname : B\rsize H : 1\rsize V : 2\r");
        Variables::LoadPages();
        // A refused page does not stop the load; page B after it is still taken.
        const QStringList expected = c.taken ? QStringList { "A4 H", "B" } : QStringList { "B" };
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(MethodesGlobales::HistoriqueErreurs,
            c.taken ? QString()
                    : QStringLiteral("2 : This page size is refused : ")
                    + data.file(QStringLiteral("English/pages_description.txt")) + QStringLiteral(" : A4 H\n\r"));
    }
}

TEST_F(PageCatalogue, PagesWrittenOneAfterTheOtherReadBack)
{
    const ClassPage first(160000, 100000, 0, 0, true, QStringLiteral("Euro : card"));
    const ClassPage second(10, 20, -30, 40, true, QStringLiteral("Small"));
    writeCatalogue((first.Export() + second.Export()).toUtf8());
    Variables::LoadPages();
    // The value ends at the next " : ", so "Euro : card" comes back as "Euro".
    EXPECT_EQ(names(), (QStringList { "Euro", "Small" }));
    // Unlike a size, an origin may be negative.
    EXPECT_EQ(PagesList[1]->OrigineX, -30);
}

TEST_F(PageCatalogue, AMissingFileKeepsTheCatalogue)
{
    Variables::LoadPages();
    const size_t shipped = PagesList.size();
    ASSERT_GT(shipped, 0u);
    QFile::remove(data.file(QStringLiteral("English/pages_description.txt")));
    Variables::LoadPages();
    EXPECT_EQ(PagesList.size(), shipped);

    Variables::DossierData.clear();
    Variables::LoadPages();
    EXPECT_EQ(PagesList.size(), shipped) << "without a language folder there is no file to read";
}

TEST_F(PageCatalogue, AReloadForgetsTheLostNames)
{
    Variables::LoadPages();
    // Page_Get returns a pointer to a page owned by the list, which the reload destroys, so the
    // test keeps a copy.
    const std::unique_ptr<ClassPage> kept = std::make_unique<ClassPage>(*Page_Get(QStringLiteral("A3 V")));
    writeCatalogue("New page\rname : A4 H\rsize H : 1\rsize V : 1\r");
    Variables::LoadPages();
    EXPECT_EQ(Page_Get(QStringLiteral("A3 V")), nullptr);
    EXPECT_EQ(kept->Name, QStringLiteral("A3 V"));
    EXPECT_EQ(names(), QStringList { "A4 H" });
}

TEST_F(PageCatalogue, AFileAboveTheSizeLimitIsRefusedWithAReport)
{
    Variables::LoadPages();
    QFile file(data.file(QStringLiteral("English/pages_description.txt")));
    // Sparse: it takes no room on the disk.
    ASSERT_TRUE(file.resize(Files::MaxFileSize + 1));
    // The file is one byte over the limit; the load reports it and also drops the pages loaded
    // before.
    Variables::LoadPages();
    EXPECT_TRUE(PagesList.empty());
    EXPECT_EQ(MethodesGlobales::HistoriqueErreurs,
        QStringLiteral("2 : This file is too large : ") + file.fileName() + QStringLiteral("\n\r"));
}

// The report names the file and says why.
TEST_F(PageCatalogue, AFileThatMayNotBeReadIsReportedWithTheReason)
{
    const QString path = data.file(QStringLiteral("English/pages_description.txt"));
    // The folder is opened to everyone so that only the file's own mode 0 stops the reading. Mode
    // bits do not hold back root, so the load runs while user is in scope.
    chmod(QFile::encodeName(data.path()).constData(), 0777);
    chmod(QFile::encodeName(path).constData(), 0);
    {
        const OrdinaryUser user;
        Variables::LoadPages();
    }
    EXPECT_TRUE(PagesList.empty());
    EXPECT_EQ(MethodesGlobales::HistoriqueErreurs,
        QStringLiteral("2 : Can't read the page sizes file : ") + path + QStringLiteral(" : Permission denied\n\r"));
}

TEST_F(PageCatalogue, AnEmptyOrUnreadableFileEmptiesTheCatalogue)
{
    Variables::LoadPages();
    writeCatalogue("");
    Variables::LoadPages();
    EXPECT_TRUE(PagesList.empty());

    // The list is filled again first, otherwise the last check would pass on a list that was
    // already empty.
    writeCatalogue("New page\rname : A4 H\rsize H : 1\rsize V : 1\r");
    Variables::LoadPages();
    ASSERT_EQ(PagesList.size(), 1u);
    const QString path = data.file(QStringLiteral("English/pages_description.txt"));
    QFile::remove(path);
    QDir().mkpath(path); // exists, but cannot be read as a file
    Variables::LoadPages();
    EXPECT_TRUE(PagesList.empty());
}
