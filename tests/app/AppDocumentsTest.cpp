/*
 * Runs the application's file commands (new, open, close, quit, recent documents and page setup)
 * against a test folder, with dialogs whose answers are set beforehand. A test writes files as
 * bytes, often with a changed head or a cut body, calls the App function, then compares the open
 * documents, the questions asked, the errors reported and the preferences. Answers and paths for
 * the dialogs have to be set before the call that uses them. The open documents, the preferences
 * and the recent list are global state, reached through static calls and variables.
 */
#include "AppTestState.h"
#include "OrdinaryUser.h"
#include "QtPrinters.h"
#include "core/ClassPage.h"

#include "DocumentTestAccess.h"
#include "output_windows/FenetreNomenclature.h"
#include "platform/ByteWriter.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Each test gets its own fixture and so its own AppTestState. Tests that loop over cases make a
// further one for each case, to start with nothing open.
class Documents : public ::testing::Test {
protected:
    // A file of the current format at the test folder's path name.
    QString writeDocument(const QString& name, const QByteArray& bytes = AppTestState::emptyDocumentFile())
    {
        app.core.data.write(name, bytes);
        return app.core.data.file(name);
    }

    // Gives a written file another head. The head written by the current format is a length byte
    // and 37 characters, so the body kept starts at byte 38. The body is not converted: only the
    // version named in front of it changes.
    static QByteArray withHead(const QString& head, const QByteArray& writtenFile)
    {
        ByteWriter out;
        out.writeString(head);
        return out.bytes() + writtenFile.mid(1 + 37);
    }

    // n documents, each modified and saved at its own path when saved is set.
    void openModified(int n, bool saved)
    {
        // With saved set, three documents get the paths doc0.OND, doc1.OND and doc2.OND. The
        // modified flag is set directly, without an edit.
        for (int i = 0; i < n; ++i) {
            App::NouveauDocument();
            Class_Document* document = OpenDocuments::current();
            if (saved)
                document->CheminFichier = app.core.data.file(QStringLiteral("doc%1.OND").arg(i));
            DocumentTestAccess::setModified(*document, true);
        }
    }

    AppTestState app;
};

} // namespace

TEST_F(Documents, NewDocumentsAreNumberedFromZeroAndBecomeCurrent)
{
    for (int i = 0; i < 3; ++i)
        App::NouveauDocument();
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0", "Untitled 1", "Untitled 2" }));
    // Index 2 is the last one made: new documents are added at the end of the list.
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(2));
    EXPECT_EQ(app.status.current, QStringLiteral("A new document…"));
}

// File > Open takes no "Untitled" number, whether the file opens, fails, or
// leaves an older document open and empty: the next new document has the
// number after the last new one.
TEST_F(Documents, OnlyANewDocumentTakesAnUntitledNumber)
{
    App::NouveauDocument();
    const QByteArray whole = AppTestState::emptyDocumentFile();
    // Of the five files, good.OND opens and old.OND leaves a document under its name; the damaged,
    // the foreign and the missing one leave none.
    for (const QString& path :
        { writeDocument(QStringLiteral("good.OND")), writeDocument(QStringLiteral("damaged.OND"), whole.left(60)),
            writeDocument(QStringLiteral("notes.txt"), "Some text"), app.core.data.file(QStringLiteral("gone.OND")),
            writeDocument(QStringLiteral("old.OND"), withHead(QStringLiteral("ONDES_1.7"), whole)) }) {
        app.dialogs.openPath = path;
        App::_FichierOuvrir_Action();
    }
    App::NouveauDocument();
    // The second new document is number 1, although five files were opened or tried in between.
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0", "good.OND", "old.OND", "Untitled 1" }));
}

