#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What a component library browser knows and does, without a widget: the
// library folder, its categories (the sub-folders), the components of the
// chosen category (its ".OND" files), the selected row and the commands.
// Paths are folder paths ending with "/"; a component's path is the library
// path, the category, "/" and the row's text.
class NavigateurModel {
public:
    // What the browser asks of the windows around it.
    class Host {
    public:
        virtual ~Host() = default;
        // The folder chosen in the folder dialog opened in start (empty when
        // it does not exist), or "" when cancelled.
        virtual QString chooseFolder(const QString& start) = 0;
        // The ask-text dialog: the typed text or "".
        virtual QString askText(const QString& prompt, const QString& title) = 0;
        // Arms the current document window's place-component tool.
        virtual void placeAt(const QString& path) = 0;
        // Opens the file as a document of its own; false when it failed.
        virtual bool openItem(const QString& path) = 0;
        // Shows the preview window (a null picture: "No preview").
        virtual void showPreview(const QImage& picture) = 0;
    };

    explicit NavigateurModel(Host& host);

    // Numbers the browser and reads its library and category from its chapter.
    void Event_Open();
    void LireLesDossiers();
    void LireSousDossier();
    void ChoisirBibliotheque();
    // A category chosen in the pop-up; its first row is selected.
    void ListeDossiers_Action(int32_t index);
    // A click on a row: selects it and, with previews on, shows its preview.
    void ListModules_CellClick(int32_t row);
    // Double click, and the place button with Option up.
    void Placer();
    // The place button with Option held.
    void Ouvrir();
    void SauverModule_Sup_Action();
    void NouveauModule_Sup_Action();
    void Poubelle_Sup_Action();
    void Event_MouseExit();

    QString chapterTitle() const { return QStringLiteral("Window_Devices") + QString::number(Num_Palette); }
    // The shown category's folder, ending with "/"; "" without a category.
    QString categoryPath() const;
    // The selected component's file, "" without a selected row.
    QString selectionPath() const;

    // Where the preview window goes beside a browser at that left.
    static int32_t leftOfPreview(int32_t left, int32_t screenWidth, int32_t width, int32_t previewWidth);
    // The top-left of the preview's frame: of the places on the screen
    // clear of the frames taken (the browser's among them), the one whose
    // corner is nearest the browser's; none when no place is clear.
    static std::optional<QPoint> placePreview(
        const QRect& browser, const QSize& frame, const std::vector<QRect>& taken, const QRect& screen);
    // A name that makes one folder right inside another.
    static bool plainName(const QString& name);
    static constexpr int32_t Cote = 112;

    QString CheminEnCours;
    int32_t Num_Palette = 0;
    // "" until a library folder has been read, then "N:name".
    QString Titre;
    QStringList Dossiers;
    int32_t DossierChoisi = -1;
    QStringList Modules;
    int32_t Selection = -1;

private:
    void writePreferences() const;
    void creerCategorie(const QString& name) const;
    bool readCategories();

    Host& host;
};
