#pragma once

#include "board/Ouverture_Gerber.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The aperture table of a Gerber run and the aperture selected last in the
// text being built. One table serves the whole program: the run empties it
// and the board objects register their apertures in it as they write.
class TableOuvertures {
public:
    static constexpr int32_t AucuneOuverture = 10000000;

    static TableOuvertures& Instance();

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
    // Position of each aperture by its fields: a board with thousands of
    // apertures would otherwise compare each new one with all the others.
    QHash<Ouverture_Gerber, int32_t> positions;
    QHash<std::pair<QString, QString>, QByteArray> mots;
};
