#pragma once

#include "output/PrintChoice.h"
#include "output_windows/QtPrintHost.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The print window: which sheets and layers of the current document go to
// the printer. One instance at a time; closing it ends it.
class FenetreImprimer : public QWidget {
    Q_OBJECT
public:
    static FenetreImprimer* Instance();
    // The File > Print… command: the instance, shown, its lists filled from
    // the current document when it was created.
    static FenetreImprimer* Show();

    QCheckBox* ImpSchema = nullptr;
    QListWidget* ListeFeuilles = nullptr;
    QCheckBox* ImpTypon = nullptr;
    QListWidget* ListeCouches = nullptr;
    QPushButton* BoutonOptions = nullptr;
    QPushButton* Annuler = nullptr;
    QPushButton* OK = nullptr;
    // Below the buttons while a layer checked would be cut off by the paper.
    QLabel* cutOffNotice = nullptr;

    void OK_Action();
    // Says again whether the layers checked fit the paper: the document,
    // its page setup or the layer scale may have changed meanwhile.
    void refreshCutOffNotice();

    static constexpr int TitreIntervalle = 250; // ms

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FenetreImprimer();
    void build();
    // "Print and Export - " and the current document's name.
    void updateTitle();
    void fill(QListWidget* list, const std::vector<PrintChoice::Row>& rows);
    // The window's choices as the print run reads them.
    PrintChoice choice() const;

    QtPrintHost host;
    static QPointer<FenetreImprimer> instance;
};
