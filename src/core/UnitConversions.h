#pragma once

#include "platform/SafeMath.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

// Lengths are int32 micrometres. At zoom 100 a view pixel is 127 µm; printer
// pixels follow PrintL_Res (schematic) and PrintR_Res (board) per millimetre.
// Products are formed in 64 bits and results saturate to the int32 range.
namespace MethodesGlobales {

// At zoom 1 a view pixel is this many micrometres.
inline constexpr int64_t MicronsPerPixelAtZoom1 = 12700;

// Inline: a redraw converts every vertex it draws.
inline int32_t ConvertUnitToPix(int32_t coordinate, int32_t zoom, int32_t origin)
{
    const int64_t product = SafeMath::mul64(int64_t { coordinate } - origin, zoom);
    return SafeMath::saturate(product / MicronsPerPixelAtZoom1);
}

// A zoom below 1 counts as 1.
int32_t ConvertPixToUnit(int64_t pixel, int64_t zoom, int64_t origin);
// The multiple of step nearest to value; a step below 1 counts as 1.
double Convert_Arrondir_um(double value, double step);
int32_t ConvertL_UTP(int32_t length);
int32_t ConvertR_UTP(int32_t length);

// Reads the number a typed text starts with: micrometres, or mils in
// imperial mode; a text without a number reads 0.
int32_t Lire_Mesure(const QString& text);
// The length as text: µm or whole mm in metric, inches or (small) mils in
// imperial; withUnit appends the unit.
QString Afficher_Mesure(int32_t length, bool withUnit, bool smallUnit);

float LongueurSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The virtual code of the key held down, modifiers skipped; 0 when none.
int32_t KeyCode();
// Appends value when the table does not hold it yet.
void Table_Ajoute_Entree(std::vector<int32_t>& table, int32_t value);
// Replaces the date codes #DATE_WEEK, #DATE_TIME, #DATE2 and #DATE.
QString FormulesAffichage(const QString& text, const QDateTime& when);
// The same at the current time; a text without a date formula comes back as
// it is, without asking the clock.
QString FormulesAffichage(const QString& text);

} // namespace MethodesGlobales
