#include "board/ApertureTable.h"

#include "board/GerberWriting.h"
#include "core/LANGAGE.h"
#include "platform/EventLoop.h"

ApertureTable& ApertureTable::Instance()
{
    static ApertureTable table;
    return table;
}

int32_t ApertureTable::Ajouter_Ouverture(const QString& forme, int32_t a, int32_t b, int32_t c)
{
    const Request& last = lastRequest;
    if (last.index >= 0 && last.a == a && last.b == b && last.c == c && last.forme == forme)
        return last.index;
    lastRequest = { forme, a, b, c, position(forme, a, b, c) };
    return lastRequest.index;
}

int32_t ApertureTable::position(const QString& forme, int32_t a, int32_t b, int32_t c)
{
    Ouverture_Gerber record;
    record.Index = static_cast<int32_t>(Liste_Ouverture.size());
    record.Forme = forme;
    if (forme == QLatin1String("C")) {
        record.Diametre_Exterieur = a;
        record.Largeur_Interieur = b;
        record.Hauteur_Interieur = c;
    } else if (forme == QLatin1String("O")) {
        record.L_Exterieur = a;
        record.H_Exterieur = b;
        record.Diametre_Interieur = c;
    }
    const auto found = positions.constFind(record);
    if (found != positions.cend())
        return *found;
    positions.insert(record, record.Index);
    Liste_Ouverture.push_back(record);
    return record.Index;
}

void ApertureTable::Selectionner(QByteArray& text, int32_t n)
{
    if (n == DerniereOuverture)
        return;
    text += "G54D";
    text += QByteArray::number(static_cast<qint64>(n) + 10);
    text += '*';
    DerniereOuverture = n;
}

void ApertureTable::Utiliser(QByteArray& text, const QString& forme, int32_t a, int32_t b, int32_t c)
{
    Selectionner(text, Ajouter_Ouverture(forme, a, b, c));
}

const QByteArray& ApertureTable::Mot(const QString& word, const QString& chapter)
{
    for (const TranslatedWord& mot : words) {
        if (mot.word == word && mot.chapter == chapter)
            return mot.translation;
    }
    words.push_back({ word, chapter, GerberWriting::Nettoyer(LANGAGE::Langue(word, chapter)) });
    return words.back().translation;
}

void ApertureTable::Vider()
{
    while (!Liste_Ouverture.empty()) {
        Liste_Ouverture.pop_back();
        EventLoop::yield();
    }
    positions.clear();
    words.clear();
    lastRequest = {};
    DerniereOuverture = AucuneOuverture;
    HorsFormatSignale = false;
}
