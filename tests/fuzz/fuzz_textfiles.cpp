// Feeds arbitrary bytes to the readers of the files the program reads from
// its data folder at start. The first byte picks the file, the rest is what
// the file holds:
//   0 the preferences, read into every setting and written; the file written
//     must read back into the same settings;
//   1 the page sizes, each page's text form read back the same;
//   2 the board font, then a board text laid out with it;
//   3 a language file beside the English one, then texts translated.
// The data folder is a temporary one, best on a memory file system (TMPDIR),
// since every preferences write is flushed to the disk.

#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "core/ClassPage.h"
#include "core/Classe_Preference.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "platform/Files.h"
#include "platform/PlatformServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A message or a quit asked for by a bad language file goes nowhere.
class QuietServices : public PlatformServices {
public:
    void showMessage(const QString&) override { }
    void quit(int) override { }
    bool openUrl(const QUrl&) override { return false; }
};

// The data folder: the shipped English language file, and a language
// "Fuzz" whose file the input replaces.
struct DataFolder {
    DataFolder()
    {
        static QuietServices services;
        PlatformServices::install(&services);
        Files::setDataFolder(folder.path() + u'/');
        QDir(folder.path()).mkpath(QStringLiteral("English/Font"));
        QDir(folder.path()).mkpath(QStringLiteral("Fuzz"));
        QFile::copy(QStringLiteral(ONDES_DATA_DIR "/English/Ondes_Lang.txt"), file("English/Ondes_Lang.txt"));
    }

    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    void write(const char* name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            std::abort();
    }

    QTemporaryDir folder;
};

// The settings as a store written from them alone holds them.
QByteArray settingsText(const DataFolder& data)
{
    std::unique_ptr<Classe_Preference> store = std::move(Variables::Preferences);
    Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("Settings"));
    Variables::Sauver_Variables();
    Variables::Preferences->Fichier_Ecrire();
    Variables::Preferences = std::move(store);
    QByteArray text;
    Files::readAll(data.file("Settings"), text);
    return text;
}

// Reads the preferences file into every setting, then writes the file back
// as the program does at quit; the settings read.
QByteArray readAndWriteSettings(const DataFolder& data)
{
    LANGAGE::resetState();
    Variables::Initialiser_variables();
    const QByteArray settings = settingsText(data);
    Variables::Sauver_Variables();
    Variables::Preferences->Fichier_Ecrire();
    return settings;
}

// The order of the entries may change (one with an empty value is dropped on
// reading and added again at the end); the settings may not.
void preferences(const DataFolder& data, const QByteArray& bytes)
{
    data.write("ONDES 4 Prefs", bytes);
    const QByteArray first = readAndWriteSettings(data);
    const QByteArray second = readAndWriteSettings(data);
    if (first != second) {
        std::fprintf(stderr, "Read:\n%s\nRead back:\n%s\n", first.constData(), second.constData());
        std::abort();
    }
}

void pageSizes(const DataFolder& data, const QByteArray& bytes)
{
    data.write("English/pages_description.txt", bytes);
    Variables::DossierData = data.file("English/");
    Variables::LoadPages();
    for (const auto& page : Variables::PagesList) {
        const QString text = page->Export();
        if (ClassPage(text).Export() != text) {
            std::fprintf(stderr, "Page text not read back:\n%s\n", qPrintable(text));
            std::abort();
        }
    }
    Variables::PagesList.clear();
}

void boardFont(const DataFolder& data, const QByteArray& bytes)
{
    data.write("English/Font/default", bytes);
    Variables::DossierData = data.file("English/");
    Polices::clearAll();
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    Class_Document document(false);
    ZeRoutageNewTexte text(QStringLiteral("Az09 !~\u00E9"), 1000, 2000, &document);
    text.CalcMinMax();
    Polices::clearAll();
}

void languageFile(const DataFolder& data, const QByteArray& bytes)
{
    data.write("Fuzz/Ondes_Lang.txt", bytes);
    Variables::FichierLangue = QStringLiteral("Fuzz");
    LANGAGE::resetState();
    LANGAGE::Langue_Chargee = LANGAGE::Langue_LireFichier();
    LANGAGE::Langue(QStringLiteral("Untitled"), QStringLiteral("Document"));
    LANGAGE::Langue(QStringLiteral("Error in reading file."), QStringLiteral("Errors"), { 1, QStringLiteral("/val") });
    LANGAGE::resetState();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DataFolder folder;
    if (size == 0)
        return 0;
    MethodesGlobales::HistoriqueErreurs.clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 4) {
    case 0:
        preferences(folder, bytes);
        break;
    case 1:
        pageSizes(folder, bytes);
        break;
    case 2:
        boardFont(folder, bytes);
        break;
    default:
        languageFile(folder, bytes);
        break;
    }
    return 0;
}
