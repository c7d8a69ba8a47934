/*
 * Draws the chosen schematic sheets and board layers into pictures and hands these to PNG files or
 * the clipboard. Sheets come first, each in a picture of its own; layers follow, with a picture
 * each for files but a shared one for the clipboard. Both steps return false when Enregistrer
 * does, which ends the export, while a picture that cannot be created brings a message and the
 * loop goes on.
 */
#include "output/ExportPicture.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "output/ExportOptions.h"
#include "output/OutputFolder.h"
#include "output/PaperPicture.h"
#include "output/PictureDestination.h"
#include "platform/EventLoop.h"

ExportPicture::ExportPicture(const ExportOptions& options, PictureDestination& destination)
    : options(options)
    , destination(destination)
{
}

void ExportPicture::Executer(Class_Document* document)
{
    if (document == nullptr)
        return;
    PaperPicture::layOutTexts(*document);
    const bool kept = Variables::ImprimeEnCouleur;
    // The print colour setting is global and is borrowed for the run. The helpers stop early by
    // returning false, so control comes back here and the old value is restored below.
    Variables::ImprimeEnCouleur = Variables::CopieCouleur;
    const bool toFiles = options.BoutonDestination(ExportOptions::Document);
    if (sheets(*document, toFiles))
        layers(*document, toFiles);
    Variables::ImprimeEnCouleur = kept;
}

bool ExportPicture::sheets(Class_Document& document, bool toFiles)
{
    if (!options.CaseSchema)
        return true;
    Variables::IMP_PointMin = 1;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Schematic);
    const bool all = options.Feuille == ExportOptions::ToutesFeuilles;
    for (int32_t i = 0; i <= document.lastSheetIndex(); ++i) {
        // With all sheets chosen, one named 0 is left out unless it is the current sheet;
        // otherwise just the current one is drawn. For the names A, 0, B with A current, the
        // sheets at 0 and 2 go out.
        if ((all && document.ListeFeuilles[i] != QLatin1String("0")) || i == document.FeuilleEnCours) {
            QImage picture = PaperPicture::creer(
                PaperPicture::sideLength(w, Variables::PrintL_Res), PaperPicture::sideLength(h, Variables::PrintL_Res));
            if (picture.isNull()) {
                MethodesGlobales::Erreur(QStringLiteral("Not enough memory to copy the scheme\u00A0!"), QString(), 2);
            } else {
                PaperPicture::printSheet(document, i, picture);
                if (!toFiles)
                    destination.PressePapiers(inDepth(picture));
                else if (!destination.Enregistrer(
                             inDepth(picture), OutputFolder::sheetFileName(document, i, QStringLiteral("png"))))
                    return false;
            }
        }
        EventLoop::yield();
    }
    return true;
}

bool ExportPicture::layers(Class_Document& document, bool toFiles)
{
    if (!options.Routage)
        return true;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Board);
    QImage picture;
    for (int32_t i = document.lastLayerIndex(); i >= 0; --i) {
        if (exportedLayer(document, i)) {
            // Created at the first exported layer and then kept for the clipboard, so that later
            // layers are drawn onto the same picture, from the highest index down.
            if (picture.isNull())
                picture = PaperPicture::creer(
                    PaperPicture::sideLength(w, Variables::PrintR_Res), PaperPicture::sideLength(h, Variables::PrintR_Res));
            if (picture.isNull()) {
                MethodesGlobales::Erreur(QStringLiteral("Not enough memory to copy PCB !"), QString(), 2);
            } else {
                Variables::IMP_PointMin = 1;
                PaperPicture::printLayer(document, i, picture);
                if (toFiles) {
                    if (!destination.Enregistrer(
                            inDepth(picture), OutputFolder::layerFileName(document, i, QStringLiteral("png"))))
                        return false;
                    // Dropping the picture makes the next exported layer start on a new one,
                    // without this layer's drawing.
                    picture = QImage();
                }
            }
        }
        EventLoop::yield();
    }
    // The picture is still null when no layer was drawn, and then nothing is handed over here.
    if (!toFiles && !picture.isNull())
        destination.PressePapiers(inDepth(picture));
    return true;
}

bool ExportPicture::exportedLayer(const Class_Document& document, int32_t layer) const
{
    switch (options.ModeCouches()) {
    case ExportOptions::ToutesCouches:
        return true;
    case ExportOptions::CouchesVisibles:
        return document.Couches[static_cast<size_t>(layer)].Visible;
    default:
        return layer == document.RoutageCoucheDeTravail;
    }
}

QImage ExportPicture::inDepth(const QImage& picture) const
{
    // Painting needs a 16-bit picture; without colour the objects drew in
    // black, and the 1-bit copy keeps exactly what they drew.
    if (Variables::CopieCouleur)
        return picture;
    return picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
