#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QListWidget;
class QPushButton;
class QRadioButton;

// The parts-list window: the column titles, kept in the preferences, and
// the export of the current document's parts list to a file, the clipboard
// or the printer. One instance at a time; the titles are saved as they change.
class FenetreNomenclature : public QWidget {
    Q_OBJECT
public:
    static FenetreNomenclature* Instance();
    // The Document > Part List… command: the instance, shown.
    static FenetreNomenclature* Show();

    QStringList columnTitles() const;

    std::array<QRadioButton*, 3> Bout_Desti {};
    QListWidget* ListeColonne = nullptr;
    QPushButton* boutonAjouterLigne = nullptr;
    QPushButton* boutonSupprimerLigne = nullptr;
    QPushButton* BoutonAnnuler = nullptr;
    QPushButton* BoutonExporter = nullptr;

    void BoutonExporter_Action();
    // The printer dialog, then the text as a ruled table.
    static void ImprimerTexteTabule(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FenetreNomenclature();
    void build();
    void addRow(const QString& title);
    void keepTitles();
    void saveFile(const QString& text);

    static QPointer<FenetreNomenclature> instance;
};
