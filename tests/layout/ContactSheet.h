#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Pictures of windows laid out in rows under their names, on one sheet for
// a person to look at.
class ContactSheet {
public:
    void add(const QString& name, const QImage& picture);
    // False when the file could not be written.
    bool save(const QString& path) const;

private:
    std::vector<std::pair<QString, QImage>> pictures;
};
