#include "AppTestState.h"

#include "app/QtAppDialogs.h"
#include "core/Classe_Preference.h"
#include "output_windows/OutputHooks.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records the name each save dialog proposes and answers Cancel.
class ProposingDialog : public SaveDialog {
public:
    ProposingDialog() { SaveDialog::install(this); }
    ~ProposingDialog() override { SaveDialog::install(nullptr); }
    QString askPlain(const QString& proposedName) override
    {
        proposed << proposedName;
        return QString();
    }
    QString ask(const QString&, const QString&, const QString&, const QString& proposedName) override
    {
        proposed << proposedName;
        return QString();
    }

    QStringList proposed;
};

// A document opened from its folder, edited and saved with the keys, as a
// user does.
class SaveBesideTheDocument : public ::testing::Test {
protected:
    SaveBesideTheDocument()
    {
        EXPECT_TRUE(Files::readAll(QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/Board.OND"), board));
        folder = QFile::encodeName(app.core.data.file(QStringLiteral("work")));
        QDir().mkpath(QFile::decodeName(folder));
        folder += '/';
    }

    // Opens the document at path as the command line does, clears it and
    // saves it with Ctrl+S; the document opened, none when it did not open.
    Class_Document* openClearAndSave(const QByteArray& path)
    {
        App::Event_Open({ Files::decodeName(path) });
        EXPECT_EQ(OpenDocuments::count(), 1) << app.errors.reported();
        if (OpenDocuments::count() != 1)
            return nullptr;
        Class_Document& document = *OpenDocuments::at(0);
        DocumentMainWindow* window = DocumentWindows::of(document);
        EXPECT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier); // select all
        QTest::keyClick(window->windowHandle(), Qt::Key_Backspace, Qt::ControlModifier); // clear
        EXPECT_TRUE(document.Objets.empty());
        EXPECT_TRUE(document.Modifie());
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(document.Modifie());
        return &document;
    }

    // The names in the folder, as the system holds them.
    QList<QByteArray> namesInFolder() const
    {
        QList<QByteArray> names;
        DIR* entries = ::opendir(folder.constData());
        while (const dirent* entry = entries != nullptr ? ::readdir(entries) : nullptr) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        if (entries != nullptr)
            ::closedir(entries);
        std::sort(names.begin(), names.end());
        return names;
    }

    static QByteArray read(const QByteArray& path)
    {
        QByteArray bytes;
        EXPECT_TRUE(Files::readAll(Files::decodeName(path), bytes)) << path.toStdString();
        return bytes;
    }

    AppTestState app;
    DocumentWindows windows;
    ProposingDialog saveDialog;
    QByteArray board;
    QByteArray folder;
};

// A link at the preview picture's name, as an archive or a shared folder may
// bring, is replaced by the picture, whether it names a file of the user's or
// none: the file it points to keeps its bytes, none is made where it points,
// and the picture is a file of its own that no one else may write or run.
TEST_F(SaveBesideTheDocument, ALinkAtThePreviewsNameIsReplacedNotWrittenThrough)
{
    const QByteArray kept = "export PATH=/usr/bin\n";
    app.core.data.write(QStringLiteral("bashrc"), kept);
    for (const QString& target : { QStringLiteral("bashrc"), QStringLiteral("profile") }) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray preview = folder + ".doc.OND.preview.png";
        ::unlink(preview.constData());
        ASSERT_TRUE(Files::writeAtomically(Files::decodeName(folder + "doc.OND"), board));
        ASSERT_TRUE(QFile::link(app.core.data.file(target), QFile::decodeName(preview)));

        Class_Document* document = openClearAndSave(folder + "doc.OND");
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(read(folder + "doc.OND"), document->fileBytes());
        EXPECT_EQ(read(QFile::encodeName(app.core.data.file(QStringLiteral("bashrc")))), kept);
        EXPECT_FALSE(QFileInfo::exists(app.core.data.file(QStringLiteral("profile"))));
        EXPECT_FALSE(QFileInfo(QFile::decodeName(preview)).isSymLink());
        EXPECT_FALSE(QImage::fromData(read(preview), "PNG").isNull());
        struct stat status { };
        ASSERT_EQ(::stat(preview.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0133, 0U) << std::oct << (status.st_mode & 0777);
        EXPECT_EQ(app.errors.reported(), "");
        App::FermerDocument(*document);
    }
}

// A document that is a link the user made is saved where the link points;
// the link stays.
TEST_F(SaveBesideTheDocument, ADocumentThatIsALinkIsSavedWhereItPoints)
{
    QDir().mkpath(QFile::decodeName(folder + "real"));
    ASSERT_TRUE(Files::writeAtomically(Files::decodeName(folder + "real/board.OND"), board));
    ASSERT_TRUE(QFile::link(QStringLiteral("real/board.OND"), QFile::decodeName(folder + "linked.OND")));

    Class_Document* document = openClearAndSave(folder + "linked.OND");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(QFileInfo(QFile::decodeName(folder + "linked.OND")).isSymLink());
    EXPECT_EQ(read(folder + "real/board.OND"), document->fileBytes());
    EXPECT_EQ(Files::encodeName(document->CheminFichier), folder + "linked.OND");
    EXPECT_EQ(app.errors.reported(), "");
}

// A name is kept as the bytes given, whether they are not UTF-8 (Latin-1
// here) or a character past the first plane (U+1F4C1, whose second half lies
// among the codes that stand for bytes that are not text): Ctrl+S writes the
// same file without asking, the title shows what it can, and Save As
// proposes the file itself.
TEST_F(SaveBesideTheDocument, ANameIsSavedToTheSameFileWhateverItsBytes)
{
    const struct {
        QByteArray name;
        QString title;
    } cases[] = {
        { "caf\xe9_\xff.OND", QStringLiteral("caf\uFFFD_\uFFFD.OND") },
        { "\xf0\x9f\x93\x81 board.OND", QStringLiteral("\U0001F4C1 board.OND") },
    };
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name.toHex().toStdString());
        ASSERT_TRUE(Files::writeAtomically(Files::decodeName(folder + name), board));