TEST_F(Documents, OpenByHeaderVersion)
{
    // Its file has a page of its own, so that there is a real body behind each of the heads below.
    Class_Document old;
    old.PageL = std::make_unique<ClassPage>(400, 300, 20, 10, true, QStringLiteral("old"));
    struct Case {
        QString head;
        QStringList documents; // open afterwards
        // When false, the open document is expected to have an empty path.
        bool keepsPath;
        QString reported; // %1 the path
    };
    // The same body under four heads. The 4.0 file keeps name and path, the 3.0 one opens under a
    // name with _V4 added and without a path, the 1.7 one leaves a document but reports an error,
    // and the unknown head leaves no document.
    const std::vector<Case> cases {
        { "Document ONDES format 4.0 ONDS - ONDS", { "file.OND" }, true, "" },
        { "Document ONDES format 3.0 ONDS - ONDS", { "file.OND_V4" }, false, "" },
        { "ONDES_1.7", { "file.OND" }, false, "2 : Can't open V2 document %1\n" },
        { "Some text", {}, false, "2 : Bad file version\u00A0!\nFile version : Some text (%1)\n" },
    };
    for (const Case& c : cases) {
        AppTestState fresh;
        fresh.core.data.write(QStringLiteral("file.OND"), withHead(c.head, old.fileBytes()));
        const QString path = fresh.core.data.file(QStringLiteral("file.OND"));
        // New preferences for each case: a path remembered by the case before would otherwise hide
        // a missing or a wrong entry.
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        // The result is true in all four cases, also where nothing could be read, so it does not
        // tell whether the file opened.
        EXPECT_TRUE(App::OuvrirDocument(path, nullptr, true)) << c.head.toStdString();
        // Only a file that was read is remembered.
        EXPECT_EQ(Variables::Preferences->Val_Read(
                      QStringLiteral("LastDocuments"), QStringLiteral("Last Open Doc Path"), QString()),
            c.reported.isEmpty() ? path : QString())
            << c.head.toStdString();
        // Checked before at(0) is used below, which needs a document in the list.
        EXPECT_EQ(AppTestState::documentNames(), c.documents) << c.head.toStdString();
        EXPECT_EQ(fresh.errors.reported(), c.reported.arg(path).toStdString()) << c.head.toStdString();
        if (!c.documents.isEmpty()) {
            EXPECT_EQ(OpenDocuments::at(0)->CheminFichier, c.keepsPath ? path : QString()) << c.head.toStdString();
        }
    }
}

TEST_F(Documents, AConvertedFileHasItsSchematicPageScaled)
{
    Class_Document old;
    old.PageL = std::make_unique<ClassPage>(400, 300, 20, 10, true, QStringLiteral("old"));
    const QString path = writeDocument(
        QStringLiteral("old.OND"), withHead(QStringLiteral("Document ONDES format 3.0 ONDS - ONDS"), old.fileBytes()));
    App::OuvrirDocument(path, nullptr, false);
    ASSERT_EQ(OpenDocuments::count(), 1);
    // The page was written 400 wide and is 500 times that after the conversion: 400 × 500 =
    // 200000.
    EXPECT_EQ(OpenDocuments::at(0)->PageL->SizeH, 200000);
}

TEST_F(Documents, TheOpenedPathIsTheLastOpenedOne)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    const QString path = writeDocument(QStringLiteral("a.OND"));
    App::OuvrirDocument(path, nullptr, true);
    EXPECT_EQ(Variables::Preferences->Val_Read(
                  QStringLiteral("LastDocuments"), QStringLiteral("Last Open Doc Path"), QString()),
        path);
}

