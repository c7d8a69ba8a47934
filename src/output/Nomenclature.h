#pragma once

#include <QString>
#include <QStringList>

class Classe_Preference;
class Class_Document;

// The parts list: the column titles the user keeps, and the text built from
// them: the titles joined by Tabs, then for each component, last drawn
// first, a carriage return and its row.
class Nomenclature {
public:
    static constexpr qsizetype MaxColonnes = 100;

    QStringList Titres;

    // The stored titles: "Ref", "Value" and "Case" when none were stored;
    // at most MaxColonnes, stopping at the first missing entry.
    void Lire(const Classe_Preference& preferences);
    void Ecrire(Classe_Preference& preferences) const;

    // Where the list goes: the one used last, the file when none was stored.
    enum class Destination { Fichier, PressePapiers, Imprimante };
    static Destination LireDestination(const Classe_Preference& preferences);
    static void EcrireDestination(Classe_Preference& preferences, Destination destination);

    // "+": a new title at the end.
    void Ajouter();
    // "-": the row, when there is one.
    void Supprimer(qsizetype row);

    // The parts-list text of the document, a column for every title; the
    // header row alone without a document.
    QString Texte(Class_Document* document) const;
};
