/*
 * Keeps preferences as text in three parallel lists, where one index gives an entry's name, value
 * and chapter. Reading a file appends its entries; the typed Val_Read and Val_Write convert to and
 * from text on top of VALRead and VALWrite, which both look entries up through find. Changes stay
 * in memory until Fichier_Ecrire writes the lists out, grouped by chapter. Whatever adds or
 * removes an entry must do so in all three lists.
 */
#include "core/Classe_Preference.h"

#include "core/FileReading.h"
#include "core/FileReports.h"
#include "core/KeyValueLine.h"
#include "core/MethodesGlobales.h"
#include "platform/Files.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"

#include <algorithm>

namespace {

// The writer ends lines with CR; files edited elsewhere may use LF or CRLF.
QStringList splitLines(const QString& text)
{
    // The result has at least one line, even for an empty text, which lets Fichier_Lire take the
    // front one unchecked. "a", CRLF, "b", LF gives "a", "b" and an empty line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CRLF pair, which would otherwise count as an empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

// A value is written on its line: a line break in it (a document's name
// may hold one) would start lines of its own in the file, so it is cut there.
QString firstLine(const QString& value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.left(i);
    }
    return value;
}

// The size is checked first because front and back need a character. "[]" is a header with an
// empty name.
bool isChapterHeader(const QString& line)
{
    return line.size() >= 2 && line.front() == u'[' && line.back() == u']';
}

// The number that follows the first occurrence of letter, up to the next
// letter of the colour text; 0 when the letter is absent.
int colorComponent(const QString& text, QChar letter)
{
    // In "R255G128B000" the letter G leaves "128B000", which gives 128. A number such as 300 is
    // brought down to 255.
    const qsizetype at = TextTools::findIgnoreCase(text, QString(letter));
    if (at < 0)
        return 0;
    const double value = TextTools::leadingNumber(text.mid(at + 1));
    return std::clamp(SafeMath::truncateToInt32(value), 0, 255);
}

} // namespace

Classe_Preference::Classe_Preference(const QString& fileName)
    : Nom_Fichier(fileName)
{
}

QString Classe_Preference::filePath() const
{
    return Files::childPath(Files::dataFolder(), Nom_Fichier);
}

// The first line must be the file's own name, in any case. A file that starts otherwise is
// reported and moved to the trash, and no entry is taken from it. One that cannot be read just
// gives False here.
bool Classe_Preference::Fichier_Lire()
{
    const QString path = filePath();
    QByteArray bytes;
    if (!FileReading::read(path, bytes))
        return false;
    const QStringList lines = splitLines(QString::fromUtf8(bytes));
    if (!TextTools::equalsIgnoreCase(lines.front(), Nom_Fichier)) {
        MethodesGlobales::Erreur(QStringLiteral("Can't read preference file ! "), Nom_Fichier + u'.', 2);
        Files::moveToTrash(path);
        return false;
    }
    readLines(lines.mid(1));
    return true;
}

// A header holds for the lines after it, and entries before the first one get an empty chapter.
// Entries without a value are dropped, which changes nothing for Val_Read: it treats an empty
// value as absent.
void Classe_Preference::readLines(const QStringList& lines)
{
    QString chapter;
    for (const QString& line : lines) {
        if (isChapterHeader(line)) {
            chapter = line.mid(1, line.size() - 2);
            continue;
        }
        const std::optional<KeyValueLine> entry = KeyValueLine::read(line);
        if (entry && !entry->key.isEmpty() && !entry->value.isEmpty())
            append(chapter, entry->key, entry->value);
    }
}

QByteArray Classe_Preference::fileBytes() const
{
    // One name per chapter, whatever its case; the spelling met first is the one written.
    QStringList chapters;
    for (const QString& chapter : Preferences_Chapitre) {
        const bool known = std::any_of(chapters.cbegin(), chapters.cend(),
            [&](const QString& c) { return TextTools::equalsIgnoreCase(c, chapter); });
        if (!known)
            chapters << chapter;
    }
    // Case breaks a tie only, so the order does not depend on which chapter was added first.
    std::sort(chapters.begin(), chapters.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });

    QString text = Nom_Fichier;
    for (const QString& chapter : chapters) {
        // The first CR ends the line before, the second leaves an empty line above the header.
        text += QStringLiteral("\r\r[") + chapter + u']';
        // Entries keep their list order, so of two with the same name the later one still wins
        // once read back.
        for (qsizetype i = 0; i < Preferences_Nom.size(); ++i) {
            if (TextTools::equalsIgnoreCase(Preferences_Chapitre[i], chapter))
                text += u'\r' + Preferences_Nom[i] + KeyValueLine::separator() + firstLine(Preferences_Valeur[i]);
        }
    }
    return text.toUtf8();
}

bool Classe_Preference::Fichier_Ecrire()
{
    const QString path = filePath();
    QString reason;
    if (Files::writeAtomically(path, fileBytes(), &reason))
        return true;
    reportWriteFailure(path, reason);
    return false;
}

// Makes the same report as a failed Fichier_Ecrire, but without writing the preferences.
bool Classe_Preference::checkWritable() const
{
    const QString path = filePath();
    QString reason;
    if (Files::canWriteAtomically(path, &reason))
        return true;
    reportWriteFailure(path, reason);
    return false;
}