// File > Open names the file and the reason in its last report, with the
// tools' messages where the file cannot be read: the error window shows that
// one report, and the error log holds it as shown.
TEST_F(Documents, EveryFileThatFailsToOpenIsNamedWithTheReason)
{
    App::NouveauDocument();
    Variables::OuvrirFichierErreur();
    // Lets users other than the folder's owner enter it and write in it, for the part of the test
    // run as an ordinary user.
    chmod(QFile::encodeName(app.core.data.path()).constData(), 0777);
    const QByteArray whole = AppTestState::emptyDocumentFile();
    // A file inside makes folder.OND a directory that has a document's name.
    app.core.data.write(QStringLiteral("folder.OND/inside"), "x");
    writeDocument(QStringLiteral("locked.OND"));
    // Mode 0 takes every permission away. Root can read such a file all the same, so the
    // "Permission denied" case needs the action to run as an ordinary user.
    chmod(QFile::encodeName(app.core.data.file(QStringLiteral("locked.OND"))).constData(), 0);
    QFile huge(app.core.data.file(QStringLiteral("huge.OND")));
    // One byte over the limit. The size is set without writing the content, so the test does not
    // have to fill the disk.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(Files::MaxFileSize + 1)); // sparse
    huge.close();
    writeDocument(QStringLiteral("damaged.OND"), whole.left(60));
    // The letter S is 83 as a length, more than the eight characters after it, so the head
    // reported is "ome text", to the end of the file.
    writeDocument(QStringLiteral("notes.txt"), "Some text");
    // The size is given because the bytes hold a zero, where a plain C string would end. The
    // literal is split before "ab" because a and b are hex digits and would be read as part of the
    // escape.
    writeDocument(QStringLiteral("garbage.OND"),
        QByteArray("\x17\xd4=\x9c\x00\x01\xfe\x80\x7f"
                   "ab\x1b[31m\xe2\x80\xaeZ\xc0\xafq\xf5\x80",
            25));
    writeDocument(QStringLiteral("empty.OND"), QByteArray());
    const QString format3 = QStringLiteral("Document ONDES format 3.0 ONDS - ONDS");
    // 38 bytes are the length byte and the 37 characters of the head, with nothing of the body.
    writeDocument(QStringLiteral("head3.OND"), withHead(format3, whole).left(38));
    writeDocument(QStringLiteral("zeros3.OND"), withHead(format3, whole).left(38) + QByteArray(1000, '\0'));
    writeDocument(QStringLiteral("junk3.OND"), withHead(format3, whole).left(38) + QByteArray(100, 'L'));
    writeDocument(QStringLiteral("old.OND"), withHead(QStringLiteral("ONDES_1.7"), whole));
    writeDocument(QStringLiteral("trailing.OND"), whole + QByteArray(100, '\0'));
    // The report expected is lastReport, the path, then reason. In the format-3.0 cases the byte
    // numbers start from the head's 38: 39 is one tag byte further, and 115 is 38 + 1 + 76, with
    // the value of the tag 'L' added.
    const struct {
        const char* name;
        std::string lastReport; // the path follows
        std::string reason;
    } cases[] = {
        { "gone.OND", "This file does not exist : ", "" },
        { "folder.OND", "This is not a regular file : ", "" },
        { "locked.OND", "This file cannot be read : ", " : Permission denied" },
        { "huge.OND", "This file is too large : ", "" },
        // Cut inside its view-state block, which starts at byte 51.
        { "damaged.OND", "Error in reading file. ", " : Corrupted file. Call the Police. 51" },
        // Its first byte is taken as the head's length.
        { "notes.txt", "Bad file version\u00A0!\nFile version : ome text (", ")" },
        { "garbage.OND", "Bad file version\u00A0!\nFile version : ?=??????ab?[31m?Z??q? (", ")" },
        { "empty.OND", "This file is empty : ", "" },
        // A format-3.0 head with no layers and objects after it: alone, then
        // before zero bytes and before printable junk ('L', a tag of 76).
        { "head3.OND", "Error in reading file. ", " : Corrupted file. Call the Police. 38" },
        { "zeros3.OND", "Error in reading file. ", " : Corrupted file. Call the Police. 39" },
        { "junk3.OND", "Error in reading file. ", " : Corrupted file. Call the Police. 115" },
        { "old.OND", "Can't open V2 document ", "" },
        // Read all the same, with a report that says which file.
        { "trailing.OND",
            "Data after the end of the document ignored, from byte " + std::to_string(whole.size()) + " (", ")" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = app.core.data.file(QString::fromLatin1(c.name));
        // Emptied for each file, so that the size checked below counts the reports of this one
        // opening.
        app.errors.shown.clear();
        app.dialogs.openPath = path;
        // Kept so that the text this opening adds to the log can be cut out afterwards.
        const QString logBefore = app.core.logLines().join(u'\n');
        {
            // Lives to the end of the block, so the opening alone runs under it and the checks
            // after it do not.
            const OrdinaryUser user;
            App::_FichierOuvrir_Action();
        }
        // An assertion, not an expectation: back() below must not be called on an empty list.
        ASSERT_EQ(app.errors.shown.size(), 1u) << app.errors.reported();
        const QString shown = app.errors.shown.back().first;
        EXPECT_EQ(shown.toStdString(), c.lastReport + path.toStdString() + c.reason);
        EXPECT_EQ(app.errors.shown.back().second, 2);
        const QString logAdded = app.core.logLines().join(u'\n').mid(logBefore.size());
        EXPECT_TRUE(logAdded.endsWith(QStringLiteral(" : ") + shown)) << logAdded.toStdString();
        // The added text begins with the newline that joins it to the line before, hence the 1. A
        // report with one newline of its own, as for notes.txt, gives 2; a second log entry would
        // give more.
        EXPECT_EQ(logAdded.count(u'\n'), shown.count(u'\n') + 1) << logAdded.toStdString();
    }
}

// A name that is not UTF-8 names its file all the same, from the command line
// as from the system; the document shows the name it can and keeps the path
// as the bytes given, which the settings file, text, does not store.
TEST_F(Documents, AFileWhoseNameIsNotTextOpensFromTheCommandLine)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    Class_Document written;
    // Sheet names to compare after the opening: they show that the content was read and not just
    // the name accepted.
    written.ListeFeuilles = QStringList { QStringLiteral("Main"), QStringLiteral("Power") };
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(app.core.data.path()));
    // The bytes e9 and ff do not form UTF-8 here, so the path cannot pass through ordinary text
    // unchanged.
    const QByteArray name = folder + "/caf\xe9 \xff.OND";
    const QByteArray gone = folder + "/gon\xe9.OND";
    // The literal is split because the d and a of "data" are hex digits and would be read as part
    // of the escape.
    QByteArray dataFolder = folder
        + "/\xe9"
          "data";
    // Written under a plain name first, then renamed with the system call, which takes the name as
    // raw bytes.
    ASSERT_TRUE(Files::writeAtomically(Files::decodeName(folder + "/plain.OND"), written.fileBytes()));
    ASSERT_EQ(::rename((folder + "/plain.OND").constData(), name.constData()), 0);
    std::array<QByteArray, 5> arguments { "ondes", name, "--data-folder", dataFolder, gone };
    // argv holds pointers into the byte arrays, so arguments has to stay alive and unchanged while
    // they are used.
    std::array<char*, 5> argv {};
    for (size_t i = 0; i < arguments.size(); ++i)
        argv[i] = arguments[i].data();
    // Five arguments give two documents: the program's name, the option and the option's folder
    // are left out. A path is returned whether its file exists or not.
    const QStringList paths = App::commandLineDocuments(int(argv.size()), argv.data());
    // Reading the command line has also set the data folder. The next line puts the test folder
    // back before documents are opened.
    EXPECT_EQ(Files::encodeName(Files::dataFolder()), dataFolder + '/');
    Files::setDataFolder(app.core.data.path());
    ASSERT_EQ(paths.size(), 2);
    // The decoded path gives the original bytes back when encoded again, which opening the file
    // depends on.
    EXPECT_EQ(Files::encodeName(paths[0]), name);

    for (const QString& path : paths)
        App::Event_OpenDocument(path);
    // In a message the byte that is not text appears as U+FFFD; the folder in front of it is
    // unchanged.
    EXPECT_EQ(app.errors.reported(),
        "2 : This file does not exist : " + QString::fromUtf8(folder).toStdString() + "/gon\uFFFD.OND\n");
    ASSERT_EQ(OpenDocuments::count(), 1);
    const Class_Document& opened = *OpenDocuments::at(0);
    EXPECT_EQ(opened.NomDocument, QStringLiteral("caf\uFFFD \uFFFD.OND"));
    EXPECT_EQ(opened.ListeFeuilles, written.ListeFeuilles);
    EXPECT_EQ(Files::encodeName(opened.CheminFichier), name);
    EXPECT_EQ(Variables::Preferences->Val_Read(
                  QStringLiteral("LastDocuments"), QStringLiteral("Last Open Doc Path"), QString()),
        QString());
}

