/*
 * Asks for save paths through OutputHooks and puts text or pictures on the clipboard. Each class
 * opens the dialog on its dossier's proposal and hands the chosen path back to it. The Gerber side
 * only returns the path, while the picture side also encodes and writes the file.
 */
#include "output/ui/DestinationsFenetre.h"

#include "core/FileReports.h"
#include "output/ui/OutputHooks.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

DestinationGerber::DestinationGerber(const Class_Document* document)
    : dossier(document)
{
}

QString DestinationGerber::ChoisirFichier(const QString& proposition)
{
    const QString path = OutputHooks::ChoisirFichier(
        dossier.proposition(proposition), QStringLiteral("Text (*.gbr *.txt);;All files (*)"));
    dossier.choisi(path);
    return path;
}

void DestinationGerber::PressePapiers(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

DestinationImage::DestinationImage(const Class_Document* document)
    : dossier(document)
{
}

bool DestinationImage::Enregistrer(const QImage& picture, const QString& name)
{
    const QString path = OutputHooks::ChoisirFichier(
        dossier.proposition(name), QStringLiteral("Pictures (*.png *.bmp *.jpg);;All files (*)"));
    if (path.isEmpty())
        return false;
    dossier.choisi(path);
    // The ending picks the format: "Plan.JPG" gives jpg, and an ending Qt cannot write gives PNG
    // data under the name as chosen.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    // Encoded in memory first, so a failed encoding leaves an existing file untouched; reason is
    // then still empty.
    QByteArray bytes;
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    QString reason;
    if (!picture.save(&encoded, format.constData()) || !Files::writeAtomically(path, bytes, &reason))
        FileReports::writeFailed(path, reason);
    return true;
}

void DestinationImage::PressePapiers(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
