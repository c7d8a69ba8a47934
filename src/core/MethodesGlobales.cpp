#include "core/MethodesGlobales.h"

#include <cstdio>

namespace MethodesGlobales {

void Erreur(const QString& message, const QString& detail, int level)
{
    std::fprintf(stderr, "%d : %s %s\n", level, message.toUtf8().constData(), detail.toUtf8().constData());
}

void Fichier_Rapporter_Une_Erreur(const QString&) {}

void Erreur_AjouterHistorique(const QString&, int) {}

void Message(const QString&) {}

void MessageEffacer() {}

} // namespace MethodesGlobales