TEST_F(Documents, ADamagedBodyClosesOnlyTheDocumentBeingRead)
{
    // A modified document stands open, so that closing the wrong one would show as a missing name
    // or as a question asked.
    openModified(1, false);
    const QString path = writeDocument(QStringLiteral("bad.OND"), AppTestState::emptyDocumentFile().left(60));
    // True here too, although the file could not be read and its document is closed again.
    EXPECT_TRUE(App::OuvrirDocument(path, nullptr, true));
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
    EXPECT_TRUE(app.dialogs.asked.isEmpty());
    EXPECT_EQ(app.errors.shown.back(),
        std::pair(
            QStringLiteral("Error in reading file. ") + path + QStringLiteral(" : Corrupted file. Call the Police. 51"),
            2));
}

// A document that did not open is not one to open again: it enters neither
// the recent documents nor the last opened path, and when no document is left
// for it the one that was current stays current.
TEST_F(Documents, AFileThatFailsToOpenIsNeitherRecentNorLastOpened)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    const QString good = writeDocument(QStringLiteral("good.OND"));
    ASSERT_TRUE(App::OuvrirDocument(good, nullptr, true));
    Class_Document* opened = OpenDocuments::current();
    const QByteArray whole = AppTestState::emptyDocumentFile();
    // The older format last: its document stays open, empty, and current.
    for (const QString& bad : { writeDocument(QStringLiteral("damaged.OND"), whole.left(60)),
             writeDocument(QStringLiteral("notes.txt"), "Some text"), app.core.data.file(QStringLiteral("gone.OND")),
             writeDocument(QStringLiteral("old.OND"), withHead(QStringLiteral("ONDES_1.7"), whole)) }) {
        // The count tells the two outcomes apart: unchanged when the failed file left no document,
        // one higher when it did.
        const int open = OpenDocuments::count();
        App::OuvrirDocument(bad, nullptr, true);
        EXPECT_EQ(Variables::Preferences->Val_Read(
                      QStringLiteral("LastDocuments"), QStringLiteral("Last Open Doc Path"), QString()),
            good)
            << bad.toStdString();
        EXPECT_TRUE(Variables::AnciensDocs.isEmpty()) << bad.toStdString();
        // When a document was left open for the file it is the current one, so the check is made
        // for the others alone.
        if (OpenDocuments::count() == open) {
            EXPECT_EQ(OpenDocuments::current(), opened) << bad.toStdString();
        }
    }
}

