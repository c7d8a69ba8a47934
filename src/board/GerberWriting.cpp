/*
 * Appends coordinates, points and comments to a layer's text and sorts objects into the layer
 * lists. A number goes through clampToRange, then writeCoordinate into a stack buffer sized for
 * clamped values, and Ajouter copies the finished bytes. The ApertureTable in service on the
 * thread supplies the translated words and takes note of coordinates that were clamped, so the
 * objects need no run state of their own.
 */
#include "board/GerberWriting.h"

#include "board/ApertureTable.h"
#include "core/ClassPage.h"
#include "core/LANGAGE.h"
#include "objects/GerberLayerLists.h"
#include "objects/ObjectDocument.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>

namespace GerberWriting {

QByteArray Nettoyer(const QString& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    // Decoding to code points first gives one underscore for a character that takes two UTF-16
    // units.
    for (const char32_t c : text.toUcs4()) {
        const bool printable = c >= 0x20 && c < 0x7F && c != '*' && c != '%';
        clean += printable ? static_cast<char>(c) : '_';
    }
    return clean;
}

namespace {

// Longest coordinate after the clamp: a sign and seven digits.
constexpr int TailleCoordonnee = 8;
// The operations a point ends with ("D01*") fit in this.
constexpr qsizetype TailleOperation = 8;

int64_t clampToRange(const ZeSuperObjet& object, int64_t micrometres)
{
    if (micrometres >= -CoordonneeMax && micrometres <= CoordonneeMax)
        return micrometres;
    ApertureTable& run = ApertureTable::Instance();
    // Testing the flag here spares building the description for each clamp after the first report.
    if (!run.HorsFormatSignale) {
        run.outOfFormat(QStringLiteral("layer %1, (%2, %3) - (%4, %5)")
                            .arg(object.Couche_R)
                            .arg(object.XRMin)
                            .arg(object.YRMin)
                            .arg(object.XRMax)
                            .arg(object.YRMax));
    }
    return micrometres < 0 ? -CoordonneeMax : CoordonneeMax;
}

// The two digits of 0 to 99, in turn.
constexpr char PairesDeChiffres[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";

// The pair must be 0 to 99, as it indexes the table directly: 42 reads the characters at 84 and
// 85.
char* writePair(char* out, uint32_t pair)
{
    *out++ = PairesDeChiffres[2 * pair];
    *out++ = PairesDeChiffres[2 * pair + 1];
    return out;
}

// Writes a clamped coordinate at out and returns the end. Digits by hand, two
// at a time: a board writes hundreds of thousands of them.
char* writeCoordinate(char* out, int64_t micrometres)
{
    static_assert(CoordonneeMax < 10000000, "a digit and three pairs");
    // Negating and narrowing lose nothing because the value was clamped before; an unclamped one
    // could be cut to 32 bits.
    uint32_t value = static_cast<uint32_t>(micrometres < 0 ? -micrometres : micrometres);
    if (micrometres < 0)
        *out++ = '-';
    // Only a seventh digit is written alone: 1234567 gives "1", then 23, 45 and 67. A smaller
    // value goes straight to the pairs, which supply the leading zeros, so 1234 becomes "001234".
    if (value >= 1000000) {
        *out++ = static_cast<char>('0' + value / 1000000);
        value %= 1000000;
    }
    out = writePair(out, value / 10000);
    out = writePair(out, value / 100 % 100);
    return writePair(out, value % 100);
}

// "X", the coordinate, "Y", the coordinate, at out; returns the end.
char* writePoint(char* out, const ZeSuperObjet& object, int64_t x, int64_t y)
{
    *out++ = 'X';
    out = writeCoordinate(out, clampToRange(object, x));
    *out++ = 'Y';
    return writeCoordinate(out, clampToRange(object, y));
}

} // namespace

void Coordonnee(QByteArray& text, const ZeSuperObjet& object, int64_t micrometres)
{
    char digits[TailleCoordonnee];
    Ajouter(text, QByteArrayView(digits, writeCoordinate(digits, clampToRange(object, micrometres))));
}

void Coordonnee(QByteArray& text, const ZeSuperObjet& object, double micrometres)
{
    // std::clamp lets NaN through, and llround of it has no defined result. Infinities become 0
    // here as well, without a report.
    if (!std::isfinite(micrometres))
        micrometres = 0;
    // Beyond the int64 range llround is undefined; the clamp gives the same.
    const double bound = static_cast<double>(CoordonneeMax) + 1;
    // One past the limit is enough to make clampToRange see and report the excess: 1e12 becomes
    // 10000000, then 9999999.
    Coordonnee(text, object, static_cast<int64_t>(std::llround(std::clamp(micrometres, -bound, bound))));
}

int32_t HauteurPage(const ZeSuperObjet& object)
{
    if (object.MonDoc == nullptr || object.MonDoc->PageR == nullptr)
        return 0;
    // Without a page the height is 0, so Point merely changes the sign of y: 500 is written as
    // "-000500".
    return object.MonDoc->PageR->SizeV;
}

void Point(QByteArray& text, const ZeSuperObjet& object, int32_t x, int32_t y, const char* operation)
{
    // Looks the page height up for each point; a caller writing many points can fetch it once and
    // use the other overload.
    Point(text, object, HauteurPage(object), x, y, operation);
}

void Point(
    QByteArray& text, const ZeSuperObjet& object, int32_t pageHeight, int32_t x, int32_t y, const char* operation)
{
    // The 64-bit difference cannot overflow, whatever the two 32-bit values are.
    const int64_t fileY = static_cast<int64_t>(pageHeight) - y;
    const QByteArrayView ending(operation);
    // An operation longer than the space left for it in the buffer is appended separately below,
    // so length affects only speed.
    const bool fits = ending.size() <= TailleOperation;
    // One append a point: a board writes hundreds of thousands.
    char point[2 * TailleCoordonnee + 2 + TailleOperation];
    char* end = writePoint(point, object, x, fileY);
    if (fits)
        end = std::copy(ending.begin(), ending.end(), end);
    // The view ends where writing stopped, so unused buffer bytes are never copied.
    Ajouter(text, QByteArrayView(point, end));
    if (!fits)
        Ajouter(text, ending);
}

void Commentaire(QByteArray& text, const ZeSuperObjet& object, const QString& word, const char* ending)
{
    Ajouter(text, "\rG04 ");
    Ajouter(text, ApertureTable::Instance().Mot(word, object.ObjectsString));
    Ajouter(text, ending);
}

void Ajouter(QByteArray& text, QByteArrayView bytes)
{
    const qsizetype size = text.size();
    // Growing may move the storage, so bytes must not point into text itself. The old size is
    // taken beforehand because it marks where the copy starts.
    text.resize(size + bytes.size());
    std::copy(bytes.begin(), bytes.end(), text.data() + size);
}

bool EcritSurCouche(const ZeSuperObjet& object, int32_t layer)
{
    // Couche_R 0 stands for every layer from 0 up, but not for the negative hole pass.
    return layer >= 0 && (object.Couche_R == layer || object.Couche_R == 0);
}

void ClasserSurCouche(GerberLayerLists& lists, ZeSuperObjet& object)
{
    static_assert(GerberLayerLists::Trous == PasseTrous, "the lists' hole pass is the objects' one");
    // Must agree with EcritSurCouche: an object listed on fewer layers than it accepts would be
    // missing from the output.
    if (object.Couche_R == 0)
        lists.AjouterPartout(object);
    else
        lists.Ajouter(object, object.Couche_R);
}

} // namespace GerberWriting
