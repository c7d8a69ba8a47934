/*
 * Connects the exports to the save dialog hook and the clipboard. Each destination keeps its own
 * OutputFolder, which proposes the path for a dialog and is told the path chosen, so one object
 * should serve the whole run.
 */
#include "output_windows/WindowDestinations.h"

#include "core/FileReports.h"
#include "output_windows/OutputHooks.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

WindowGerberDestination::WindowGerberDestination(const Class_Document* document)
    : folder(document)
{
}

QString WindowGerberDestination::ChoisirFichier(const QString& offer)
{
    const QString path = OutputHooks::ChoisirFichier(
        folder.proposedPath(offer), QStringLiteral("Text (*.gbr *.txt);;All files (*)"));
    folder.chosen(path);
    return path;
}

void WindowGerberDestination::PressePapiers(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

WindowPictureDestination::WindowPictureDestination(const Class_Document* document)
    : folder(document)
{
}

bool WindowPictureDestination::Enregistrer(const QImage& picture, const QString& name)
{
    const QString path = OutputHooks::ChoisirFichier(
        folder.proposedPath(name), QStringLiteral("Pictures (*.png *.bmp *.jpg);;All files (*)"));
    // Cancelling is the one case that returns false.
    if (path.isEmpty())
        return false;
    folder.chosen(path);
    // The suffix picks the format: "plan.JPG" is encoded as jpg, while "plan" or an unknown suffix
    // gets PNG data under the name as chosen.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QByteArray bytes;
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    QString reason;
    // Encoding goes to memory first, so a failure there leaves the disk untouched; the reason is
    // then empty.
    if (!picture.save(&encoded, format.constData()) || !Files::writeAtomically(path, bytes, &reason))
        FileReports::writeFailed(path, reason);
    return true;
}

void WindowPictureDestination::PressePapiers(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