void Classe_Preference::reportWriteFailure(const QString& path, const QString& reason)
{
    MethodesGlobales::Erreur(
        QStringLiteral("Can't write preference file ! "), FileReports::withReason(path, reason), 2);
}

// Searches from the end, so the entry added last wins over earlier ones of the same chapter and
// name.
qsizetype Classe_Preference::find(const QString& chapter, const QString& name) const
{
    for (qsizetype i = Preferences_Nom.size() - 1; i >= 0; --i) {
        if (TextTools::equalsIgnoreCase(Preferences_Nom[i], name)
            && TextTools::equalsIgnoreCase(Preferences_Chapitre[i], chapter))
            return i;
    }
    return -1;
}

void Classe_Preference::append(const QString& chapter, const QString& name, const QString& value)
{
    Preferences_Nom << name;
    Preferences_Valeur << value;
    Preferences_Chapitre << chapter;
}

QString Classe_Preference::VALRead(const QString& chapter, const QString& name) const
{
    const qsizetype at = find(chapter, name);
    return at < 0 ? QString() : Preferences_Valeur[at];
}

// Replaces the value that VALRead would return and keeps the name and chapter as first spelled.
void Classe_Preference::VALWrite(const QString& chapter, const QString& name, const QString& value)
{
    const qsizetype at = find(chapter, name);
    if (at < 0)
        append(chapter, name, value);
    else
        Preferences_Valeur[at] = value;
}

// An empty value counts as absent: after storing an empty text, the default is what comes back.
QString Classe_Preference::Val_Read(const QString& chapter, const QString& name, const QString& defaultValue) const
{
    const QString value = VALRead(chapter, name);
    return value.isEmpty() ? defaultValue : value;
}

// Without this overload a string literal would go to the bool one, since C++ prefers turning a
// pointer into bool over building a QString.
QString Classe_Preference::Val_Read(const QString& chapter, const QString& name, const char* defaultValue) const
{
    return Val_Read(chapter, name, QString::fromUtf8(defaultValue));
}

// The fraction is cut off: "12.7" gives 12.
int32_t Classe_Preference::Val_Read(const QString& chapter, const QString& name, int32_t defaultValue) const
{
    const QString value = VALRead(chapter, name);
    return value.isEmpty() ? defaultValue : SafeMath::truncateToInt32(TextTools::leadingNumber(value));
}

// The default serves for a missing value alone; any text other than "Yes", such as "1", is False.
bool Classe_Preference::Val_Read(const QString& chapter, const QString& name, bool defaultValue) const
{
    const QString value = VALRead(chapter, name);
    return value.isEmpty() ? defaultValue : TextTools::equalsIgnoreCase(value, QStringLiteral("Yes"));
}

QColor Classe_Preference::Val_Read(const QString& chapter, const QString& name, const QColor& defaultValue) const
{
    const QString value = VALRead(chapter, name);
    return value.isEmpty() ? defaultValue : colorFromText(value);
}

void Classe_Preference::Val_ReadList(const QString& chapter, const QString& name, QStringList& list) const
{
    list.clear();
    const QString value = VALRead(chapter, name);
    // Splitting an empty text would give a list of one empty string instead of an empty list.
    if (!value.isEmpty())
        list = value.split(u';');
}

void Classe_Preference::Val_Write(const QString& chapter, const QString& name, const QString& value)
{
    VALWrite(chapter, name, value);
}

// Keeps literals away from the bool overload, which would store "Yes" for them.
void Classe_Preference::Val_Write(const QString& chapter, const QString& name, const char* value)
{
    VALWrite(chapter, name, QString::fromUtf8(value));
}

void Classe_Preference::Val_Write(const QString& chapter, const QString& name, int32_t value)
{
    VALWrite(chapter, name, QString::number(value));
}

void Classe_Preference::Val_Write(const QString& chapter, const QString& name, bool value)
{
    VALWrite(chapter, name, value ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void Classe_Preference::Val_Write(const QString& chapter, const QString& name, const QColor& value)
{
    VALWrite(chapter, name, colorText(value));
}

// Takes the name in whichever chapter it stands and removes one entry, the last. The same index
// goes from all three lists, or later entries would get each other's values.
void Classe_Preference::Valeur_Supprimer(const QString& name)
{
    for (qsizetype i = Preferences_Nom.size() - 1; i >= 0; --i) {
        if (TextTools::equalsIgnoreCase(Preferences_Nom[i], name)) {
            Preferences_Nom.removeAt(i);
            Preferences_Valeur.removeAt(i);
            Preferences_Chapitre.removeAt(i);
            return;
        }
    }
}

// Each part is padded to three digits: red 255, green 8, blue 0 gives "R255G008B000".
QString Classe_Preference::colorText(const QColor& color)
{
    return QStringLiteral("R%1G%2B%3")
        .arg(color.red(), 3, 10, QChar(u'0'))
        .arg(color.green(), 3, 10, QChar(u'0'))
        .arg(color.blue(), 3, 10, QChar(u'0'));
}

// The parts are found by their letters, so their order and padding do not matter, and a missing
// one is 0.
QColor Classe_Preference::colorFromText(const QString& text)
{
    return QColor(colorComponent(text, u'R'), colorComponent(text, u'G'), colorComponent(text, u'B'));
}
