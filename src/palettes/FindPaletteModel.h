#pragma once

#include <QString>

#include <cstdint>

class Class_Document;

// The choices of the find palette, the rules that tie them together and the
// search they run on a document. Replace mode holds exactly while the
// replacement text is not empty; it forces the text mode.
class FindPaletteModel {
public:
    // The indices of the two mode radio buttons.
    static constexpr int32_t OptionPotentiel = 0;
    static constexpr int32_t OptionTexte = 1;
    // The palette's height with the options hidden and shown.
    static constexpr int32_t HauteurFermee = 106;
    static constexpr int32_t HauteurOuverte = 268;

    QString ChampAchercher;
    bool Case_Routage = true;
    bool Case_Schema = true;
    bool ChercheOnSelection = true;
    bool FlecheOuverte = false;

    const QString& replacement() const { return Champ_Remplace; }
    // The replacement is kept as a file can hold it (255 bytes); the text
    // mode is selected when it is not empty.
    void setReplacement(const QString& text);
    int32_t option() const { return Option; }
    // Refused in replace mode, where only the text mode runs.
    void chooseOption(int32_t index);

    bool replaceMode() const { return !Champ_Remplace.isEmpty(); }
    bool casesActives() const { return Option == OptionTexte; }
    bool optionsActives() const { return !replaceMode(); }
    bool activeSelection() const { return replaceMode(); }
    // The button's translated caption.
    QString buttonCaption() const;
    int32_t heightValue() const { return FlecheOuverte ? HauteurOuverte : HauteurFermee; }
    // The arrow of a palette opened at that height.
    static bool arrowOpenFor(int32_t height) { return height > 107; }

    // The button: the net named by the search text is shown, or the objects
    // whose texts contain it are highlighted and counted on the status line;
    // in replace mode, the replacement is made. Nothing without a document.
    void find(Class_Document* document) const;

private:
    void findText(Class_Document& document, const QString& text) const;
    void replace(Class_Document& document) const;

    QString Champ_Remplace;
    int32_t Option = OptionTexte;
};
