/*
 * Checks the parts list, a text with a row of titles and then one row per component, its cells
 * taken from the component's named values. The fixture adds components to a document and sets the
 * titles by hand or reads them from preferences, and Texte builds the text from both. Rows begin
 * with a carriage return and end each cell with a tab, while the titles only have tabs between
 * them. The last test runs the command-line tool on a saved board and compares its output with the
 * text built in memory.
 */
#include "output/Nomenclature.h"
#include "CoreTestState.h"
#include "board_generator/BoardGenerator.h"
#include "core/Classe_Preference.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PartsList : public ::testing::Test {
protected:
    // Names and values are matched by position: the value at index i belongs to the name at index
    // i. The document owns the component, and the reference returned is to the object it holds.
    ZeEnsemble& component(const QStringList& names, const QStringList& values)
    {
        auto group = std::make_unique<ZeEnsemble>(&doc);
        group->Descri_Infos = names;
        group->Infos = values;
        auto* added = static_cast<ZeEnsemble*>(doc.Objet_Ajouter(std::move(group), false));
        return *added;
    }

    CoreTestState core;
    Class_Document doc;
    Nomenclature list;
};

// Names match titles whatever their case, and two that match the same title are joined, so "ref"
// and "REF" give "R1R2". A matching name with an empty value still makes a row, of three empty
// cells. A component with no matching name, or with no names, makes none.
TEST_F(PartsList, HeaderThenOneRowPerComponentLastDrawnFirst)
{
    list.Titres = QStringList { "Ref", "Value", "Case" };
    component({ "Ref", "Value", "Case" }, { "C1", "100n", "0805" });
    component({ "ref", "Value", "REF" }, { "R1", "10k", "R2" });
    component({ "Value" }, { "" });
    component({ "Colour" }, { "red" });
    component({}, {});
    EXPECT_EQ(list.Texte(&doc),
        QStringLiteral("Ref\tValue\tCase"
                       "\r\t\t\t"
                       "\rR1R2\t10k\t\t"
                       "\rC1\t100n\t0805\t"));
    // The components read the titles only while the text is built.
    EXPECT_TRUE(Variables::ListeColonne.isEmpty());
}

// The space in "Ref " keeps it from matching "Ref", so that cell stays empty, while the repeated
// "Value" is filled twice. Without titles the text is empty even though a component exists, and a
// null document gives the titles alone.
TEST_F(PartsList, TitlesAreMatchedWholeAndMayRepeat)
{
    component({ "Ref", "Value" }, { "U1", "7805" });
    list.Titres = QStringList { "Ref ", "Value", "Value" };
    EXPECT_EQ(list.Texte(&doc), QStringLiteral("Ref \tValue\tValue\r\t7805\t7805\t"));
    list.Titres.clear();
    EXPECT_EQ(list.Texte(&doc), QString());
    list.Titres = QStringList { "Ref" };
    EXPECT_EQ(list.Texte(nullptr), QStringLiteral("Ref"));
}

// Only the stored titles stop at a hundred: the text holds every title the
// window shows.
TEST_F(PartsList, EveryTitleShownIsExportedBeyondAHundred)
{
    for (int i = 0; i < 150; ++i)
        list.Titres << QStringLiteral("Ref");
    component({ "Ref" }, { "U1" });
    const QStringList lines = list.Texte(&doc).split(u'\r');
    // Stops here if the component has no row, since lines[1] is read below. The 150 titles have
    // 149 tabs between them, and the row has one after each of its 150 cells.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].count(u'\t'), 149);
    EXPECT_EQ(lines[1].count(QStringLiteral("U1\t")), 150);
}

