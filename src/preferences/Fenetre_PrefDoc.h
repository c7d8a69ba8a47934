#pragma once

#include "core/View.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>

class ListeCouches;
class QComboBox;
class QPushButton;
class QTabWidget;
class TxtTraduit;

// The modal "Document Preferences" window: the page sizes of the current
// document's two views and its layer manager. Each change goes into the
// document at once; OK re-activates the document and closes the window,
// which the next use builds afresh.
class Fenetre_PrefDoc : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t OngletTaille = 0;
    static constexpr int32_t OngletCouches = 1;

    // The single window, built on first use.
    static Fenetre_PrefDoc* instance();
    // The window when one exists, else nullptr.
    static Fenetre_PrefDoc* existing() { return unique; }
    // Shows the window on the tab; when it is open already, only the tab changes.
    static void Ouvrir(int32_t tab);
    // Makes the document's openers show this window, once the event being
    // handled has returned: an opener can run inside an edit of the objects.
    static void install();

    // Test seam, empty in the program: run while the window is shown
    // modally by Ouvrir, so that a test can answer it.
    static inline std::function<void(Fenetre_PrefDoc&)> whileShownForTests;

    void GenererListePages();
    void GenererListeCouches();

    QTabWidget* TabPreference = nullptr;
    QPushButton* BoutonOK = nullptr;
    QComboBox* Taille_L = nullptr;
    QComboBox* Taille_R = nullptr;
    QPushButton* OpenSize_btn = nullptr;
    QPushButton* LoadSize_btn = nullptr;
    TxtTraduit* StaticText1 = nullptr;
    TxtTraduit* StaticText2 = nullptr;
    ListeCouches* ListeGauche = nullptr;
    QPushButton* BoutonAjouter = nullptr;
    QPushButton* BoutonSupprimer = nullptr;

protected:
    // No Cancel: Escape and the close box do nothing.
    void reject() override { }

private:
    Fenetre_PrefDoc();

    void buildSizePage(QWidget* page);
    void buildLayersPage(QWidget* page);
    void translated();
    void Taille_Change(int32_t row, View side);
    void BoutonAjouter_Action();
    void BoutonSupprimer_Action();
    void ListeGauche_DoubleClick();
    void ListeGauche_DragReorderRows(int32_t from, int32_t to);
    void BoutonOK_Action();

    QString WinName = QStringLiteral("WindowDocProp");
    static inline QPointer<Fenetre_PrefDoc> unique;
};
