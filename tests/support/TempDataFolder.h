#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh "Ondes Datas" for one test: the program reads and writes there and
// it is removed afterwards. copyShipped fills it with the shipped data. The
// user's Trash lies inside it too, in a folder not created yet.
// Copies the folder tree below from into to, hidden files included.
void copyTree(const QString& from, const QString& to);
// Removes the folder and all it holds, names that are not UTF-8 included:
// QDir cannot name those, so QTemporaryDir alone would leave them behind.
void removeTree(const QString& path);

class TempDataFolder {
public:
    explicit TempDataFolder(bool copyShipped = false);
    ~TempDataFolder();

    QString path() const; // ends with "/"
    QString file(const QString& relative) const { return path() + relative; }
    void write(const QString& relative, const QByteArray& bytes) const;
    // Where the Trash keeps a trashed file of that name.
    QString trashed(const QString& name) const;

private:
    QTemporaryDir dir;
    QByteArray previousDataHome;
};