TEST_F(PartsList, TitlesComeBackFromThePreferences)
{
    Classe_Preference store(QStringLiteral("prefs"));
    // Nothing has been stored yet, so reading gives the three default titles.
    list.Lire(store);
    EXPECT_EQ(list.Titres, QStringList({ "Ref", "Value", "Case" }));

    list.Ajouter();
    list.Ajouter();
    list.Supprimer(0);
    // An index past the end removes nothing. The four titles left are Value, Case and the two new
    // ones, and Case is then blanked to show that an empty title survives storage.
    list.Supprimer(7);
    list.Titres[1] = QString();
    EXPECT_EQ(list.Titres, QStringList({ "Value", "", "Nouvelle colonne", "Nouvelle colonne" }));
    list.Ecrire(store);
    Nomenclature again;
    again.Lire(store);
    EXPECT_EQ(again.Titres, list.Titres);
    // Stored titles are numbered from 0, so n° 3 is the fourth.
    EXPECT_EQ(store.Val_Read(QStringLiteral("Nomenclature"), QStringLiteral("Nomenclature title n\u00B0 3"), ""),
        QStringLiteral("Nouvelle colonne"));

    // An emptied list comes back as the three default titles.
    list.Titres.clear();
    list.Ecrire(store);
    again.Lire(store);
    EXPECT_EQ(again.Titres, QStringList({ "Ref", "Value", "Case" }));
}

TEST_F(PartsList, StoredTitlesStopAtTheFirstMissingEntryAndAtAHundred)
{
    Classe_Preference store(QStringLiteral("prefs"));
    const QString chapter = QStringLiteral("Nomenclature");
    // The count is the largest 32-bit integer and 120 titles exist, so neither the count nor a
    // missing entry ends the reading: the limit of 100 does.
    store.Val_Write(chapter, QStringLiteral("number of nomenclature lines"), 2147483647);
    for (int i = 0; i < 120; ++i)
        store.Val_Write(
            chapter, QStringLiteral("Nomenclature title n\u00B0 ") + QString::number(i), QString::number(i));
    list.Lire(store);
    EXPECT_EQ(list.Titres.size(), 100);

    // This store has the same name but starts without the titles written above, so entry 1 really
    // is missing. The count says 5, yet reading stops after the single title present.
    Classe_Preference gap(QStringLiteral("prefs"));
    gap.Val_Write(chapter, QStringLiteral("number of nomenclature lines"), 5);
    gap.Val_Write(chapter, QStringLiteral("Nomenclature title n\u00B0 0"), QStringLiteral("Ref"));
    list.Lire(gap);
    EXPECT_EQ(list.Titres, QStringList { "Ref" });

    // A negative count gives an empty list, not the default titles.
    gap.Val_Write(chapter, QStringLiteral("number of nomenclature lines"), -7);
    list.Lire(gap);
    EXPECT_TRUE(list.Titres.isEmpty());
}

// The command-line tool reads the generated board from its file and writes
// the same text as the window builds from the document in memory.
TEST(PartsListTool, WritesThePartsListOfTheGeneratedBoard)
{
    CoreTestState core;
    BoardGenerator::Options options;
    options.columns = 4;
    options.rowGroups = 1;
    BoardGenerator::Board board = BoardGenerator(options).build();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Generated.OND"));
    // The tool is a separate process and sees only the file, so the board has to be on disk before
    // it starts.
    ASSERT_TRUE(Files::writeAtomically(path, board.document->fileBytes()));

    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ond-partslist"),
        { path, QStringLiteral("Ref"), QStringLiteral("Value") });
    // The exit code and output mean something only once the tool has ended, so a timeout stops the
    // test here.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());

    Nomenclature list;
    list.Titres = QStringList { "Ref", "Value" };
    EXPECT_EQ(text, list.Texte(board.document.get()));
    const QStringList lines = text.split(u'\r');
    // One row per component and one for the titles. The last component comes first, so the rows
    // run from U16 down to U1.
    ASSERT_EQ(lines.size(), board.counts.components + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Ref\tValue"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("U16\t")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("U1\t")));

    // No title at all: the header row alone, which is empty.
    QProcess untitled;
    untitled.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ond-partslist"), { path });
    ASSERT_TRUE(untitled.waitForFinished(60000));
    EXPECT_EQ(untitled.exitCode(), 0) << untitled.readAllStandardError().toStdString();
    EXPECT_EQ(untitled.readAllStandardOutput(), QByteArray());

    // A board that cannot be read ends the tool with exit code 1 and a message on the error
    // output.
    QProcess refused;
    refused.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ond-partslist"),
        { dir.filePath(QStringLiteral("missing.OND")), QStringLiteral("Ref") });
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_EQ(refused.exitCode(), 1);
    EXPECT_FALSE(refused.readAllStandardError().isEmpty());
}

} // namespace
