#pragma once

#include "palettes/PaletteOndes.h"
#include "palettes/ThicknessModel.h"

#include <array>

class BoutonAvecIcone;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

// The "Thicknesses" palette: the sizes of new pads, the three preset track
// widths with the current one, and the sizes of new board texts. Every
// change of a field goes into its setting at once.
class ThicknessWindow : public PaletteOndes {
    Q_OBJECT
public:
    // The one palette, built and shown on first use.
    static ThicknessWindow* instance();
    // The palette when it is open, else nullptr.
    static ThicknessWindow* existing();
    // Makes the objects' eyedropper reach this palette, opening it if needed.
    static void install();

    void Event_Open() override;
    void Event_Close() override;

    std::array<BoutonAvecIcone*, 3> EPBout {};
    QStackedWidget* PageEp = nullptr;
    QLineEdit* HauteurPastilleTXT = nullptr;
    QLineEdit* PastilleLargeurTXT = nullptr;
    QLineEdit* TrouPastilleTXT = nullptr;
    std::array<QRadioButton*, 3> ChoixRoute {};
    std::array<QLineEdit*, 3> RouteEpaisseur {};
    QLineEdit* hauteurTexte = nullptr;
    QLineEdit* LargeurTexte = nullptr;
    QLineEdit* EpaisseurTTexte = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ThicknessWindow();

    QLineEdit* newField(
        QWidget* page, int32_t row, ThicknessModel::Field field, int32_t index, const QString& name);
    void buildRow(QWidget* page, int32_t row, int32_t picture, QSize size, ThicknessModel::Field field, QLineEdit*& edit,
        const QString& name);
};
