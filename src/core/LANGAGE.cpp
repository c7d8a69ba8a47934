#include "core/LANGAGE.h"

namespace LANGAGE {

bool Langue_Chargee = false;

bool Langue_LireFichier()
{
    return false;
}

QString Langue(const QString& text, const QString& chapter, const QVariantList& values)
{
    Q_UNUSED(chapter);
    QString result = text;
    result.replace(QStringLiteral("/n"), QStringLiteral("\n"));
    for (const QVariant& value : values) {
        const qsizetype at = result.indexOf(QStringLiteral("/val"));
        if (at < 0)
            break;
        result.replace(at, 4, value.toString());
    }
    return result;
}

} // namespace LANGAGE