        Class_Document* document = openClearAndSave(folder + name);
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(saveDialog.proposed.isEmpty());
        EXPECT_EQ(read(folder + name), document->fileBytes());
        EXPECT_EQ(namesInFolder(), (QList<QByteArray> { "." + name + ".preview.png", name }));
        EXPECT_EQ(DocumentWindows::of(*document)->windowTitle(), title);
        EXPECT_EQ(app.errors.reported(), "");

        QTest::keyClick(
            DocumentWindows::of(*document)->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(saveDialog.proposed.size(), 1);
        EXPECT_EQ(Files::encodeName(saveDialog.proposed[0]), folder + name);
        saveDialog.proposed.clear();
        App::FermerDocument(*document);
        for (const QByteArray& left : namesInFolder())
            ::unlink((folder + left).constData());
    }
}

// The settings file is text: such a name reaches neither the last opened
// nor the last saved document, nor the recent ones, when the program quits.
TEST_F(SaveBesideTheDocument, ANameThatIsNotUtf8StaysOutOfTheSettingsFile)
{
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    const QByteArray name = "caf\xe9_\xff.OND";
    ASSERT_TRUE(Files::writeAtomically(Files::decodeName(folder + name), board));
    ASSERT_NE(openClearAndSave(folder + name), nullptr);

    EXPECT_FALSE(App::_FichierQuitter_Action());
    EXPECT_EQ(OpenDocuments::count(), 0);
    const QByteArray written = app.core.prefsFile();
    EXPECT_TRUE(written.startsWith("ONDES 4 Prefs"));
    EXPECT_FALSE(written.contains("/work/caf")) << written.toStdString();
    EXPECT_EQ(app.errors.reported(), "");
}

// The save dialogs, the document's and the exports', give back the name
// they proposed, byte for byte, when the user keeps it.
TEST_F(SaveBesideTheDocument, TheSaveDialogsGiveBackTheNameTheyProposed)
{
    const QByteArray path = folder + "caf\xe9_\xff.OND";
    const QByteArray exported = folder + "caf\xe9_\xff (layer1).gbr";
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible())
            static_cast<QDialog*>(dialog)->accept();
    });
    timer.start(10);
    QtAppDialogs dialogs;
    EXPECT_EQ(Files::encodeName(dialogs.askPlain(Files::decodeName(path))), path);
    EXPECT_EQ(Files::encodeName(OutputHooks::ChoisirFichier(Files::decodeName(exported), QStringLiteral("All (*)"))),
        exported);
}

} // namespace
