/*
 * Keeps the column titles and the last destination in the preferences, and builds the text of the
 * parts list from the titles. Reading and writing share the same keys and numbering, so a change
 * to one side needs the same change on the other. For the rows, the titles are lent to a shared
 * list while the document exports.
 */
#include "output/Nomenclature.h"

#include "core/Classe_Preference.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/EventLoop.h"

namespace {

const QString Chapitre = QStringLiteral("Nomenclature");
// The value under this key is the index of the last title, not a count: three titles store 2, an
// empty list stores -1.
const QString CleNombre = QStringLiteral("number of nomenclature lines");
const QString CleDestination = QStringLiteral("destination");

QString titleKey(qsizetype index)
{
    return QStringLiteral("Nomenclature title n\u00B0 ") + QString::number(index);
}

} // namespace

void Nomenclature::Lire(const Classe_Preference& preferences)
{
    Titres.clear();
    const int32_t last = preferences.Val_Read(Chapitre, CleNombre, -1);
    if (last == -1) {
        Titres = QStringList { QStringLiteral("Ref"), QStringLiteral("Value"), QStringLiteral("Case") };
        return;
    }
    // The cap holds even when the stored index is larger. A title that is present but empty does
    // not end the loop.
    for (int32_t i = 0; i <= last && i < MaxColonnes; ++i) {
        const QString title = preferences.VALRead(Chapitre, titleKey(i));
        if (title.isNull())
            break;
        Titres << title;
        EventLoop::yield();
    }
}

void Nomenclature::Ecrire(Classe_Preference& preferences) const
{
    preferences.Val_Write(Chapitre, CleNombre, static_cast<int32_t>(Titres.size()) - 1);
    for (qsizetype i = 0; i < Titres.size(); ++i) {
        // An empty title is stored as a present, empty entry.
        preferences.Val_Write(Chapitre, titleKey(i), Titres[i].isNull() ? QStringLiteral("") : Titres[i]);
        EventLoop::yield();
    }
}

Nomenclature::Destination Nomenclature::LireDestination(const Classe_Preference& preferences)
{
    const int32_t stored = preferences.Val_Read(Chapitre, CleDestination, 0);
    // Checked before the cast, as the stored number may match no enumerator. Imprimante has to
    // stay the last one for this bound to hold.
    if (stored < 0 || stored > static_cast<int32_t>(Destination::Imprimante))
        return Destination::Fichier;
    return static_cast<Destination>(stored);
}

void Nomenclature::EcrireDestination(Classe_Preference& preferences, Destination destination)
{
    // Stored as the enumerator's number, so reordering Destination would change what stored
    // preferences mean.
    preferences.Val_Write(Chapitre, CleDestination, static_cast<int32_t>(destination));
}

void Nomenclature::Ajouter()
{
    Titres << QStringLiteral("Nouvelle colonne");
}

void Nomenclature::Supprimer(qsizetype row)
{
    if (row >= 0 && row < Titres.size())
        Titres.removeAt(row);
}

QString Nomenclature::Texte(Class_Document* document) const
{
    QString text;
    for (qsizetype i = 0; i < Titres.size(); ++i) {
        if (i > 0)
            text += QChar(9);
        text += Titres[i];
        EventLoop::yield();
    }
    if (document != nullptr) {
        // The components read the titles from the shared list while they
        // build their rows.
        const QStringList kept = Variables::ListeColonne;
        Variables::ListeColonne = Titres;
        text += document->IO_Exporter_Nomenclature();
        Variables::ListeColonne = kept;
    }
    return text;
}
