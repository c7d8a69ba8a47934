#include "core/LANGAGE.h"

#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "platform/Files.h"
#include "platform/PlatformServices.h"
#include "platform/TextTools.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace LANGAGE {

bool Langue_Chargee = false;

namespace {

const QString fileName = QStringLiteral("Ondes_Lang.txt");
const QString header = QStringLiteral("ONDES 4 LANGUAGE FILE");
const QString chapterSeparator = QStringLiteral("\r\r[Chapter] ");
const QString entrySeparator = QStringLiteral("\r#");
const QString noLanguage = QStringLiteral("<none>");

// Texts in memory break their lines with a line feed, whatever the file
// used: a carriage return, alone or before a line feed, becomes one.
QString lineFeeds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The rows in file order, with an index that answers as a scan from the
// start would: the first row of each chapter name, and the rows of each
// English text in ascending order.
struct Rows {
    QStringList chapterTitle;
    QStringList englishText;
    QStringList translationText;
    QHash<QString, qsizetype> firstRowOfChapter;
    QHash<QString, QList<qsizetype>> rowsOfText;

    void append(const QString& chapter, const QString& english, const QString& translation)
    {
        const qsizetype row = chapterTitle.size();
        chapterTitle << chapter;
        englishText << lineFeeds(english);
        translationText << lineFeeds(translation);
        const QString chapterKey = chapter.toCaseFolded();
        if (!firstRowOfChapter.contains(chapterKey))
            firstRowOfChapter.insert(chapterKey, row);
        rowsOfText[englishText.last().toCaseFolded()] << row;
    }

    // The first row holding text at or after the chapter's first row, when it
    // lies in that chapter; -1 otherwise.
    qsizetype find(const QString& text, const QString& chapter, qsizetype chapterRow) const
    {
        const auto found = rowsOfText.constFind(text.toCaseFolded());
        if (found == rowsOfText.cend())
            return -1;
        const auto at = std::lower_bound(found->cbegin(), found->cend(), chapterRow);
        if (at == found->cend() || !TextTools::equalsIgnoreCase(chapterTitle[*at], chapter))
            return -1;
        return *at;
    }
};

struct State {
    Rows rows;
    QStringList winNameTitle;
    QStringList winNameName;
    std::function<void()> chooser;
    ReportTargets targets = defaultReportTargets();
};

State& state()
{
    static State instance;
    return instance;
}

// The pieces of text cut at separator; an empty text has none.
QStringList pieces(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// What follows the header line of a language file; nothing when the file
// cannot be read or starts with another line. Either is shown to the user:
// the program then runs in English.
std::optional<QString> languageText(const QString& path)
{
    QByteArray bytes;
    Files::ReadFailure failure = Files::ReadFailure::None;
    QString reason;
    if (!Files::readAll(path, bytes, &failure, &reason)) {
        if (failure == Files::ReadFailure::Missing)
            MethodesGlobales::Erreur(QStringLiteral("The language file is missing : "), path, 2);
        else
            MethodesGlobales::Erreur(
                QStringLiteral("The language file can't be read : "), FileReports::withReason(path, reason), 2);
        return std::nullopt;
    }
    const qsizetype lineEnd = bytes.indexOf('\r');
    if (!TextTools::equalsIgnoreCase(QString::fromUtf8(bytes.left(lineEnd < 0 ? bytes.size() : lineEnd)), header)) {
        MethodesGlobales::Erreur(QStringLiteral("This is not a language file : "), path, 2);
        return std::nullopt;
    }
    return lineEnd < 0 ? QString() : QString::fromUtf8(bytes.mid(lineEnd + 1));
}

// A language name from the preferences is a plain child of the data folder:
// it never names a path elsewhere.
bool isPlainChildName(const QString& name)
{
    return !name.contains(u'/') && !name.contains(QChar(0)) && name != u"." && name != u"..";
}

// The language folder ending with "/", or empty when it does not exist.
QString languageFolder(const QString& name)
{
    const QString data = Files::dataFolder();
    if (!Files::isFolder(data) || !isPlainChildName(name))
        return {};
    const QString folder = Files::childPath(data, name);
    return Files::isFolder(folder) ? folder + u'/' : QString();
}

void quitForMissingFolder(const QString& name)
{
    state().targets.errorLog(QStringLiteral("Data Folder in Language ") + name + QStringLiteral(" not found."));
    PlatformServices::current().showMessage(QStringLiteral("Quit : Data Folder in Language ") + name
        + QStringLiteral(" not found. Perhaps you have move the \"Ondes Data\" Folder. To reset prefs, press alt "
                         "key at start of Ondes"));
    PlatformServices::current().quit(1);
}

QString chapterName(const QString& chapter)
{
    return chapter.left(chapter.indexOf(u'\r'));
}

// Appends the rows of chapter index k; false (reported) when the two files
// disagree on it.
bool loadChapter(const QString& reference, const QString& chosen, qsizetype k)
{
    const QString& language = Variables::FichierLangue;
    const QString name = chapterName(reference);
    if (!TextTools::equalsIgnoreCase(name, chapterName(chosen))) {
        Erreur_NonLangue(QStringLiteral("Langage Error : Not good chapter's name in the langage file : ") + language
            + QStringLiteral(", Chapter : ") + QString::number(k));
        return false;
    }
    const QStringList english = pieces(reference, entrySeparator);
    const QStringList translated = pieces(chosen, entrySeparator);
    if (english.size() != translated.size()) {
        Erreur_NonLangue(QStringLiteral("Langage Error : Line number Error in langage file ") + language
            + QStringLiteral(", Chapter : ") + QString::number(k));
        return false;
    }
    for (qsizetype j = 1; j < english.size(); ++j)
        state().rows.append(name, english[j], translated[j]);
    return true;
}

qsizetype indexOfTitle(const QString& title)
{
    const QStringList& titles = state().winNameTitle;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (TextTools::equalsIgnoreCase(titles[i], title))
            return i;
    }
    return -1;
}

QString valueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return TextTools::numberToText(value.toDouble());
    return value.toString();
}

