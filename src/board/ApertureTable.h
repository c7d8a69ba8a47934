#pragma once

#include "board/Ouverture_Gerber.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <tsl/robin_map.h>

// The aperture table of a Gerber run and the aperture selected last in the
// text being built. One table serves the whole program: the run empties it
// and the board objects register their apertures in it as they write.
//
// A run may also write its texts in parts, each with a table of its own put
// in service on the thread that writes it (InService): a part numbers its
// apertures in its own order and leaves a place for the number of each
// selection, which the run writes once it has taken the apertures of every
// part in order (takeApertures), so that the numbers are those of one table
// filled part after part. A part that goes on from the one before does not
// know what that one selected last: its first selection is written only
// if it selects another aperture.
class ApertureTable {
public:
    static constexpr int32_t AucuneOuverture = 10000000;
    // What a part that goes on from another selected last, until it selects.
    static constexpr int32_t UnknownAperture = -1;

    // The table the objects write with on this thread: the part's in
    // service, else the program's.
    static ApertureTable& Instance();

    // Puts a table in service on this thread while it lives.
    class InService {
    public:
        explicit InService(ApertureTable& table);
        ~InService();
        InService(const InService&) = delete;
        InService& operator=(const InService&) = delete;

    private:
        ApertureTable* previous;
    };

    // The program's table, that of a part of a run, or that of a part that
    // goes on from the part before.
    enum class Role { Program, Part, Continuation };

    explicit ApertureTable(Role role = Role::Program);

    // The position of an equal aperture, or of a newly appended one.
    int32_t Ajouter_Ouverture(const QString& shape, int32_t a, int32_t b, int32_t c);
    // Appends the selection of aperture n unless it is already selected; a
    // part's table leaves the place of the number.
    void Selectionner(QByteArray& text, int32_t n);
    // Registers the aperture, then selects it.
    void Utiliser(QByteArray& text, const QString& shape, int32_t a, int32_t b, int32_t c);
    // The translation of word in chapter, cleaned for a comment: looked up
    // once per run, not once per object. A part looks it up without a
    // report, from any thread, and notes a word missing from the language
    // file (missingWords) for its run to report.
    const QByteArray& Mot(const QString& word, const QString& chapter);
    const std::vector<std::pair<QString, QString>>& missingWords() const { return missingInFile; }
    // A coordinate outside the file format was clamped: the first of a run
    // is reported with where it lies; a part notes its first for the run.
    void outOfFormat(const QString& where);
    // Empties the table, last record first, and forgets the selection, the
    // words and the coordinate report of the run.
    void Vider();

    // Where a part's selection leaves its number: the place in the text,
    // after "G54D", and the aperture, in the part's table; the first of a
    // part that goes on is left out when it selects what was selected.
    // The place holds NumberRoom bytes, room for any number, so that the
    // run writes the numbers into the part's own buffer.
    static constexpr qsizetype NumberRoom = 10;
    struct NumberPlace {
        qsizetype place = 0;
        int32_t aperture = 0;
        bool first = false;
    };
    const std::vector<NumberPlace>& numberPlaces() const { return places; }
    // Appends the apertures of a part that this table lacks, in the part's
    // order, and reports the coordinate the part noted unless one was
    // reported already; gives the position here of each of the part's.
    std::vector<int32_t> takeApertures(const ApertureTable& part);
    // True for a part's table: its run sorted the objects before, which laid
    // out their texts, and the objects must not change while it writes.
    bool isPart() const { return role != Role::Program; }

    // Appended to by Ajouter_Ouverture only: the index below follows it.
    std::vector<Ouverture_Gerber> Liste_Ouverture;
    int32_t DerniereOuverture = AucuneOuverture;
    // A coordinate outside the file format was reported in this run.
    bool HorsFormatSignale = false;

private:
    // An aperture as the objects ask for it.
    struct Request {
        QString shape;
        int32_t a = 0;
        int32_t b = 0;
        int32_t c = 0;
        int32_t index = -1; // its position, once found
    };

    int32_t position(const QString& shape, int32_t a, int32_t b, int32_t c);
    int32_t position(const Ouverture_Gerber& record);

    // Objects in a row mostly ask for the aperture asked last: it is found
    // without building and hashing a record.
    Request lastRequest;
    // Position of each aperture by its fields: a board with thousands of
    // apertures would otherwise compare each new one with all the others.
    struct RecordHash {
        size_t operator()(const Ouverture_Gerber& record) const noexcept { return qHash(record); }
    };
    tsl::robin_map<Ouverture_Gerber, int32_t, RecordHash> positions;
    struct TranslatedWord {
        QString word;
        QString chapter;
        QByteArray translation;
    };
    // A handful: the objects' few comment words in their chapter. Compared
    // in turn, which costs less than hashing two texts for every object.
    std::deque<TranslatedWord> words;
    Role role;
    std::vector<std::pair<QString, QString>> missingInFile;
    std::vector<NumberPlace> places;
    std::optional<QString> outOfFormatNote;
};
