#pragma once

#include "output/ExportOptions.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

// The export window: format, destination and what to export of the current
// document. One instance at a time; closing it ends it.
class FenetreExport : public QWidget {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static FenetreExport* Instance();
    // The File > Export… command: the instance, shown.
    static FenetreExport* Show();

    std::array<QRadioButton*, 3> BoutonFormat {};
    std::array<QRadioButton*, 2> BoutonDestination {};
    std::array<QRadioButton*, 2> BoutonFeuille {};
    std::array<QRadioButton*, 3> BoutonCouches {};
    QCheckBox* CaseSchema = nullptr;
    QCheckBox* CaseRoutage = nullptr;
    QPushButton* BoutonExporter = nullptr;
    QPushButton* BoutonAnnuler = nullptr;
    QPushButton* BoutonOptions = nullptr;

    void BoutonExporter_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FenetreExport();
    void build();
    void connectControls();
    // Shows the model's values and enabled states.
    void display();

    ExportOptions viewModel;
    static QPointer<FenetreExport> instance;
};