enum class Missing { None, Chapter, Word };

QString lookUp(const QString& text, const QString& chapter, Missing& gap)
{
    const Rows& rows = state().rows;
    const auto chapterRow = rows.firstRowOfChapter.constFind(chapter.toCaseFolded());
    if (chapterRow == rows.firstRowOfChapter.cend()) {
        gap = Missing::Chapter;
        return text;
    }
    const qsizetype row = rows.find(text, chapter, *chapterRow);
    if (row < 0) {
        gap = Missing::Word;
        return text;
    }
    return rows.translationText[row];
}

void reportMissing(Missing gap, const QString& text, const QString& chapter)
{
    if (gap == Missing::Chapter)
        Erreur_NonLangue(QStringLiteral("Langage Error : The language chapter [") + chapter
            + QStringLiteral("] was not found in language file."));
    else if (gap == Missing::Word)
        Erreur_NonLangue(QStringLiteral("Langage Error : Missing word [") + lineFeeds(text)
            + QStringLiteral("] in chapter [") + chapter + QStringLiteral("] in language file [")
            + Variables::FichierLangue + QStringLiteral("]."));
}

// Reads the rows only.
QString translate(const QString& text, const QString& chapter, Missing& gap)
{
    gap = Missing::None;
    if (text.isEmpty())
        return {};
    // A line feed, not the carriage return of the files: it is what breaks a
    // line in the widgets that show the text, and the one form texts have in
    // memory, so that a key matches its row whichever form the caller used.
    const QString key = lineFeeds(text);
    const QString result = Langue_Chargee ? lookUp(key, chapter, gap) : key;
    return TextTools::replaceAllIgnoreCase(result, QStringLiteral("/n"), QStringLiteral("\n"));
}

} // namespace

