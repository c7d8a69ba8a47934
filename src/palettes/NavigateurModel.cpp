/*
 * Runs a component library browser without widgets: it finds the library folder, lists its
 * sub-folders and the ".OND" files of the chosen one, and carries out the commands on them.
 * Event_Open comes first, because it sets the number from which the preferences chapter is built.
 * LireLesDossiers then fills Dossiers, and LireSousDossier fills Modules from the chosen category.
 * DossierChoisi and Selection are indexes into those two lists, and the path methods turn them
 * into file paths, or "" when out of range. Dialogs, placing, opening and previews go out through
 * the Host.
 */
#include "palettes/NavigateurModel.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "document/file/DocumentPreview.h"
#include "platform/Files.h"
#include "ports/DocumentPalettes.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace {

const QString Chapitre = QStringLiteral("FloatingWindows");

QString asFolder(const QString& path)
{
    // An empty path stays empty; adding "/" to it would turn "no folder" into the root of the
    // disk.
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}

QString withoutSeparator(const QString& folder)
{
    // QFileInfo::fileName() and path() need the separator gone: "/home/Lib/" has an empty file
    // name, "/home/Lib" gives "Lib". The size test keeps "/" itself whole.
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

void dossierIntrouvable()
{
    MethodesGlobales::Erreur(QStringLiteral("Library folder not found. Please choose or create one."), QString(), 2);
}

// The folder must end with "/", since the name is appended directly. Case is ignored, so "a.ond"
// counts, while a folder named "a.OND" does not.
bool isComponent(const QString& folder, const QString& name)
{
    return name.endsWith(QStringLiteral(".OND"), Qt::CaseInsensitive) && !QFileInfo(folder + name).isDir();
}

// The picture drawn at its own size on a 112 x 112 square, a larger one cut.
QImage squareOf(const QImage& picture)
{
    QImage square(NavigateurModel::Cote, NavigateurModel::Cote, QImage::Format_ARGB32);
    // White shows wherever the picture does not reach: one of 200 x 80 loses its right 88 columns
    // and leaves rows 80 to 111 white.
    square.fill(Qt::white);
    QPainter painter(&square);
    painter.drawImage(0, 0, picture);
    return square;
}

} // namespace

NavigateurModel::NavigateurModel(Host& host)
    : host(host)
{
}

QString NavigateurModel::categoryPath() const
{
    // DossierChoisi is -1 when no category was found, so callers take "" to mean that there is
    // nothing to list or save into.
    if (DossierChoisi < 0 || DossierChoisi >= Dossiers.size())
        return QString();
    return CheminEnCours + Dossiers[DossierChoisi] + u'/';
}

QString NavigateurModel::selectionPath() const
{
    const QString category = categoryPath();
    if (category.isEmpty() || Selection < 0 || Selection >= Modules.size())
        return QString();
    // With library "/lib/", category "Filters" and row "a.OND" this gives "/lib/Filters/a.OND".
    return category + Modules[Selection];
}

int32_t NavigateurModel::leftOfPreview(int32_t left, int32_t screenWidth, int32_t width, int32_t previewWidth)
{
    // On a screen 1440 wide, a browser 175 wide at 100 puts the preview on its right at 277; at
    // 800, a preview 112 wide goes on its left at 687. Halving as a double keeps the half pixel of
    // an odd width.
    return double(left) < double(screenWidth) / 2.0 ? left + width + 2 : left - previewWidth - 1;
}

// A clear place touches the screen's edges or other frames: only those
// lefts and tops are tried.
std::optional<QPoint> NavigateurModel::placePreview(
    const QRect& browser, const QSize& frame, const std::vector<QRect>& taken, const QRect& screen)
{
    // QRect::right() and bottom() are the last pixel inside, hence the + 1 to get a frame flush
    // with the edge.
    std::vector<int32_t> lefts { screen.left(), screen.right() + 1 - frame.width() };
    std::vector<int32_t> tops { browser.top(), screen.top(), screen.bottom() + 1 - frame.height() };
    for (const QRect& other : taken) {
        lefts.insert(lefts.end(), { other.right() + 1, other.left() - frame.width() });
        tops.insert(tops.end(), { other.top(), other.bottom() + 1, other.top() - frame.height() });
    }
    // The squared distance orders places as the distance would, without a root; 64 bits keep the
    // products from overflowing.
    const auto distance = [&](const QRect& place) {
        const QPoint apart = place.topLeft() - browser.topLeft();
        return int64_t { apart.x() } * apart.x() + int64_t { apart.y() } * apart.y();
    };
    std::optional<QRect> best;
    for (const int32_t left : lefts) {
        for (const int32_t top : tops) {
            const QRect place(QPoint(left, top), frame);
            // Frames that only touch do not intersect. Take a browser of 175 x 144 at (0, 100), a
            // frame of 112 x 112 and a screen of 1000 x 800: below the browser (0, 244) is 144
            // away and beats the right side (175, 100), 175 away.
            const bool clear = screen.contains(place)
                && std::none_of(
                    taken.begin(), taken.end(), [&](const QRect& other) { return other.intersects(place); });
            // The strict comparison keeps the first place found when two are equally near, so the
            // order of lefts and tops settles ties.
            if (clear && (!best || distance(place) < distance(*best)))
                best = place;
        }
    }
    return best ? std::optional(best->topLeft()) : std::nullopt;
}

