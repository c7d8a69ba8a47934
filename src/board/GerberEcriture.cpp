/*
 * Produces the pieces of Gerber statements: cleaned text, coordinates, points and comments.
 * Coordinates pass through borner before ecrireCoordonnee writes them, because the stack buffers
 * have room for clamped values only. The table that TableOuvertures::Instance returns holds the
 * flag that silences repeated clamp reports and supplies the translated comment words.
 */
#include "board/GerberEcriture.h"

#include "board/TableOuvertures.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/ClassPage.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>

namespace GerberEcriture {

QByteArray Nettoyer(const QString& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    // Walks whole code points, so a character stored as a surrogate pair becomes one underscore,
    // not two.
    for (const char32_t c : text.toUcs4()) {
        const bool printable = c >= 0x20 && c < 0x7F && c != '*' && c != '%';
        clean += printable ? static_cast<char>(c) : '_';
    }
    return clean;
}

namespace {

// Longest coordinate after the clamp: a sign and seven digits.
constexpr int TailleCoordonnee = 8;

int64_t borner(const ZeSuperObjet& object, int64_t micrometres)
{
    if (micrometres >= -CoordonneeMax && micrometres <= CoordonneeMax)
        return micrometres;
    TableOuvertures& run = TableOuvertures::Instance();
    if (!run.HorsFormatSignale) {
        // Raised with the first report, so a later clamp, even of the other axis of the same
        // point, is silent.
        run.HorsFormatSignale = true;
        MethodesGlobales::Erreur(QStringLiteral("A coordinate lies outside the Gerber format and was clamped : "),
            QStringLiteral("layer %1, (%2, %3) - (%4, %5)")
                .arg(object.Couche_R)
                .arg(object.XRMin)
                .arg(object.YRMin)
                .arg(object.XRMax)
                .arg(object.YRMax),
            2);
    }
    return micrometres < 0 ? -CoordonneeMax : CoordonneeMax;
}

// Writes the coordinate at out and returns the end. Digits by hand: a board
// writes tens of thousands of them.
char* ecrireCoordonnee(char* out, int64_t micrometres)
{
    // The sign is removed in unsigned arithmetic, where negating even the lowest int64 is defined.
    uint64_t value = micrometres < 0 ? 0 - static_cast<uint64_t>(micrometres) : static_cast<uint64_t>(micrometres);
    char digits[TailleCoordonnee];
    int count = 0;
    // Collects digits from the lowest up; the test at the end lets zero yield one digit.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (micrometres < 0)
        *out++ = '-';
    // Pads to six digits after the sign: -1234 has four digits and becomes "-001234", while seven
    // digits get no padding.
    for (int i = count; i < 6; ++i)
        *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

void Coordonnee(QByteArray& text, const ZeSuperObjet& object, int64_t micrometres)
{
    char digits[TailleCoordonnee];
    text.append(digits, ecrireCoordonnee(digits, borner(object, micrometres)) - digits);
}

void Coordonnee(QByteArray& text, const ZeSuperObjet& object, double micrometres)
{
    // NaN would pass through the clamp unchanged, and an infinity is written as 0 too, not as the
    // limit.
    if (!std::isfinite(micrometres))
        micrometres = 0;
    // Beyond the int64 range llround is undefined; the clamp gives the same.
    const double bound = static_cast<double>(CoordonneeMax) + 1;
    // The bound lies one beyond the limit, so an excessive value still reaches borner as out of
    // range and is reported.
    Coordonnee(text, object, static_cast<int64_t>(std::llround(std::clamp(micrometres, -bound, bound))));
}

int32_t HauteurPage(const ZeSuperObjet& object)
{
    if (object.MonDoc == nullptr || object.MonDoc->PageR == nullptr)
        return 0;
    return object.MonDoc->PageR->SizeV;
}

void Point(QByteArray& text, const ZeSuperObjet& object, int32_t x, int32_t y, const char* operation)
{
    // Widened before subtracting, since a far negative y could overflow 32 bits. A page height of
    // 100000 with y 30000 gives 70000.
    const int64_t fileY = static_cast<int64_t>(HauteurPage(object)) - y;
    char point[2 * TailleCoordonnee + 2];
    char* end = point;
    *end++ = 'X';
    end = ecrireCoordonnee(end, borner(object, x));
    *end++ = 'Y';
    end = ecrireCoordonnee(end, borner(object, fileY));
    text.append(point, end - point);
    text.append(operation);
}

void Commentaire(QByteArray& text, const ZeSuperObjet& object, const QString& word, const char* ending)
{
    text += "\rG04 ";
    text += TableOuvertures::Instance().Mot(word, object.ObjectsString);
    text += ending;
}

bool EcritSurCouche(const ZeSuperObjet& object, int32_t layer)
{
    // The hole pass is negative and is refused even for Couche_R 0, which otherwise writes on
    // every layer.
    return layer >= 0 && (object.Couche_R == layer || object.Couche_R == 0);
}

} // namespace GerberEcriture
