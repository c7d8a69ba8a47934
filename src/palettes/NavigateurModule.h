#pragma once

#include "palettes/NavigateurModel.h"
#include "palettes/PaletteOndes.h"

#include <QList>

#include <functional>

class BoutonAvecIcone;
class QListWidget;
class QToolButton;

// A component library browser: the pop-up of categories, the list of the
// category's components and five buttons (place, or open with Alt; save the
// document as a component; trash; new category; other library). Several may
// be open; each is numbered and keeps its library under its own chapter.
// Its object name is "NavigateurModule" followed by its number.
class NavigateurModule : public PaletteOndes, private NavigateurModel::Host {
    Q_OBJECT
public:
    // Builds one more browser and shows it.
    static NavigateurModule* openNew();
    // The browsers shown now, oldest first.
    static QList<NavigateurModule*> openNow();

    // Opens a file as a document of its own. Plugged in by the application,
    // which opens documents and which the palettes cannot see.
    static inline std::function<bool(const QString&)> openDocumentHook;

    void Event_Open() override;

    NavigateurModel viewModel;
    QToolButton* ListeDossiers = nullptr;
    QListWidget* ListModules = nullptr;
    BoutonAvecIcone* OuvrirModule = nullptr;
    BoutonAvecIcone* SauverModule = nullptr;
    BoutonAvecIcone* Poubelle = nullptr;
    BoutonAvecIcone* NouveauModule = nullptr;
    BoutonAvecIcone* ChangeDossier = nullptr;

protected:
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    NavigateurModule();

    BoutonAvecIcone* bouton(const char* name, int32_t left, int32_t picture, const char* description);
    void connectSignals();
    // Runs a command of the model, then shows what it left.
    void run(const std::function<void()>& command);
    void display();
    void dropFocus();

    QString chooseFolder(const QString& start) override;
    QString askText(const QString& prompt, const QString& title) override;
    void placeAt(const QString& path) override;
    bool openItem(const QString& path) override;
    void showPreview(const QImage& picture) override;

    bool filling = false;
    QStringList categoriesAffichees;
    QStringList shownRows;
};
