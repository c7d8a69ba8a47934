/*
 * Starts and stops the core services through Variables and MethodesGlobales.
 */
#include "core/CoreServices.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"

namespace CoreServices {

bool start()
{
    Variables::OuvrirFichierErreur();
    const bool read = Variables::Initialiser_variables();
    // The result is dropped: checkWritable() reports by itself, and start() answers only for the
    // read.
    Variables::Preferences->checkWritable();
    return read;
}

void quit()
{
    if (Variables::Preferences) {
        Variables::Sauver_Variables();
        Variables::Preferences->Fichier_Ecrire();
    }
    Variables::FichierTexteErreur.reset();
    MethodesGlobales::Erreurs_RepportByMail();
}

} // namespace CoreServices
