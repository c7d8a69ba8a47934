#include "board/GerberEcriture.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "document/ClassPage.h"
#include "objects/ZeSuperObjet.h"

#include <cmath>
#include <cstdlib>

namespace GerberEcriture {

QString Nettoyer(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1Char('*'), QLatin1Char('_'));
    clean.replace(QLatin1Char('%'), QLatin1Char('_'));
    return clean;
}

QString Coordonnee(int64_t micrometres)
{
    const QString digits = QStringLiteral("%1").arg(static_cast<qulonglong>(std::llabs(micrometres)), 6, 10, QLatin1Char('0'));
    return micrometres < 0 ? QLatin1Char('-') + digits : digits;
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
    return QLatin1Char('X') + Coordonnee(int64_t { x }) + QLatin1Char('Y') + Coordonnee(fileY) + operation;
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
