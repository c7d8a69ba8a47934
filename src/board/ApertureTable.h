#pragma once

#include "board/Ouverture_Gerber.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

// The aperture table of a Gerber run and the aperture selected last in the
// text being built. One table serves the whole program: the run empties it
// and the board objects register their apertures in it as they write.
class ApertureTable {
public:
    static constexpr int32_t AucuneOuverture = 10000000;

    static ApertureTable& Instance();

    // The position of an equal aperture, or of a newly appended one.
    int32_t Ajouter_Ouverture(const QString& forme, int32_t a, int32_t b, int32_t c);
    // Appends the selection of aperture n unless it is already selected.
    void Selectionner(QByteArray& text, int32_t n);
    // Registers the aperture, then selects it.
    void Utiliser(QByteArray& text, const QString& forme, int32_t a, int32_t b, int32_t c);
    // The translation of word in chapter, cleaned for a comment: looked up
    // once per run, not once per object.
    const QByteArray& Mot(const QString& word, const QString& chapter);
    // Empties the table, last record first, and forgets the selection, the
    // words and the coordinate report of the run.
    void Vider();

    // Appended to by Ajouter_Ouverture only: the index below follows it.
    std::vector<Ouverture_Gerber> Liste_Ouverture;
    int32_t DerniereOuverture = AucuneOuverture;
    // A coordinate outside the file format was reported in this run.
    bool HorsFormatSignale = false;

private:
    // An aperture as the objects ask for it.
    struct Request {
        QString forme;
        int32_t a = 0;
        int32_t b = 0;
        int32_t c = 0;
        int32_t index = -1; // its position, once found
    };

    int32_t position(const QString& forme, int32_t a, int32_t b, int32_t c);

    // Objects in a row mostly ask for the aperture asked last: it is found
    // without building and hashing a record.
    Request lastRequest;
    // Position of each aperture by its fields: a board with thousands of
    // apertures would otherwise compare each new one with all the others.
    QHash<Ouverture_Gerber, int32_t> positions;
    struct TranslatedWord {
        QString word;
        QString chapter;
        QByteArray translation;
    };
    // A handful: the objects' few comment words in their chapter. Compared
    // in turn, which costs less than hashing two texts for every object.
    std::deque<TranslatedWord> words;
};
