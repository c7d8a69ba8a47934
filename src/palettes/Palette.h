#pragma once

#include "core/StatusLine.h"
#include "ports/DocumentPalettes.h"
#include "window/PaletteBridge.h"

#include <QMainWindow>
#include <QMap>

#include <functional>

class BoutonAvecIcone;
class ChoixCouleur;
class QStackedWidget;
class QTextEdit;

// The tool palette: the program's always-open window. It carries the menu
// bar, its message field is the status line, and its buttons hand tool codes
// to the current document window. It also stands for the sheets-and-layers
// and nets palettes towards the document and the document window.
class Palette : public QMainWindow, public StatusLine, public PaletteBridge, public DocumentPalettes {
    Q_OBJECT
public:
    // The one palette, built on first use; installs itself as the status
    // line and the palettes' bridges.
    static Palette* instance();
    // The palette when built, else nullptr.
    static Palette* existing();
    ~Palette() override;

    // Gives the window its menu bar. Plugged in by the application, which
    // builds the menus and which the palettes cannot see.
    static inline std::function<void(QMainWindow&)> installMenuBarHook;

    // StatusLine
    void setText(const QString& text) override;
    QString text() const override;
    // PaletteBridge
    void Deboutonner() override;
    void setToolPage(int32_t page) override;
    void setLayerPage(int32_t page) override;
    void releaseButton(const QString& name) override;
    void documentWindowClosed() override;
    // DocumentPalettes
    void RefaireListe(const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers,
        int32_t workingLayer) override;
    void GenererLIste() override;
    void documentChanged(Class_Document& document, const DocumentChange& change) override;
    void documentActivated() override;
    void currentDocumentChanged() override;

    BoutonAvecIcone* bouton(const QString& name) const { return buttons.value(name); }
    // The schematic text size the text-size button shows.
    int32_t textSize() const;

    QStackedWidget* EnsembleBoutons = nullptr;
    QTextEdit* CadreMessage = nullptr;
    ChoixCouleur* CarreCouleur = nullptr;
    QString WinName = QStringLiteral("Palette");

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Palette();

    void buildButtons(QWidget* surface);
    void connectProperties();
    void MenuTypePastilles_MouseDown();
    void MenuTypePastilles_Sup_Action();
    static void rearm();
    static QString padsFolder();

    QMap<QString, BoutonAvecIcone*> buttons;
    bool place = false;
};
