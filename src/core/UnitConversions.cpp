/*
 * Converts micrometre lengths to and from pixels and texts, and holds small helpers for distances,
 * held keys, value tables and date codes. The functions keep no state of their own; the measuring
 * system and the printer resolutions are read from Variables at each call, so a changed setting
 * applies from the next call on. In imperial mode a text shown in mils reads back through
 * Lire_Mesure to the same micrometre.
 */
#include "core/UnitConversions.h"

#include "core/Variables.h"
#include "platform/Dates.h"
#include "platform/Keyboard.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"

#include <algorithm>
#include <cmath>

namespace MethodesGlobales {
namespace {

int32_t toPrinterPixels(int32_t length, int32_t resolution)
{
    // 2540 µm at 20 pixels per millimetre gives 50800 / 1000 = 50, the fraction dropped.
    return SafeMath::saturate(SafeMath::mul64(length, resolution) / 1000);
}

QString withSuffix(double number, bool withUnit, const QString& suffix)
{
    const QString text = TextTools::numberToText(number);
    return withUnit ? text + suffix : text;
}

// The quotient with the fewest decimals that still names the length's
// micrometre: every digit of 5.846456692913386 says no more than 5.84646.
QString imperialText(double quotient, int32_t length, double micrometresPerUnit, bool withUnit, const QString& suffix)
{
    // For 100 µm in mils, 4 and 3.9 read back as 102 and 99 µm, so 3.94 is returned. Six decimals
    // of an inch err by at most 0.0127 µm, so the search ends within them.
    constexpr int MostDecimals = 6;
    for (int decimals = 0; decimals <= MostDecimals; ++decimals) {
        const QString text = QString::number(quotient, 'f', decimals);
        if (std::llround(text.toDouble() * micrometresPerUnit) == length)
            return withUnit ? text + suffix : text;
    }
    return withSuffix(quotient, withUnit, suffix);
}

} // namespace

int32_t ConvertPixToUnit(int64_t pixel, int64_t zoom, int64_t origin)
{
    // In double, so that a large pixel number cannot overflow; 10 pixels at zoom 100 are 1270 µm
    // from origin.
    const double scaled = static_cast<double>(pixel) * MicronsPerPixelAtZoom1;
    return SafeMath::truncateToInt32(scaled / static_cast<double>(std::max<int64_t>(zoom, 1)) + origin);
}

double Convert_Arrondir_um(double value, double step)
{
    // Written as a negation so that NaN also becomes 1.
    if (!(step >= 1.0))
        step = 1.0;
    return std::round(value / step) * step;
}

int32_t ConvertL_UTP(int32_t length)
{
    return toPrinterPixels(length, Variables::PrintL_Res);
}

int32_t ConvertR_UTP(int32_t length)
{
    return toPrinterPixels(length, Variables::PrintR_Res);
}

int32_t Lire_Mesure(const QString& text)
{
    const double number = TextTools::leadingNumber(text);
    if (Variables::MesuresEnPouces)
        return SafeMath::roundToInt32(number * 25.4);
    return SafeMath::truncateToInt32(number);
}

QString Afficher_Mesure(int32_t length, bool withUnit, bool smallUnit)
{
    // Divided as 5/127 and 1/25400 rather than by 25.4, so whole mils and
    // inches come out whole.
    if (Variables::MesuresEnPouces && smallUnit)
        return imperialText(length * 5.0 / 127.0, length, 25.4, withUnit, QStringLiteral("mil"));
    if (Variables::MesuresEnPouces)
        return imperialText(length / 25400.0, length, 25400.0, withUnit, QStringLiteral("\""));
    // 1500 stays in µm and 2000 becomes 2 mm, unless smallUnit asks for µm.
    if (smallUnit || length % 1000 != 0)
        return withSuffix(length, withUnit, QStringLiteral(" µm"));
    return withSuffix(length / 1000.0, withUnit, QStringLiteral(" mm"));
}

float LongueurSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Subtracted in 64 bits, since two int32 coordinates can lie further apart than int32 holds.
    const auto dx = static_cast<float>(int64_t { x1 } - x2);
    const auto dy = static_cast<double>(int64_t { y1 } - y2);
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + dy * dy));
}

int32_t KeyCode()
{
    // 54 to 58 are the Command keys, Shift, Caps Lock and Option: a modifier
    // held with a key must not hide it.
    for (int code = 0; code <= 255; ++code) {
        if (code >= 54 && code <= Keyboard::Option)
            continue;
        if (Keyboard::isKeyDown(code))
            return code;
    }
    return 0;
}

void Table_Ajoute_Entree(std::vector<int32_t>& table, int32_t value)
{
    if (std::find(table.begin(), table.end(), value) == table.end())
        table.push_back(value);
}

QString FormulesAffichage(const QString& text, const QDateTime& when)
{
    // #DATE comes last because the other codes begin with it; replaced first, it would leave _WEEK
    // behind the date.
    QString result
        = TextTools::replaceAllIgnoreCase(text, QStringLiteral("#DATE_WEEK"), QString::number(Dates::weekOfYear(when)));
    result = TextTools::replaceAllIgnoreCase(result, QStringLiteral("#DATE_TIME"), Dates::shortTime(when));
    result = TextTools::replaceAllIgnoreCase(result, QStringLiteral("#DATE2"), Dates::longDate(when));
    return TextTools::replaceAllIgnoreCase(result, QStringLiteral("#DATE"), Dates::shortDate(when));
}

QString FormulesAffichage(const QString& text)
{
    // Every formula starts with #DATE.
    if (!text.contains(QStringLiteral("#DATE"), Qt::CaseInsensitive))
        return text;
    return FormulesAffichage(text, QDateTime::currentDateTime());
}

} // namespace MethodesGlobales
