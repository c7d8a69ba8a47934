/*
 * Checks that a save that fails changes neither the document, its title, the remembered path nor
 * the file on disk, and is reported once with the path and the system's reason. The fixture
 * prepares a writable folder with a locked one inside, and runs each save as an ordinary user so
 * that the permission bits count. The parameterised test saves once, marks the document modified,
 * provokes one failure and compares snapshots taken before and after. The last test does the same
 * for a document that has never been saved.
 */
#include "AppTestState.h"
#include "FileSizeLimit.h"
#include "OrdinaryUser.h"

#include "DocumentTestAccess.h"
#include "core/Classe_Preference.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A document with its window, saved once as "board.OND" in a folder that the
// ordinary user may write, then edited.
class FailedSave : public ::testing::Test {
protected:
    FailedSave()
    {
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        folder = app.core.data.file(QStringLiteral("work/"));
        QDir().mkpath(folder + QStringLiteral("locked"));
        // Creating a file needs write and search permission on its folder, and reaching it needs
        // search permission on the folders above, so both are opened. chmod sets the exact bits
        // whatever the umask.
        for (const QString& open : { app.core.data.path(), folder })
            chmod(QFile::encodeName(open).constData(), 0777);
        // 0555 lets the user enter and list the folder but not create a file in it. It comes after
        // mkpath, which makes the folder.
        chmod(QFile::encodeName(folder + QStringLiteral("locked")).constData(), 0555);
        App::NouveauDocument();
        document = OpenDocuments::current();
    }
    // The cast is unchecked: it relies on the document having been opened with its window.
    Window_Document& window() { return *static_cast<Window_Document*>(document->MyWindow); }
    QString title() const { return DocumentWindows::of(*document)->windowTitle(); }
    QString lastSaved() const
    {
        // The default is an empty string, which is how a test sees that no save has been recorded.
        return Variables::Preferences->Val_Read(
            QStringLiteral("LastDocuments"), QStringLiteral("Last Saved Doc Path"), QString());
    }
    void saveAs(const QString& path)
    {
        app.saveDialog.path = path;
        // The object lives to the end of the function, so it covers the save and nothing the test
        // does around it.
        const OrdinaryUser user;
        window()._FichierEnregistrerSous_Action();
    }
    // A document without a path asks the save dialog, so the caller sets saveDialog.path first;
    // one with a path is written there without asking.
    void save()
    {
        const OrdinaryUser user;
        window()._FichierEnregistrer_Action();
    }
    // The first save, then an edit.
    void savedAndEdited()
    {
        saveAs(folder + QStringLiteral("board.OND"));
        // A failed ASSERT leaves only this helper, not the test that called it. The parameterised
        // test catches that case when it checks its first snapshot.
        ASSERT_EQ(document->CheminFichier, folder + QStringLiteral("board.OND"));
        ASSERT_FALSE(document->Modifie());
        DocumentTestAccess::setModified(*document, true);
    }

    AppTestState app;
    DocumentWindows windows;
    QString folder;
    Class_Document* document = nullptr;
};

// What the user sees of the document: nothing changes when the save fails.
struct Seen {
    QString title;
    QString name;
    QString path;
    QString lastSaved;
    bool modified;
    // Compares every field, so a field added here joins the check, but seen() and the printing
    // below must be extended by hand.
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print both snapshots readably.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.title.toStdString() << " | " << seen.name.toStdString() << " | " << seen.path.toStdString()
               << " | " << seen.lastSaved.toStdString() << " | " << seen.modified;
}

struct Failure {
    const char* label;
    bool saveAs; // else the document is saved where it is
    // An errno value: it selects how the failure is set up and, through qt_error_string, the text
    // the report must hold.
    int error; // the system's reason
};

class FailedSaveOf : public FailedSave, public ::testing::WithParamInterface<Failure> {
protected:
    Seen seen()
    {
        return { title(), document->NomDocument, document->CheminFichier, lastSaved(), document->Modifie() };
    }
};

