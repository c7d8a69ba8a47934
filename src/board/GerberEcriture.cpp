#include "board/GerberEcriture.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "document/ClassPage.h"
#include "objects/ZeSuperObjet.h"

#include <cmath>

namespace GerberEcriture {

QString Nettoyer(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1Char('*'), QLatin1Char('_'));
    clean.replace(QLatin1Char('%'), QLatin1Char('_'));
    return clean;
}

namespace {

// Longest coordinate: a sign and the 20 digits of 2^64.
constexpr int TailleCoordonnee = 21;

// Writes the coordinate at out and returns the end. Digits by hand: a board
// writes tens of thousands of them and a formatted QString each costs most
// of an export.
char* ecrireCoordonnee(char* out, int64_t micrometres)
{
    uint64_t value = micrometres < 0 ? 0 - static_cast<uint64_t>(micrometres) : static_cast<uint64_t>(micrometres);
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (micrometres < 0)
        *out++ = '-';
    for (int i = count; i < 6; ++i)
        *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

QString Coordonnee(int64_t micrometres)
{
    char text[TailleCoordonnee];
    return QString::fromLatin1(text, ecrireCoordonnee(text, micrometres) - text);
}

QString Coordonnee(double micrometres)
{
    if (!std::isfinite(micrometres))
        return Coordonnee(int64_t { 0 });
    return Coordonnee(static_cast<int64_t>(std::llround(micrometres)));
}

int32_t HauteurPage(const ZeSuperObjet& object)
{
    if (object.MonDoc == nullptr || object.MonDoc->PageR == nullptr)
        return 0;
    return object.MonDoc->PageR->SizeV;
}

QString Point(const ZeSuperObjet& object, int32_t x, int32_t y, const QString& operation)
{
    const int64_t fileY = static_cast<int64_t>(HauteurPage(object)) - y;
    char text[2 * TailleCoordonnee + 2];
    char* end = text;
    *end++ = 'X';
    end = ecrireCoordonnee(end, x);
    *end++ = 'Y';
    end = ecrireCoordonnee(end, fileY);
    QString point;
    point.reserve((end - text) + operation.size());
    point.append(QLatin1StringView(text, end - text));
    point.append(operation);
    return point;
}

QString Commentaire(const ZeSuperObjet& object, const QString& word, const QString& ending)
{
    return QStringLiteral("\rG04 ") + Nettoyer(LANGAGE::Langue(word, object.ObjectsString)) + ending;
}

bool EcritSurCouche(const ZeSuperObjet& object, int32_t layer)
{
    return layer >= 0 && (object.Couche_R == layer || object.Couche_R == 0);
}

} // namespace GerberEcriture