bool NavigateurModel::plainName(const QString& name)
{
    // "." and ".." name the folder itself and its parent, and a "/" would reach into another
    // folder, so none of them can name a new direct child.
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(
        name.begin(), name.end(), [](QChar c) { return c == u'/' || c.category() == QChar::Other_Control; });
}

void NavigateurModel::Event_Open()
{
    // The number must be set before chapterTitle() is called, which is built from it.
    Num_Palette = ++Variables::Nmb_Palettes_Composants;
    const QString chapter = chapterTitle();
    CheminEnCours = Variables::CheminDossierModule;
    if (Variables::Preferences)
        CheminEnCours = Variables::Preferences->Val_Read(chapter, QStringLiteral("Path"), CheminEnCours);
    CheminEnCours = asFolder(CheminEnCours);
    LireLesDossiers();
    const int32_t stored
        = Variables::Preferences ? Variables::Preferences->Val_Read(chapter, QStringLiteral("Folder"), 0) : 0;
    // The stored index may no longer fit the folders: 5 with three categories falls back to 0.
    // When there are none, DossierChoisi stays -1.
    if (!Dossiers.isEmpty())
        DossierChoisi = stored >= 0 && stored < Dossiers.size() ? stored : 0;
    // LireLesDossiers has listed the first category, so the rows are read again for the restored
    // one.
    LireSousDossier();
    writePreferences();
}

// Rebuilds the categories and selects the first. It calls itself for a parent folder, and
// ChoisirBibliotheque calls it back for a newly chosen one. When no category results, Modules is
// left untouched, so callers follow with LireSousDossier.
void NavigateurModel::LireLesDossiers()
{
    Dossiers.clear();
    DossierChoisi = -1;
    if (!Files::isFolder(CheminEnCours)) {
        dossierIntrouvable();
        // Compared before the dialog, because ChoisirBibliotheque overwrites CheminEnCours. Only
        // when the missing folder was the default library does the default follow the new choice;
        // a cancelled dialog leaves both unchanged.
        const bool defaultLibrary = Variables::CheminDossierModule == CheminEnCours;
        ChoisirBibliotheque();
        if (defaultLibrary)
            Variables::CheminDossierModule = CheminEnCours;
        return;
    }
    if (readCategories()) {
        DossierChoisi = 0;
        LireSousDossier();
        return;
    }
    // A folder without sub-folders is taken for a category of its parent.
    QDir parent(withoutSeparator(CheminEnCours));
    // Each pass climbs one level, and the root ends the climb. For "/lib/Filters/" without
    // sub-folders, "/lib/" is read next and Filters becomes one of its categories.
    if (parent.isRoot() || !parent.cdUp()) {
        dossierIntrouvable();
        return;
    }
    CheminEnCours = asFolder(parent.absolutePath());
    LireLesDossiers();
    MethodesGlobales::Erreur(
        QStringLiteral("There are no folder. I considere that the parent folder is the library."), QString(), 3);
}

// Appends to Dossiers, which the caller must have emptied. The title is set even when no
// sub-folder is found; browser 2 on "/home/Lib/" is titled "2:Lib".
bool NavigateurModel::readCategories()
{
    Titre = QString::number(Num_Palette) + u':' + QFileInfo(withoutSeparator(CheminEnCours)).fileName();
    for (const QString& name : Files::listFolder(CheminEnCours, false)) {
        if (QFileInfo(CheminEnCours + name).isDir())
            Dossiers << name;
    }
    return !Dossiers.isEmpty();
}

void NavigateurModel::LireSousDossier()
{
    const QString category = categoryPath();
    if (category.isEmpty()) {
        Modules.clear();
        Selection = -1;
        return;
    }
    // A category folder that has disappeared is reported, and the rows and Selection stay as they
    // were.
    if (!Files::isFolder(category)) {
        dossierIntrouvable();
        return;
    }
    Modules.clear();
    for (const QString& name : Files::listFolder(category, true)) {
        if (isComponent(category, name))
            Modules << name;
    }
    // The rows may have shifted, so an old index could point at another file.
    Selection = -1;
}

void NavigateurModel::ChoisirBibliotheque()
{
    // The dialog starts in the folder that holds the library, so "/home/Lib/" opens it in
    // "/home/".
    const QString parent = asFolder(QFileInfo(withoutSeparator(CheminEnCours)).path());
    const QString start = !CheminEnCours.isEmpty() && Files::isFolder(parent) ? parent : QString();
    const QString chosen = host.chooseFolder(start);
    if (chosen.isEmpty())
        return;
    CheminEnCours = asFolder(QFileInfo(chosen).absoluteFilePath());
    LireLesDossiers();
    // Needed when LireLesDossiers ends without a category: this call then empties the rows of the
    // former library.
    LireSousDossier();
}

