/*
 * Numbers the apertures of a Gerber output: equal requests share one index in Liste_Ouverture, and
 * a select command is written only when the aperture changes. A table may also be a part, which
 * leaves blank room in its text for the numbers and notes problems instead of reporting them.
 * takeApertures then merges a part into another table and returns the final indexes. Instance
 * gives the table in service on the calling thread, or else a shared default.
 */
#include "board/ApertureTable.h"

#include "board/GerberWriting.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "platform/EventLoop.h"

namespace {

// One pointer per thread, so threads can fill different tables at the same time.
thread_local ApertureTable* tableInService = nullptr;

} // namespace

ApertureTable& ApertureTable::Instance()
{
    static ApertureTable table;
    return tableInService != nullptr ? *tableInService : table;
}

// Scopes nest: each remembers the table it displaces and puts it back, so they must end in reverse
// order on the thread that opened them.
ApertureTable::InService::InService(ApertureTable& table)
    : previous(tableInService)
{
    tableInService = &table;
}

ApertureTable::InService::~InService()
{
    tableInService = previous;
}

// A continuation cannot tell which aperture is selected before its text, so its first selection is
// written and flagged as such in places.
ApertureTable::ApertureTable(Role role)
    : DerniereOuverture(role == Role::Continuation ? UnknownAperture : AucuneOuverture)
    , role(role)
{
}

int32_t ApertureTable::Ajouter_Ouverture(const QString& shape, int32_t a, int32_t b, int32_t c)
{
    // Repeating the last request returns its index without building a record or searching the map.
    // A negative index means that nothing is remembered.
    const Request& last = lastRequest;
    if (last.index >= 0 && last.a == a && last.b == b && last.c == c && last.shape == shape)
        return last.index;
    lastRequest = { shape, a, b, c, position(shape, a, b, c) };
    return lastRequest.index;
}

int32_t ApertureTable::position(const QString& shape, int32_t a, int32_t b, int32_t c)
{
    Ouverture_Gerber record;
    record.Forme = shape;
    if (shape == QLatin1String("C")) {
        record.Diametre_Exterieur = a;
        record.Largeur_Interieur = b;
        record.Hauteur_Interieur = c;
    } else if (shape == QLatin1String("O")) {
        record.L_Exterieur = a;
        record.H_Exterieur = b;
        record.Diametre_Interieur = c;
    }
    return position(record);
}

int32_t ApertureTable::position(const Ouverture_Gerber& record)
{
    const auto found = positions.find(record);
    if (found != positions.end())
        return found->second;
    Liste_Ouverture.push_back(record);
    // The index is the position in the list, so the first aperture gets 0.
    Liste_Ouverture.back().Index = static_cast<int32_t>(Liste_Ouverture.size()) - 1;
    positions.emplace(record, Liste_Ouverture.back().Index);
    return Liste_Ouverture.back().Index;
}

void ApertureTable::Selectionner(QByteArray& text, int32_t n)
{
    if (n == DerniereOuverture)
        return;
    text += "G54D";
    if (isPart()) {
        // The offset is taken before the blanks are appended and so points at their first
        // character. The flag records that the previous aperture was unknown.
        places.push_back({ text.size(), n, DerniereOuverture == UnknownAperture });
        text.append(NumberRoom, ' ');
    } else {
        // Gerber aperture numbers start at 10, so index 0 is written D10 and index 3 gives
        // "G54D13*". The wider type keeps the addition from overflowing.
        text += QByteArray::number(static_cast<qint64>(n) + 10);
    }
    text += '*';
    DerniereOuverture = n;
}

void ApertureTable::Utiliser(QByteArray& text, const QString& shape, int32_t a, int32_t b, int32_t c)
{
    Selectionner(text, Ajouter_Ouverture(shape, a, b, c));
}

const QByteArray& ApertureTable::Mot(const QString& word, const QString& chapter)
{
    // Translations are kept per word and chapter, so each pair is looked up and cleaned once until
    // Vider empties the list.
    for (const TranslatedWord& opWord : words) {
        if (opWord.word == word && opWord.chapter == chapter)
            return opWord.translation;
    }
    if (!isPart()) {
        words.push_back({ word, chapter, GerberWriting::Nettoyer(LANGAGE::Langue(word, chapter)) });
    } else {
        // A part uses the quiet lookup and keeps the words reported absent in missingInFile.
        bool absent = false;
        words.push_back({ word, chapter, GerberWriting::Nettoyer(LANGAGE::quietTranslation(word, chapter, absent)) });
        if (absent)
            missingInFile.emplace_back(word, chapter);
    }
    return words.back().translation;
}

void ApertureTable::outOfFormat(const QString& where)
{
    // Only the first coordinate is signalled until Vider resets the flag, however many are
    // clamped.
    if (HorsFormatSignale)
        return;
    HorsFormatSignale = true;
    if (isPart())
        outOfFormatNote = where;
    else
        MethodesGlobales::Erreur(
            QStringLiteral("A coordinate lies outside the Gerber format and was clamped : "), where, 2);
}

std::vector<int32_t> ApertureTable::takeApertures(const ApertureTable& part)
{
    // Entry i is this table's index for the part's aperture i. If this table holds X and Y and the
    // part holds Y and Z, the result is 1, 2 and Z is appended here.
    std::vector<int32_t> numbers;
    numbers.reserve(part.Liste_Ouverture.size());
    for (const Ouverture_Gerber& record : part.Liste_Ouverture)
        numbers.push_back(position(record));
    // Passing the note through outOfFormat keeps the once-only rule when several parts carry one.
    if (part.outOfFormatNote)
        outOfFormat(*part.outOfFormatNote);
    return numbers;
}

void ApertureTable::Vider()
{
    // Entries go one at a time from the end, with a yield after each, so a long list is not
    // emptied in one stretch.
    while (!Liste_Ouverture.empty()) {
        Liste_Ouverture.pop_back();
        EventLoop::yield();
    }
    positions.clear();
    words.clear();
    missingInFile.clear();
    places.clear();
    outOfFormatNote.reset();
    // A request left here would make the next identical one return an index into the emptied list.
    lastRequest = {};
    DerniereOuverture = AucuneOuverture;
    HorsFormatSignale = false;
}
