#pragma once

#include "palettes/ObjPropModel.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// The modal "Objects properties" dialog: four pages (component fields, text,
// pads, tracks) whose groups the single object being edited enables and
// fills; OK sends what the user changed to every object.
class Fenetre_ObjProp : public QDialog {
    Q_OBJECT
public:
    Fenetre_ObjProp();

    // Takes the objects, fills the dialog and shows it modally; OK applies
    // the edits to the current document's objects.
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects);

    // Makes the document's show-properties operation open this dialog.
    static void install();
    // Test seam, empty in the program: run while the dialog is shown
    // modally by Charger_Objets, so that a test can answer it.
    static inline std::function<void(Fenetre_ObjProp&)> whileShownForTests;

    void Resize(int32_t page);
    void showPage(int32_t page);

    ObjPropModel model;
    std::array<QToolButton*, 4> Bouton_onglets {};
    QStackedWidget* Onglets = nullptr;
    QPushButton* BoutonOK = nullptr;
    QPushButton* BoutonAnnule = nullptr;
    QGroupBox* Group_DeviceProp = nullptr;
    QTableWidget* ListeCommentaires = nullptr;
    QToolButton* Bouton_LignePlus = nullptr;
    QToolButton* Bouton_LigneMoins = nullptr;
    QLabel* texte = nullptr;
    QGroupBox* Group_Text = nullptr;
    QLineEdit* Champ_Text = nullptr;
    QGroupBox* Group_TxtLSize = nullptr;
    QGroupBox* Group_TxtRSize = nullptr;
    QToolButton* Menu_Corps = nullptr;
    QGroupBox* Group_PinSize = nullptr;
    QGroupBox* Group_RoadSize = nullptr;
    // The size fields and the check boxes, by name.
    std::map<QString, QLineEdit*> fieldList;
    std::map<QString, QCheckBox*> cases;

private:
    void buildComponentPage();
    void buildTextPage();
    void buildPadsPage();
    void buildTracksPage();
    QLineEdit* sizeRow(QWidget* group, const QString& field, int32_t picture, QRect box, QRect icon, QRect edit);
    QCheckBox* newCheckBox(const QString& name, const QString& caption, QRect frame, QWidget* parent);
    void fill();
    void collect();
    void BoutonOK_Action();
    void Bouton_LignePlus_Action();
    void Bouton_LigneMoins_Action();

    QString WinName = QStringLiteral("WindowObjectsProp");
};