TEST_P(FailedSaveOf, LeavesTheDocumentAsItWasAndReportsThePathAndTheReason)
{
    const Failure& failure = GetParam();
    savedAndEdited();
    const QString board = folder + QStringLiteral("board.OND");
    QByteArray onDisk;
    ASSERT_TRUE(Files::readAll(board, onDisk));
    const Seen before = seen();
    // Pins the starting state to known values, so that an unchanged snapshot later really means a
    // saved and edited document.
    ASSERT_EQ(before, (Seen { "board.OND", "board.OND", board, board, true }));

    QString destination = board;
    // Save As with EACCES aims at the locked folder, while a plain save makes board.OND itself
    // read-only. The long name has 304 characters, above the 255 bytes Linux file systems commonly
    // allow. EFBIG matches no branch: the destination stays board.OND and the size limit below
    // causes the failure.
    if (failure.error == EACCES && failure.saveAs)
        destination = folder + QStringLiteral("locked/other.OND");
    else if (failure.error == EACCES)
        chmod(QFile::encodeName(board).constData(), 0444);
    else if (failure.error == ENAMETOOLONG)
        destination = folder + QString(300, u'n') + QStringLiteral(".OND");
    // Only errors from the failing save may count in the size check below.
    app.errors.shown.clear();
    if (failure.saveAs) {
        saveAs(destination);
    } else {
        // The limit also holds for the read-only case, which must still report EACCES. It ends
        // with this block, before the checks.
        const FileSizeLimit full(16);
        save();
    }

    EXPECT_EQ(seen(), before);
    ASSERT_EQ(app.errors.shown.size(), 1u) << app.errors.reported();
    const auto& [text, level] = app.errors.shown.back();
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(text.contains(destination)) << text.toStdString();
    EXPECT_TRUE(text.contains(qt_error_string(failure.error))) << text.toStdString();
    QByteArray after;
    ASSERT_TRUE(Files::readAll(board, after));
    // The earlier save must survive byte for byte: a failed write may not leave board.OND cut
    // short or partly replaced.
    EXPECT_EQ(after, onDisk);
}

// As root no folder is locked: the test takes an ordinary user for the save.
// A file size limit stands for a full disk.
INSTANTIATE_TEST_SUITE_P(Saves, FailedSaveOf,
    ::testing::Values(Failure { "ReadOnlyFolder", true, EACCES }, Failure { "ReadOnlyFile", false, EACCES },
        Failure { "NameTooLong", true, ENAMETOOLONG }, Failure { "FullDisk", false, EFBIG }),
    [](const auto& info) { return std::string(info.param.label); });

// Today's fault: the failing path became the document's, so the next save
// went there without asking.
TEST_F(FailedSave, AnUntitledDocumentStaysUntitledAndTheNextSaveAsksAgain)
{
    // The document has no path yet, so this plain save goes through the dialog, which answers with
    // the locked folder.
    app.saveDialog.path = folder + QStringLiteral("locked/board.OND");
    save();
    EXPECT_EQ(title(), QStringLiteral("Untitled 0"));
    EXPECT_EQ(document->NomDocument, QStringLiteral("Untitled 0"));
    EXPECT_TRUE(document->CheminFichier.isEmpty());
    EXPECT_TRUE(lastSaved().isEmpty());
    app.saveDialog.path = folder + QStringLiteral("board.OND");
    save();
    // One dialog for each save. Had the locked path been kept, the second save would not have
    // asked and the count would be 1.
    EXPECT_EQ(app.saveDialog.shown, 2);
    EXPECT_EQ(document->CheminFichier, folder + QStringLiteral("board.OND"));
    EXPECT_EQ(title(), QStringLiteral("board.OND"));
    EXPECT_EQ(lastSaved(), folder + QStringLiteral("board.OND"));
}

} // namespace
