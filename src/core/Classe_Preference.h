#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>

// The key-value store of everything that outlives a run, kept as text under
// (chapter, name) in one file of the data folder. Texts compare ignoring case;
// among entries with the same chapter and name the newest one counts.
class Classe_Preference {
public:
    explicit Classe_Preference(const QString& fileName);

    // Appends the file's entries; true when a file with the right signature
    // was read, even an empty one.
    bool Fichier_Lire();
    // Replaces the file with the whole store; false (reported) when the
    // write failed, the old file then stays whole.
    bool Fichier_Ecrire();
    // False, reported as a failed write is, when the file could not be
    // written now: told at the start, the user can still act on it.
    bool checkWritable() const;

    QString VALRead(const QString& chapter, const QString& name) const;
    void VALWrite(const QString& chapter, const QString& name, const QString& value);

    // Typed reads give the default for a missing or empty value.
    QString Val_Read(const QString& chapter, const QString& name, const QString& defaultValue) const;
    QString Val_Read(const QString& chapter, const QString& name, const char* defaultValue) const;
    int32_t Val_Read(const QString& chapter, const QString& name, int32_t defaultValue) const;
    bool Val_Read(const QString& chapter, const QString& name, bool defaultValue) const;
    QColor Val_Read(const QString& chapter, const QString& name, const QColor& defaultValue) const;
    // Empties list, then fills it with the value's fields split at ";".
    void Val_ReadList(const QString& chapter, const QString& name, QStringList& list) const;

    void Val_Write(const QString& chapter, const QString& name, const QString& value);
    void Val_Write(const QString& chapter, const QString& name, const char* value);
    void Val_Write(const QString& chapter, const QString& name, int32_t value);
    void Val_Write(const QString& chapter, const QString& name, bool value);
    void Val_Write(const QString& chapter, const QString& name, const QColor& value);

    // Removes the newest entry with that name, whatever its chapter.
    void Valeur_Supprimer(const QString& name);

    QString filePath() const;
    qsizetype entryCount() const { return Preferences_Nom.size(); }

    static QString colorText(const QColor& color);
    static QColor colorFromText(const QString& text);

private:
    qsizetype find(const QString& chapter, const QString& name) const;
    void append(const QString& chapter, const QString& name, const QString& value);
    void readLines(const QStringList& lines);
    QByteArray fileBytes() const;
    static void reportWriteFailure(const QString& path, const QString& reason);

    QStringList Preferences_Nom;
    QString Nom_Fichier;
    QStringList Preferences_Valeur;
    QStringList Preferences_Chapitre;
};
