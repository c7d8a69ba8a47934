#pragma once

#include "palettes/FindPaletteModel.h"
#include "palettes/PaletteOndes.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The "Search" palette: a text searched in the current document, as a net
// name or in the texts of the chosen views, and a replacement text that puts
// it in replace mode. An arrow shows or hides the options below the button.
class Palette_Cherche : public PaletteOndes {
    Q_OBJECT
public:
    static Palette_Cherche* instance();
    static Palette_Cherche* existing();

    void Event_Open() override;
    void Event_Close() override;

    void ChercheBouton_Action();

    QLineEdit* ChampAchercher = nullptr;
    QLineEdit* Champ_Remplace = nullptr;
    QPushButton* ChercheBouton = nullptr;
    QToolButton* FlecheOption = nullptr;
    QCheckBox* Case_Routage = nullptr;
    QCheckBox* Case_Schema = nullptr;
    // Index 0 "Electric level", index 1 "Text".
    std::array<QRadioButton*, 2> Option {};
    QCheckBox* ChercheOnSelection = nullptr;

    const FindPaletteModel& viewModel() const { return model; }

private:
    Palette_Cherche();

    void build();
    void FlecheOption_Action();
    void Option_Action();
    void Champ_Remplace_TextChange();
    // The controls follow the model's modes.
    void showState();

    FindPaletteModel model;
};
