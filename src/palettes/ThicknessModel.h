#pragma once

#include <QString>

#include <cstdint>

// The rules of the default sizes palette, without a window: which setting
// each field shows and how a change of a field's text is taken.
class ThicknessModel {
public:
    enum class Field {
        HauteurPastille,
        LargeurPastille,
        TrouPastille,
        Route,
        HauteurTexte,
        LargeurTexte,
        EpaisseurTexte
    };

    // The setting a field edits; for Route, preset index (0 to 2).
    static int32_t& settingValue(Field field, int32_t index = 0);
    // What a field shows when the palette is built.
    static QString initialText(Field field, int32_t index = 0);
    // A change of a field's text, typed or put in by the eyedropper. A size
    // is taken only when it is at least 1 µm and fits an int32; a preset then
    // also becomes the current track width, and a pad or text size re-arms
    // the tool in progress of the current window. False when nothing is taken.
    static bool take(Field field, int32_t index, const QString& text);
    // A click on a preset radio button, with its field's text: that preset becomes the current
    // track width. False when its text holds no size.
    static bool choosePreset(const QString& text);
};