TEST_F(Documents, CloseAsksOnlyForAModifiedDocument)
{
    // stays is also what FermerDocument() is expected to return: true means that the document was
    // kept open.
    struct Case {
        QString answer;
        bool modified;
        bool stays;
        bool written;
    };
    // The last case is not modified: no question is expected, so it has no answer to give.
    for (const Case& c : std::vector<Case> { { "Save", true, false, true }, { "DonTSave", true, false, false },
             { "Cancel", true, true, false }, { "", false, false, false } }) {
        AppTestState fresh;
        fresh.dialogs.answers << c.answer;
        // The save dialog and the document give the same path, so a save writes kept.OND whichever
        // of the two it uses.
        fresh.saveDialog.path = fresh.core.data.file(QStringLiteral("kept.OND"));
        App::NouveauDocument();
        Class_Document* document = OpenDocuments::current();
        document->CheminFichier = fresh.core.data.file(QStringLiteral("kept.OND"));
        DocumentTestAccess::setModified(*document, c.modified);
        EXPECT_EQ(App::FermerDocument(0), c.stays) << c.answer.toStdString();
        EXPECT_EQ(OpenDocuments::count(), c.stays ? 1 : 0) << c.answer.toStdString();
        EXPECT_EQ(fresh.dialogs.asked, c.modified ? QStringList({ "Untitled 0" }) : QStringList())
            << c.answer.toStdString();
        EXPECT_EQ(Files::exists(fresh.core.data.file(QStringLiteral("kept.OND"))), c.written) << c.answer.toStdString();
        // A closed document's path enters the recent list even when its changes were refused and
        // no file was written, as in the DonTSave case.
        EXPECT_EQ(Variables::AnciensDocs,
            c.stays ? QStringList() : QStringList({ fresh.core.data.file(QStringLiteral("kept.OND")) }))
            << c.answer.toStdString();
    }
}

TEST_F(Documents, ASaveWhoseDialogIsCancelledKeepsTheDocumentOpen)
{
    app.dialogs.answers << QStringLiteral("Save");
    // The document has no path set and the save dialog no file chosen, so the answer Save ends in
    // a cancelled dialog. The document has to stay open and modified.
    openModified(1, false);
    EXPECT_TRUE(App::FermerDocument(0));
    EXPECT_EQ(OpenDocuments::count(), 1);
    EXPECT_TRUE(OpenDocuments::at(0)->Modifie());
}

