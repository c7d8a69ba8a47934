#pragma once

#include "core/Variables.h"

#include <tuple>

// Every setting and piece of global state of Variables that a value can hold;
// the store, the error log and the clipboard own objects and are put back by
// the core test state and the tests that use them.
inline auto allSettings()
{
    using namespace Variables;
    return std::tie(AnciensDocs, DossierData, NumNouvDoc, IMP_PointMin, MontrerPotentiel,
        VoirChevelu, CheminPastille, Forme_Couleur, FormePleine, DeplacerSousEnsemble_SCH, DeplacerSousEnsemble_PCB,
        DeplacerTexte, Nmb_Palettes_Composants, PastilleHauteur, PastilleLargeur, PastilleTrou, AfficherPointVert,
        NePasSchema, NePasRouter, ListeColonne, FichierLangue, DisplayMissingTraduction, PrefOrdreErreurReport,
        AfficherCommentaires, AfficherCoordonneeXY, AfficherDistancePoint, AfficherGrilleSchema, AfficherGrilleRoutage,
        GrilleDePointsSchema, GrilleDePointsRoutage, MesuresEnPouces, VoirRegle, VoirRondVert, VoirLesLiens,
        Voir_Nom_BUS, Voir_Nom_IOBUS, PoliceLogique, PoliceRoutage, VoirAppercu, CheminDossierModule, Temp_DoubleClique,
        AttiranceObj, AttirancePix, Attirance_ToutesCouches, Attirance_Polygones, RoutageCouleurDeFond,
        RoutageCouleurDeGrille, SchemaCouleurDeFond, SchemaCouleurDeGrille, Color_SelectedPotential,
        Color_SelectedObjets, Color_LightedObjets, ColorOriginLinesSCH, ColorOriginLinesPCB, Color_RectSelect,
        Color_Cheveu, Afficher_Erreur_Electrique, Filtrer_NomPotentiel, DupliqueADroite, DupliqueEnBas, Orthogonalite,
        SelectionCoucheSeulement, RafaleDeModules, Biseautomatique, NmbPasTranslation, EcartAutoPlace,
        PastilleHauteurDefaut, PastilleLargeurDefaut, PastilleTrouDefaut, EpaisseurRoute, EpaisseurRouteTab, PasBiseau,
        Texte_Hauteur, Texte_Largeur, Texte_EpaisseurT, ImprimeEnCouleur, CopieCouleur, SchemaPlusieurPages,
        LargeurDocumentMax, HauteurDocumentMax, PrintL_Scale, PrintR_Scale, PrintL_Res, PrintR_Res, PageL_Default,
        PageR_Default, DocAtStart, AfficherEpaisseur, NavDocument, Voir_Fen_Potentiel, Voir_Fen_Chercher,
        Voir_Fen_Layer);
}

// Copies all settings when made and puts them all back when gone, so that a
// test fixture sets what it needs and never lists what to restore.
class SettingsSnapshot {
public:
    SettingsSnapshot() = default;
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;
    ~SettingsSnapshot() { allSettings() = saved; }

private:
    template <class... T> static std::tuple<T...> values(const std::tuple<T&...>& settings) { return settings; }

    decltype(values(allSettings())) saved = allSettings();
};
