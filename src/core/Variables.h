#pragma once

#include "core/Classe_Preference.h"

#include <QColor>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;

// The program's global state and every user setting. Other parts read and
// assign these directly. Before Initialiser_variables runs the settings hold
// False, 0, empty or black (NmbPasTranslation 1, Color_RectSelect 31,31,31);
// it then gives each the stored value or its default.
namespace Variables {

inline const QColor Black(0, 0, 0);

// Keys that two other parts share in the store.
inline constexpr char LastDocumentsChapter[] = "LastDocuments";
inline constexpr char LastOpenDocPathKey[] = "Last Open Doc Path";
inline constexpr char LastSavedDocPathKey[] = "Last Saved Doc Path";

// Global state that is not stored.
inline std::unique_ptr<Classe_Preference> Preferences;
inline QStringList AnciensDocs; // recent document paths, oldest first
inline QString DossierData; // the language folder, ending with "/"; set by the language load
inline std::unique_ptr<QFile> FichierTexteErreur; // the open error log, or none
inline int32_t NumNouvDoc = 0;
inline int32_t IMP_PointMin = 0;
inline bool MontrerPotentiel = false;
inline bool VoirChevelu = false;
inline QString CheminPastille;
inline QColor Forme_Couleur = Black;
inline bool FormePleine = false;
inline bool DeplacerSousEnsemble_SCH = false;
inline bool DeplacerSousEnsemble_PCB = false;
inline bool DeplacerTexte = false;
inline int32_t Nmb_Palettes_Composants = 0;
inline int32_t PastilleHauteur = 0;
inline int32_t PastilleLargeur = 0;
inline int32_t PastilleTrou = 0;
inline bool AfficherPointVert = false;
inline bool NePasSchema = false;
inline bool NePasRouter = false;
// The parts-list column titles in column order; the parts-list window keeps
// it in step with its column list.
inline QStringList ListeColonne;

// "EnvPrefs" / "Language": the language folder's name, "<none>" for none.
inline QString FichierLangue;

// "Errors"
inline bool DisplayMissingTraduction = false;
inline int32_t PrefOrdreErreurReport = 0;

// "EnvHelp"
inline bool AfficherCommentaires = false;

// "EnvPrefs"
inline bool AfficherCoordonneeXY = false;
inline bool AfficherDistancePoint = false;
inline bool AfficherGrilleSchema = false;
inline bool AfficherGrilleRoutage = false;
inline bool GrilleDePointsSchema = false;
inline bool GrilleDePointsRoutage = false;
inline bool MesuresEnPouces = false;
inline bool VoirRegle = false;
inline bool VoirRondVert = false;
inline bool VoirLesLiens = false;
inline bool Voir_Nom_BUS = false;
inline bool Voir_Nom_IOBUS = false;
inline QString PoliceLogique;
inline QString PoliceRoutage;
inline bool VoirAppercu = false;
inline QString CheminDossierModule;
inline int64_t Temp_DoubleClique = 0; // ticks of 1/60 s

// "Attraction"
inline bool AttiranceObj = false;
inline int32_t AttirancePix = 0;
inline bool Attirance_ToutesCouches = false;
inline bool Attirance_Polygones = false;

// "EnvColors"
inline QColor RoutageCouleurDeFond = Black;
inline QColor RoutageCouleurDeGrille = Black;
inline QColor SchemaCouleurDeFond = Black;
inline QColor SchemaCouleurDeGrille = Black;
inline QColor Color_SelectedPotential = Black;
inline QColor Color_SelectedObjets = Black;
inline QColor Color_LightedObjets = Black;
inline QColor ColorOriginLinesSCH = Black;
inline QColor ColorOriginLinesPCB = Black;
inline QColor Color_RectSelect = QColor(31, 31, 31);
inline QColor Color_Cheveu = Black;

// "Electrical"
inline bool Afficher_Erreur_Electrique = false;
inline bool Filtrer_NomPotentiel = false;

// "ConstructObjects"
inline bool DupliqueADroite = false;
inline bool DupliqueEnBas = false;
inline bool Orthogonalite = false;
inline bool SelectionCoucheSeulement = false;
inline bool RafaleDeModules = false;
inline bool Biseautomatique = false;
inline int32_t NmbPasTranslation = 1;
inline int32_t EcartAutoPlace = 0;
inline int32_t PastilleHauteurDefaut = 0;
inline int32_t PastilleLargeurDefaut = 0;
inline int32_t PastilleTrouDefaut = 0;
inline int32_t EpaisseurRoute = 0;
inline std::array<int32_t, 3> EpaisseurRouteTab = { 0, 0, 0 };
inline int32_t PasBiseau = 0;
inline int32_t Texte_Hauteur = 0;
inline int32_t Texte_Largeur = 0;
inline int32_t Texte_EpaisseurT = 0;

// "Printer"
inline bool ImprimeEnCouleur = false;
inline bool CopieCouleur = false;
inline bool SchemaPlusieurPages = false;
inline int32_t LargeurDocumentMax = 0;
inline int32_t HauteurDocumentMax = 0;
inline int32_t PrintL_Scale = 0; // per mille
inline int32_t PrintR_Scale = 0;
inline int32_t PrintL_Res = 0; // printer pixels per millimetre
inline int32_t PrintR_Res = 0;

// "Default Document": catalogue page names of new documents.
inline QString PageL_Default;
inline QString PageR_Default;

// "LastDocuments": 1 nothing, 2 new document, 3 last opened, 4 last saved.
inline int32_t DocAtStart = 0;

// "Windows": which palettes are open.
inline bool AfficherEpaisseur = false;
inline bool NavDocument = false;
inline bool Voir_Fen_Potentiel = false;
inline bool Voir_Fen_Chercher = false;
inline bool Voir_Fen_Layer = false;

// The internal clipboard: it owns the clones of the copied objects, which
// still name the document they came from; a paste gives them their new one.
// Defined with the objects (objects/ObjetsCopier.cpp).
extern std::vector<std::unique_ptr<ZeSuperObjet>> ObjetsCopier;

// Creates the store, reads the file unless Option is held, loads the
// language and gives every setting its value. False when no file was read.
bool Initialiser_variables();
// Copies every setting into the store; the caller then writes the file.
void Sauver_Variables();
// Moves path to the newest place of the recent documents, at most 10 kept.
void AjouterLigneListeDoc(const QString& path);
// Opens the error log "Errors" of the data folder and marks the new run.
void OuvrirFichierErreur();

// The Boolean fields of object records: "Oui" and "Non".
QString VraisFaux(bool value);
bool VraisFaux(const QString& text);
inline bool VraisFaux(const char* text)
{
    return VraisFaux(QString::fromUtf8(text));
}

} // namespace Variables