TEST_F(Documents, ClosingTheCurrentDocumentLeavesNoCurrentDocument)
{
    App::NouveauDocument();
    App::NouveauDocument();
    App::FermerDocument(1);
    // Untitled 0 is still open but does not take the place of the closed one.
    EXPECT_EQ(OpenDocuments::current(), nullptr);
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
    Class_Document outsider;
    // A document that is not in the open list gives false, the same result as one that was closed.
    EXPECT_FALSE(App::FermerDocument(outsider));
}

TEST_F(Documents, QuitStopsAtACancelAndWritesNothing)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    openModified(3, true);
    // The answers are used in order: the first document closes unsaved, the second cancels, and
    // the third is never asked.
    app.dialogs.answers << QStringLiteral("DonTSave") << QStringLiteral("Cancel");
    // True means that the quit was stopped. The first document stays closed all the same, and the
    // settings file is not written.
    EXPECT_TRUE(App::_FichierQuitter_Action());
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 1", "Untitled 2" }));
    EXPECT_EQ(app.dialogs.asked, QStringList({ "Untitled 0", "Untitled 1" }));
    EXPECT_TRUE(app.core.prefsFile().isEmpty());
}

TEST_F(Documents, QuitWithNothingModifiedWritesTheSettings)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    App::NouveauDocument();
    // False means that the quit goes ahead. An untouched new document closes without a question.
    EXPECT_FALSE(App::_FichierQuitter_Action());
    EXPECT_EQ(OpenDocuments::count(), 0);
    EXPECT_TRUE(app.core.prefsFile().startsWith("ONDES 4 Prefs"));
}

// The parts-list window is still open at the quit: its columns as the user
// left them reach the preferences file all the same.
TEST_F(Documents, QuitKeepsThePartListColumnsOfItsOpenWindow)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    // A QPointer becomes null when its window is deleted, so the delete at the end does no harm if
    // the quit has already removed it.
    QPointer<FenetreNomenclature> parts = FenetreNomenclature::Show();
    // Adds a column, renames the first and removes the second, so that the file must show an
    // addition, a change and a removal.
    QTest::mouseClick(parts->boutonAjouterLigne, Qt::LeftButton);
    parts->ListeColonne->item(0)->setText(QStringLiteral("Reference"));
    parts->ListeColonne->setCurrentRow(1);
    QTest::mouseClick(parts->boutonSupprimerLigne, Qt::LeftButton);
    EXPECT_FALSE(App::_FichierQuitter_Action());
    const QString written = QString::fromUtf8(app.core.prefsFile());
    // The number written is the last index, not the count: 2 for the three titles numbered 0 to 2.
    for (const char* line : { "number of nomenclature lines : 2", "Nomenclature title n° 0 : Reference",
             "Nomenclature title n° 1 : Case", "Nomenclature title n° 2 : Nouvelle colonne" })
        EXPECT_TRUE(written.contains(QString::fromUtf8(line))) << line;
    delete parts.data();
}

TEST_F(Documents, QuitCountsTheBrowsersOpenNowLessOne)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    // Differs from what the hook gives, to show which one is counted: one browser open now gives 1
    // - 1 = 0, whereas the old value 3 would not.
    Variables::Nmb_Palettes_Composants = 3;
    AppHooks::get().openComponentBrowsers = [] { return 1; };
    EXPECT_FALSE(App::_FichierQuitter_Action());
    EXPECT_EQ(Variables::Preferences->VALRead(QStringLiteral("Windows"), QStringLiteral("Number Component window")),
        QStringLiteral("0"));
}

