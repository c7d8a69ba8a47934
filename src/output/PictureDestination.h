#pragma once

class QImage;

// Where the picture export hands its pictures: the picture-export dialog and
// the clipboard.
class PictureDestination {
public:
    virtual ~PictureDestination() = default;
    // False when the user cancels the dialog.
    virtual bool Enregistrer(const QImage& picture) = 0;
    virtual void PressePapiers(const QImage& picture) = 0;
};
