#pragma once

class QImage;
class QString;

// Where the picture export hands its pictures: the picture-export dialog and
// the clipboard.
class PictureDestination {
public:
    virtual ~PictureDestination() = default;
    // The dialog proposing the file name given; false when the user cancels.
    virtual bool Enregistrer(const QImage& picture, const QString& name) = 0;
    virtual void PressePapiers(const QImage& picture) = 0;
};