bool Langue_LireFichier()
{
    if (Variables::FichierLangue.isEmpty() && state().chooser)
        state().chooser();
    const QString language = Variables::FichierLangue;
    if (language.isEmpty() || TextTools::equalsIgnoreCase(language, noLanguage))
        return false;
    const QString folder = languageFolder(language);
    if (folder.isEmpty()) {
        quitForMissingFolder(language);
        return false;
    }
    Variables::DossierData = folder;

    const QString englishFolder = Files::childPath(Files::dataFolder(), QStringLiteral("English")) + u'/';
    const QString chosenPath = Files::childPath(folder, fileName);
    const QString referencePath = Files::childPath(englishFolder, fileName);
    // English read once, so that a bad file is reported once.
    const std::optional<QString> chosenText = languageText(chosenPath);
    const std::optional<QString> referenceText = referencePath == chosenPath ? chosenText : languageText(referencePath);
    if (!chosenText || !referenceText)
        return false;
    const QStringList chosen = pieces(*chosenText, chapterSeparator);
    const QStringList reference = pieces(*referenceText, chapterSeparator);
    if (chosen.size() != reference.size()) {
        Erreur_NonLangue(QStringLiteral("Langage Error : Not good chapter's number in the langage file : ") + language);
        return false;
    }
    for (qsizetype k = 1; k < reference.size(); ++k) {
        if (!loadChapter(reference[k], chosen[k], k - 1))
            return false;
    }
    return reference.size() > 1;
}

QString Langue(const QString& text, const QString& chapter, const QVariantList& values)
{
    Missing gap = Missing::None;
    QString result = translate(text, chapter, gap);
    reportMissing(gap, text, chapter);
    // Each value takes the first marker still present, so a value holding
    // "/val" receives the next value.
    for (const QVariant& value : values)
        result = TextTools::replaceFirstIgnoreCase(result, QStringLiteral("/val"), valueText(value));
    return result;
}

QString quietTranslation(const QString& text, const QString& chapter, bool& missing)
{
    Missing gap = Missing::None;
    QString result = translate(text, chapter, gap);
    missing = gap != Missing::None;
    return result;
}

void Lang_DeclareWinName(const QString& title, const QString& chapter)
{
    State& s = state();
    if (indexOfTitle(title) >= 0)
        return;
    s.winNameTitle << title;
    s.winNameName << chapter;
}

QString Lang_GetWinName(const QString& title)
{
    const qsizetype at = indexOfTitle(title);
    if (at < 0) {
        Erreur_NonLangue(QStringLiteral("Langage Error : The chapter for window [") + title
            + QStringLiteral("] was not found in language file."));
        return {};
    }
    return state().winNameName[at];
}

void Erreur_NonLangue(const QString& message)
{
    const ReportTargets& targets = state().targets;
    if (Variables::DisplayMissingTraduction)
        targets.statusLine(message);
    targets.errorLog(message + u'\r');
    targets.errorHistory(QStringLiteral("4 : ") + message, 2);
}

const QStringList& Chapitre()
{
    return state().rows.chapterTitle;
}

const QStringList& Anglais()
{
    return state().rows.englishText;
}

const QStringList& Traduction()
{
    return state().rows.translationText;
}

void setLanguageChooser(std::function<void()> chooser)
{
    state().chooser = std::move(chooser);
}

ReportTargets defaultReportTargets()
{
    return { MethodesGlobales::Message, MethodesGlobales::Fichier_Rapporter_Une_Erreur,
        MethodesGlobales::Erreur_AjouterHistorique };
}

void setReportTargets(ReportTargets targets)
{
    state().targets = std::move(targets);
}

void resetState()
{
    State& s = state();
    s.rows = Rows();
    s.winNameTitle.clear();
    s.winNameName.clear();
    Langue_Chargee = false;
}

} // namespace LANGAGE