TEST_F(Documents, SaveAndCloseAllAsksEveryDocumentAndKeepsACancelledOneAsItWas)
{
    // These documents are not modified, yet this command asks about each of them, where closing
    // one alone would not.
    App::NouveauDocument();
    App::NouveauDocument();
    app.dialogs.answers << QStringLiteral("DonTSave") << QStringLiteral("DonTSave");
    App::_FichierFermeretEnregistrerTout_Action();
    EXPECT_EQ(app.dialogs.asked, QStringList({ "Untitled 0", "Untitled 1" }));
    EXPECT_EQ(OpenDocuments::count(), 0);

    app.dialogs.asked.clear();
    for (int i = 0; i < 3; ++i)
        App::NouveauDocument();
    // The two answers set above are used up, so these questions get none, which counts as a
    // cancel: the three documents stay open and unmodified.
    App::_FichierFermeretEnregistrerTout_Action();
    EXPECT_EQ(app.dialogs.asked, QStringList({ "Untitled 2", "Untitled 2", "Untitled 2" }));
    EXPECT_EQ(OpenDocuments::count(), 3);
    EXPECT_FALSE(OpenDocuments::at(0)->Modifie());
    // No document is current afterwards, although three are still open.
    EXPECT_EQ(OpenDocuments::current(), nullptr);
}

TEST_F(Documents, AClosedDocumentBecomesTheNewestRecentDocument)
{
    // The newest entry is the last one. Closing /a.OND again moves it from the front to the end
    // and does not list it twice.
    Variables::AnciensDocs = { QStringLiteral("/a.OND"), QStringLiteral("/b.OND") };
    App::NouveauDocument();
    OpenDocuments::current()->CheminFichier = QStringLiteral("/a.OND");
    App::NouveauDocument(); // never saved: adds nothing
    // The last index is closed first, so that index 0 still means the document with the path.
    App::FermerDocument(1);
    App::FermerDocument(0);
    EXPECT_EQ(Variables::AnciensDocs, QStringList({ "/b.OND", "/a.OND" }));
}

TEST_F(Documents, ARecentDocumentWhoseFileIsGoneLeavesTheList)
{
    const QString kept = writeDocument(QStringLiteral("kept.OND"));
    const QString gone = app.core.data.file(QStringLiteral("gone.OND"));
    Variables::AnciensDocs = { gone, kept };
    // Index 0 is the missing file. Its entry is removed, so the same index opens kept.OND further
    // down.
    App::_FichierAnciens_Action(0);
    EXPECT_EQ(app.errors.reported(), "2 : This document cannot be open\u00A0!\r" + gone.toStdString() + "\n")
        << "the path on a line of its own";
    EXPECT_EQ(Variables::AnciensDocs, QStringList({ kept }));
    EXPECT_EQ(OpenDocuments::count(), 0);
    App::_FichierAnciens_Action(0);
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "kept.OND" }));
    // An index past the end of the list opens nothing.
    App::_FichierAnciens_Action(5);
    EXPECT_EQ(OpenDocuments::count(), 1);
}

// The page setup is saved with the document: a new one marks it modified
// with an undo snapshot; the same one again changes nothing.
TEST_F(Documents, APageSetupChangeIsAnEdit)
{
    App::NouveauDocument();
    Class_Document* document = OpenDocuments::current();
    QList<QSize> frames;
    // The hook stands for the setup dialog: it notes the frame it is given and returns the same
    // setup each time, so the second call brings no change.
    AppHooks::get().pageSetup = [&frames](const QString&, QSize frame) {
        frames << frame;
        return std::optional<AppHooks::PageSetup>(AppHooks::PageSetup { QStringLiteral("A4 portrait"), 800, 1100 });
    };
    // Cleared before each call, so that a flag found set afterwards comes from the page setup.
    DocumentTestAccess::setModified(*document, false);
    App::OuvrirPrefImpression();
    // The first page setup is given the frame the print window prints first.
    EXPECT_EQ(frames, QList<QSize> { QSize(document->PageL->SizeH, document->PageL->SizeV) });
    EXPECT_EQ(document->SettingPrint, QStringLiteral("A4 portrait"));
    EXPECT_TRUE(document->Modifie());
    EXPECT_NE(document->DocSauve, nullptr);
    DocumentTestAccess::setModified(*document, false);
    // The first snapshot is dropped, so a pointer still null after the second call shows that no
    // new one was made.
    document->DocSauve.reset();
    App::OuvrirPrefImpression();
    EXPECT_FALSE(document->Modifie());
    EXPECT_EQ(document->DocSauve, nullptr);
}
