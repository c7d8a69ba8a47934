#pragma once

#include "palettes/PaletteOndes.h"

#include <functional>

class BoutonAvecIcone;
class QListWidget;

// The "Documents" palette: the open documents by name, with buttons that
// create, open and close documents and reopen a recently closed one. Row i
// names the document at index i of the open documents after each rebuild,
// which the application asks for whenever that list changes.
class NavigateurDocuments : public PaletteOndes {
    Q_OBJECT
public:
    static NavigateurDocuments* instance();
    static NavigateurDocuments* existing();

    // Rebuilds the rows from the open documents; the current document's
    // row is selected.
    void RefaireListe();
    // Selects the row of the current document, the one in front.
    void showCurrent();

    void Event_Open() override;
    void Event_Close() override;

    // Test seam, empty in the program: answers for the open dialog on native
    // documents with that title (the chosen path, empty when cancelled).
    static inline std::function<QString(QWidget* parent, const QString& title)> chooseFileForTests;

    QListWidget* ListeDocuments = nullptr;
    BoutonAvecIcone* BoutonNouveau = nullptr;
    BoutonAvecIcone* BoutonOuvrir = nullptr;
    BoutonAvecIcone* BoutonFermer = nullptr;
    BoutonAvecIcone* BevelButton1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    NavigateurDocuments();

    BoutonAvecIcone* bouton(const char* name, int32_t left, int32_t picture, const char* description);
    // The selected row, -1 for none.
    int32_t chosenRow() const;
    void ListeDocuments_DoubleClick();
    void BoutonFermer_Sup_Action();
    void BoutonOuvrir_Sup_Action();
    void BevelButton1_MouseDown();
    void BevelButton1_Sup_Action();
};