void NavigateurModel::ListeDossiers_Action(int32_t index)
{
    if (index < 0 || index >= Dossiers.size())
        return;
    DossierChoisi = index;
    if (Variables::Preferences)
        Variables::Preferences->Val_Write(chapterTitle(), QStringLiteral("Folder"), DossierChoisi);
    LireSousDossier();
    // Set after LireSousDossier, which resets Selection to -1.
    Selection = Modules.isEmpty() ? -1 : 0;
}

void NavigateurModel::ListModules_CellClick(int32_t row)
{
    if (row < 0 || row >= Modules.size())
        return;
    // The row is selected before the preview tests, so a click counts even with previews off or
    // the file gone.
    Selection = row;
    if (!Variables::VoirAppercu)
        return;
    const QString path = selectionPath();
    if (!QFileInfo(path).isFile())
        return;
    const QImage picture = DocumentPreview::load(path);
    if (picture.isNull()) {
        MethodesGlobales::Message(LANGAGE::Langue(QStringLiteral("No preview"), Chapitre));
        host.showPreview(QImage());
        return;
    }
    host.showPreview(squareOf(picture));
}

void NavigateurModel::Placer()
{
    const QString path = selectionPath();
    // Placing needs a current document to receive the component; Ouvrir does not.
    if (!path.isEmpty() && DocumentPalettes::document() != nullptr)
        host.placeAt(path);
}

void NavigateurModel::Ouvrir()
{
    // The open reports its own failure, with the file and the reason.
    const QString path = selectionPath();
    if (!path.isEmpty())
        host.openItem(path);
}

// The whole document is saved into the shown category under the component
// name; a cancelled dialog gives the document its own path and name back.
void NavigateurModel::SauverModule_Sup_Action()
{
    Class_Document* document = DocumentPalettes::document();
    if (document == nullptr)
        return;
    const QString category = categoryPath();
    if (category.isEmpty()) {
        dossierIntrouvable();
        return;
    }
    // The path and name are lent to the save: the document temporarily points at the category, and
    // the old values are kept here to be put back.
    const QString keptPath = document->CheminFichier;
    const QString keptName = document->NomDocument;
    document->CheminFichier = category;
    document->SetName(LANGAGE::Langue(QStringLiteral("Component"), QStringLiteral("Document")));
    // The old path and name return only if the save failed and the path is still the category; a
    // path changed during the save is left alone.
    if (!document->Fichier_Enregistrer() && document->CheminFichier == category) {
        document->CheminFichier = keptPath;
        document->SetName(keptName);
    }
    LireSousDossier();
}

void NavigateurModel::NouveauModule_Sup_Action()
{
    const QString name = host.askText(LANGAGE::Langue(QStringLiteral("Name of the new folder\u00A0:"), Chapitre),
        LANGAGE::Langue(QStringLiteral("New folder"), Chapitre));
    if (!name.isEmpty())
        creerCategorie(name);
    // Read again even after a cancelled dialog or a refused name, which also puts the choice back
    // on the first category.
    LireLesDossiers();
    LireSousDossier();
}

void NavigateurModel::creerCategorie(const QString& name) const
{
    if (!plainName(name)) {
        MethodesGlobales::Erreur(QStringLiteral("This folder name is not allowed."), QString(), 2);
        return;
    }
    // Checked after plainName, so the path tested is that of a direct child, and before mkdir, so
    // an existing folder gets its own message.
    if (Files::exists(Files::childPath(CheminEnCours, name))) {
        MethodesGlobales::Erreur(QStringLiteral("This folder\u00A0already exists\u00A0!"), QString(), 2);
        return;
    }
    if (!QDir().mkdir(CheminEnCours + name))
        MethodesGlobales::Erreur(QStringLiteral("This folder cannot be created : "), CheminEnCours + name, 2);
}

void NavigateurModel::Poubelle_Sup_Action()
{
    const QString path = selectionPath();
    // A row whose file was removed by other means is ignored.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (!Files::moveToTrash(path))
        MethodesGlobales::Erreur(QStringLiteral("This file cannot be moved to the Trash : "), path, 2);
    // The list is read again whether or not the move succeeded, which also clears the selection.
    LireSousDossier();
}

void NavigateurModel::Event_MouseExit()
{
    writePreferences();
}

void NavigateurModel::writePreferences() const
{
    if (!Variables::Preferences)
        return;
    Variables::Preferences->Val_Write(chapterTitle(), QStringLiteral("Path"), CheminEnCours);
    // May store -1 when there is no category; Event_Open reads any negative index as 0.
    Variables::Preferences->Val_Write(chapterTitle(), QStringLiteral("Folder"), DossierChoisi);
}
