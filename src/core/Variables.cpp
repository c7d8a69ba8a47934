/*
 * Loads the settings from the preferences into global variables at start and writes them back.
 * Each chapter function returns a table of keys, pointers to the variables and defaults;
 * readChapter and writeChapter walk the same tables, so one new row is both loaded and saved.
 * Initialiser_variables creates Preferences and has to run before Sauver_Variables. Values that
 * need more than a plain copy, such as the language, the menu lists and the recent documents, are
 * handled between the tables.
 */
#include "core/Variables.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

namespace Variables {
namespace {

// Bounds both the number of paths read from the settings and the list that AjouterLigneListeDoc
// keeps.
constexpr int MaxRecentDocuments = 10;

using Target = std::variant<bool*, int32_t*, int64_t*, QString*, QColor*>;
using Value = std::variant<bool, int32_t, QString, QColor>;

// One row of a chapter table. The default must hold the type that target points to, or int32_t for
// an int64_t target; any other pairing compiles but makes std::get throw std::bad_variant_access
// when readChapter reaches the row.
struct Setting {
    // The stored name, odd spellings included: a changed key no longer finds the value saved under
    // the former one.
    QString key;
    Target target;
    Value defaultValue;
};

// Several tables may carry the same name: the Windows keys come from two of them, with another key
// written in between.
struct Chapter {
    QString name;
    std::vector<Setting> settings;
};

QString recentKey(int index)
{
    return QStringLiteral("LastDoc n°") + QString::number(index);
}

// The folder "Lib" of the language folder; nothing when no language folder
// was chosen, rather than a path that names no folder of it.
QString defaultLibraryPath()
{
    if (DossierData.isEmpty())
        return {};
    return Files::childPath(DossierData, QStringLiteral("Lib")) + u'/';
}

Chapter errorsChapter()
{
    return { QStringLiteral("Errors"),
        {
            { QStringLiteral("Display Missing Traduction"), &DisplayMissingTraduction, true },
            { QStringLiteral("E-mail report error max level"), &PrefOrdreErreurReport, 2 },
        } };
}

Chapter helpChapter()
{
    return { QStringLiteral("EnvHelp"), { { QStringLiteral("Display Help"), &AfficherCommentaires, true } } };
}

// Built anew at each call, because the default library path depends on DossierData at that moment.
// writeChapter uses no defaults, so saving is not affected.
Chapter displayChapter()
{
    return { QStringLiteral("EnvPrefs"),
        {
            { QStringLiteral("Display XY location"), &AfficherCoordonneeXY, true },
            { QStringLiteral("Display measurement"), &AfficherDistancePoint, true },
            { QStringLiteral("Display grid in SCH"), &AfficherGrilleSchema, true },
            { QStringLiteral("Display grid in PCB"), &AfficherGrilleRoutage, true },
            { QStringLiteral("point grid in SCH"), &GrilleDePointsSchema, true },
            { QStringLiteral("point grid in PCB"), &GrilleDePointsRoutage, false },
            { QStringLiteral("measurement in imperial systeme"), &MesuresEnPouces, false },
            { QStringLiteral("display the rule"), &VoirRegle, true },
            { QStringLiteral("display green point"), &VoirRondVert, true },
            { QStringLiteral("See electrical link"), &VoirLesLiens, true },
            { QStringLiteral("Display BUS Name"), &Voir_Nom_BUS, true },
            { QStringLiteral("Display IO Name"), &Voir_Nom_IOBUS, true },
            { QStringLiteral("SCH font"), &PoliceLogique, QStringLiteral("Geneva") },
            { QStringLiteral("PCB font"), &PoliceRoutage, QString() },
            { QStringLiteral("see components before place"), &VoirAppercu, true },
            { QStringLiteral("Defaut Component path"), &CheminDossierModule, defaultLibraryPath() },
            { QStringLiteral("Double clic time"), &Temp_DoubleClique, 30 },
        } };
}

// From "Attraction" to the start-up action of "LastDocuments".
std::vector<Chapter> middleChapters()
{
    return {
        { QStringLiteral("Attraction"),
            {
                { QStringLiteral("Attraction On"), &AttiranceObj, false },
                { QStringLiteral("Attraction Tolerance"), &AttirancePix, 15 },
                { QStringLiteral("Attraction on all Layer (PCB)"), &Attirance_ToutesCouches, false },
                { QStringLiteral("All objects are magnet."), &Attirance_Polygones, false },
            } },
        { QStringLiteral("EnvColors"),
            {
                { QStringLiteral("PCB, Back color"), &RoutageCouleurDeFond, QColor(255, 204, 153) },
                { QStringLiteral("PCB, Grid color"), &RoutageCouleurDeGrille, QColor(204, 153, 102) },
                { QStringLiteral("SCH, Back color"), &SchemaCouleurDeFond, QColor(255, 255, 255) },
                { QStringLiteral("SCH, Grid color"), &SchemaCouleurDeGrille, QColor(150, 150, 150) },
                { QStringLiteral("Selected Potential Color"), &Color_SelectedPotential, QColor(255, 0, 255) },
                { QStringLiteral("Selected Objets Color"), &Color_SelectedObjets, QColor(255, 0, 0) },
                { QStringLiteral("Lighted Objets Color"), &Color_LightedObjets, QColor(255, 0, 204) },
                { QStringLiteral("Origin Lines in SCH"), &ColorOriginLinesSCH, QColor(255, 204, 0) },
                { QStringLiteral("Origin Lines in PCB"), &ColorOriginLinesPCB, QColor(255, 0, 204) },
                { QStringLiteral("Selection Rectangle in both windows"), &Color_RectSelect, QColor(31, 31, 31) },
                { QStringLiteral("Net Color"), &Color_Cheveu, QColor(95, 95, 95) },
            } },
        { QStringLiteral("Electrical"),
            {
                { QStringLiteral("Display Electrical Errors"), &Afficher_Erreur_Electrique, false },
                { QStringLiteral("Filter on potential names"), &Filtrer_NomPotentiel, true },
            } },
        { QStringLiteral("ConstructObjects"),
            {
                { QStringLiteral("Duplicate to right"), &DupliqueADroite, true },
                { QStringLiteral("Duplicate to below"), &DupliqueEnBas, true },
                { QStringLiteral("Use orthogonality"), &Orthogonalite, true },
                { QStringLiteral("Select object on active layer"), &SelectionCoucheSeulement, false },
                { QStringLiteral("burst of componnents"), &RafaleDeModules, false },
                { QStringLiteral("Auto bevel"), &Biseautomatique, false },
                { QStringLiteral("Number of SHIFTED translation with arrows"), &NmbPasTranslation, 5 },
                { QStringLiteral("AutoPlace Components Step"), &EcartAutoPlace, 2540 },
                { QStringLiteral("via height"), &PastilleHauteurDefaut, 2000 },
                { QStringLiteral("via Width"), &PastilleLargeurDefaut, 2000 },
                { QStringLiteral("via hole"), &PastilleTrouDefaut, 700 },
                { QStringLiteral("road thickness actual"), &EpaisseurRoute, 500 },
                { QStringLiteral("road thickness 1"), &EpaisseurRouteTab[0], 500 },
                { QStringLiteral("road thickness 2"), &EpaisseurRouteTab[1], 700 },
                { QStringLiteral("road thickness 3"), &EpaisseurRouteTab[2], 1000 },
                { QStringLiteral("bevel size"), &PasBiseau, 1270 },
                { QStringLiteral("Text heigh"), &Texte_Hauteur, 2000 },
                { QStringLiteral("Text width"), &Texte_Largeur, 1000 },
                { QStringLiteral("Text thickness"), &Texte_EpaisseurT, 100 },
            } },
        { QStringLiteral("Printer"),
            {
                { QStringLiteral("colored print"), &ImprimeEnCouleur, true },
                { QStringLiteral("colored exportation"), &CopieCouleur, true },
                { QStringLiteral("print schem on several page"), &SchemaPlusieurPages, false },
                { QStringLiteral("max imprimable width"), &LargeurDocumentMax, 0 },
                { QStringLiteral("max imprimable heigh"), &HauteurDocumentMax, 0 },
                { QStringLiteral("SCH Scale"), &PrintL_Scale, 1000 },
                { QStringLiteral("PCB Scale"), &PrintR_Scale, 1000 },
                { QStringLiteral("SCH Resolution"), &PrintL_Res, 20 },
                { QStringLiteral("PCB Resolution"), &PrintR_Res, 20 },
            } },
        // The two keys are crossed on purpose: stored files depend on it.
        { QStringLiteral("Default Document"),
            {
                { QStringLiteral("PCB Size"), &PageL_Default, QStringLiteral("A4 H") },
                { QStringLiteral("SCH Size"), &PageR_Default, QStringLiteral("A4 H") },
            } },
        { QString::fromLatin1(LastDocumentsChapter), { { QStringLiteral("Operation at Start"), &DocAtStart, 2 } } },
    };
}

// The palette flags before and after the written-only browser count.
Chapter windowsChapterBefore()
{
    // Kept apart from windowsChapterAfter so that Sauver_Variables can write the component window
    // count between the two groups.
    return { QStringLiteral("Windows"),
        {
            { QStringLiteral("Display thickness floatting"), &AfficherEpaisseur, true },
            { QStringLiteral("Document floating"), &NavDocument, false },
            { QStringLiteral("Potential floating"), &Voir_Fen_Potentiel, true },
        } };
}

Chapter windowsChapterAfter()
{
    return { QStringLiteral("Windows"),
        {
            { QStringLiteral("search floating"), &Voir_Fen_Chercher, true },
            { QStringLiteral("Layers&Foliots floating"), &Voir_Fen_Layer, true },
        } };
}

// Sets each variable from its stored value, with the row's default handed along for a key that has
// none. The pointer type held by target picks the type of the read; an int64_t variable is read as
// int32_t and widened, since Value has no 64-bit alternative.
void readChapter(const Chapter& chapter)
{
    for (const Setting& setting : chapter.settings) {
        std::visit(
            [&](auto* target) {
                using Type = std::remove_pointer_t<decltype(target)>;
                using Stored = std::conditional_t<std::is_same_v<Type, int64_t>, int32_t, Type>;
                *target = Preferences->Val_Read(chapter.name, setting.key, std::get<Stored>(setting.defaultValue));
            },
            setting.target);
    }
}

void writeChapter(const Chapter& chapter)
{
    for (const Setting& setting : chapter.settings) {
        std::visit(
            [&](auto* target) {
                using Type = std::remove_pointer_t<decltype(target)>;
                // A 64-bit value is brought into the int32 range that readChapter expects:
                // 3000000000 is stored as 2147483647 rather than wrapping to a negative number.
                if constexpr (std::is_same_v<Type, int64_t>)
                    Preferences->Val_Write(chapter.name, setting.key, SafeMath::saturate(*target));
                else
                    Preferences->Val_Write(chapter.name, setting.key, *target);
            },
            setting.target);
    }
}

// The document window reads these menus; they only need a value to exist.
void seedMenuLists()
{
    const QString zooms = QStringLiteral("20;50;75;100;150;200;300;400;500;750;1000;2000;4000;8000");
    const std::pair<QString, QString> lists[] = {
        { QStringLiteral("MenuZoomSCH"), zooms },
        { QStringLiteral("MenuZoomPCB"), zooms },
        { QStringLiteral("MenuPasSCH"), QStringLiteral("2 mm;1 mm;0.5 mm") },
        { QStringLiteral("MenuPasPCB"),
            QStringLiteral("12.7 mm = 1/2';10 mm;5.08 mm = 2/10';5 mm;2.54 mm = 1/10';2 mm;1.27 mm = 1/20';1 mm;"
                           "0.635 mm = 1/40';0.5 mm;0.317 mm = 1/80';0.4 mm;0.254 mm = 1/100';0.2 mm;"
                           "0.127 mm = 1/200';0.1 mm = 100µm;0.05 mm") },
    };
    const QString chapter = QStringLiteral("EnvPrefs");
    for (const auto& [key, defaultList] : lists) {
        // Only an absent or empty list is filled, so one already in the settings is kept. This
        // relies on the settings file being read before.
        if (Preferences->Val_Read(chapter, key, QString()).isEmpty())
            Preferences->Val_Write(chapter, key, defaultList);
    }
}

// A hand-edited file must not make the program loop long or divide by zero.
void clampReadValues()
{
    NmbPasTranslation = std::clamp(NmbPasTranslation, 2, 20);
    // toPrinterPixels multiplies by these resolutions, so a stored 0 would also shrink each
    // printed length to 0 pixels.
    PrintL_Res = std::max(PrintL_Res, 1);
    PrintR_Res = std::max(PrintR_Res, 1);
}

void readRecentDocuments()
{
    const QString chapter = QString::fromLatin1(LastDocumentsChapter);
    // The stored count is not taken as it stands: 500 reads ten entries and -3 reads none.
    const int count
        = std::clamp(Preferences->Val_Read(chapter, QStringLiteral("NumberLastDocuments"), 0), 0, MaxRecentDocuments);
    AnciensDocs.clear();
    for (int i = 0; i < count; ++i) {
        const QString path = Preferences->Val_Read(chapter, recentKey(i), QString());
        if (!path.isEmpty())
            AnciensDocs << path;
    }
}

// Entries are numbered from 0 in list order, the newest last. The count limits the next load, so
// higher-numbered keys of a longer earlier list are ignored.
void writeRecentDocuments()
{
    const QString chapter = QString::fromLatin1(LastDocumentsChapter);
    Preferences->Val_Write(chapter, QStringLiteral("NumberLastDocuments"), static_cast<int32_t>(AnciensDocs.size()));
    for (qsizetype i = 0; i < AnciensDocs.size(); ++i)
        Preferences->Val_Write(chapter, recentKey(static_cast<int>(i)), AnciensDocs[i]);
}

} // namespace

// Returns whether the settings file was read; on false the variables are still set, from defaults.
// The order of the steps matters: the clamps and the pad sizes at the end rely on the chapters
// read before them.
bool Initialiser_variables()
{
    Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    // With Option held, Fichier_Lire is not called at all, which starts the program on its
    // defaults.
    const bool fileRead = !Keyboard::optionKeyDown() && Preferences->Fichier_Lire();

    // The variable serves as its own default, so a language chosen before this call stays when the
    // settings name none.
    FichierLangue = Preferences->Val_Read(QStringLiteral("EnvPrefs"), QStringLiteral("Language"), FichierLangue);
    LANGAGE::Langue_Chargee = LANGAGE::Langue_LireFichier();

    // The NoLanguage key, read next from the same chapter, stores the opposite of Langue_Chargee.
    // When it is absent, the two negations cancel and the flag stays as it was; a stored true
    // clears it even if Langue_LireFichier gave true.
    readChapter(errorsChapter());
    LANGAGE::Langue_Chargee
        = !Preferences->Val_Read(QStringLiteral("Errors"), QStringLiteral("NoLanguage"), !LANGAGE::Langue_Chargee);
    readChapter(helpChapter());
    readChapter(displayChapter());
    seedMenuLists();
    for (const Chapter& chapter : middleChapters())
        readChapter(chapter);
    readRecentDocuments();
    readChapter(windowsChapterBefore());
    readChapter(windowsChapterAfter());
    clampReadValues();

    // The working pad sizes start from the defaults just loaded. Only those defaults are in the
    // tables, so a change to the working sizes is not saved.
    PastilleLargeur = PastilleLargeurDefaut;
    PastilleHauteur = PastilleHauteurDefaut;
    PastilleTrou = PastilleTrouDefaut;
    return fileRead;
}

// A setting kept outside the chapter tables needs its own line both here and in
// Initialiser_variables.
void Sauver_Variables()
{
    Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Language"), FichierLangue);
    writeChapter(errorsChapter());
    writeChapter(helpChapter());
    writeChapter(displayChapter());
    for (const Chapter& chapter : middleChapters())
        writeChapter(chapter);
    writeRecentDocuments();
    writeChapter(windowsChapterBefore());
    // Stored as one less than the count, so 3 is written as 2. The subtraction is done in 64 bits
    // so that the lowest int32 cannot overflow.
    Preferences->Val_Write(QStringLiteral("Windows"), QStringLiteral("Number Component window"),
        SafeMath::saturate(int64_t { Nmb_Palettes_Composants } - 1));
    writeChapter(windowsChapterAfter());
}

// Puts path at the end of the list, the newest place. A former entry that differs at most in case
// is removed first, even when the path is then refused, so a new spelling replaces the old one.
void AjouterLigneListeDoc(const QString& path)
{
    const auto same = [&](const QString& entry) { return TextTools::equalsIgnoreCase(entry, path); };
    const auto found = std::find_if(AnciensDocs.begin(), AnciensDocs.end(), same);
    if (found != AnciensDocs.end())
        AnciensDocs.erase(found);
    // The settings file is text: a name that is not cannot be stored there.
    if (path.isEmpty() || Files::hasForeignBytes(path))
        return;
    // Leaves at most nine entries before the append: a full list of ten drops its oldest.
    while (AnciensDocs.size() >= MaxRecentDocuments)
        AnciensDocs.removeFirst();
    AnciensDocs << path;
}

// Opens the error log and reports a start line. Without a data folder, or when the open fails,
// FichierTexteErreur keeps its former value and the line is reported all the same.
void OuvrirFichierErreur()
{
    const QString folder = Files::dataFolder();
    if (Files::isFolder(folder)) {
        // WriteOnly alone would empty the file; Append keeps the reports of earlier runs. The file
        // is handed over only once it is open.
        auto log = std::make_unique<QFile>(Files::childPath(folder, QStringLiteral("Errors")));
        if (log->open(QIODevice::WriteOnly | QIODevice::Append))
            FichierTexteErreur = std::move(log);
    }
    MethodesGlobales::Fichier_Rapporter_Une_Erreur(QStringLiteral("NEW OPEN PROGRAMME"));
}

// A plain string literal converts to bool before QString, so passing one picks this overload and
// not the one that reads text.
QString VraisFaux(bool value)
{
    return value ? QStringLiteral("Oui") : QStringLiteral("Non");
}

// Reads back what the other overload writes. Case is ignored, and any other text, an empty one
// included, counts as false.
bool VraisFaux(const QString& text)
{
    return TextTools::equalsIgnoreCase(text, QStringLiteral("Oui"));
}

} // namespace Variables
