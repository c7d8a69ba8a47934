/*
 * Checks how the program's settings travel between the preferences file, the store in Preferences
 * and the globals in Variables. A test usually writes a file, calls Initialiser_variables to fill
 * the globals from it, then calls Sauver_Variables to put them back in the store; Fichier_Ecrire
 * is the separate step that writes the store to disk. One table of settings drives the default and
 * round-trip tests, and the remaining tests cover clamping, seeded menus, recent documents and the
 * layout of the file. The globals are shared by the whole program, so the order of these calls
 * decides what a check sees.
 */
#include "core/Variables.h"

#include "CoreTestState.h"
#include "core/Classe_Preference.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Variables;

// One stored setting: where it lives, its default and another value, both
// as the file holds them, and the global's value in the same form.
struct SettingRow {
    const char* chapter;
    const char* key;
    // Compared both with the global after a start without a file and with what Sauver_Variables
    // then stores.
    QString defaultText;
    // Must differ from the default, or the read test could pass without a read. It must also lie
    // inside the limits the read applies, such as 2 to 20 for the shifted translation count, or it
    // would not come back unchanged.
    QString otherText;
    // A function rather than a value: rows are built when googletest registers the tests, before a
    // test body has loaded anything, so the global has to be read at the moment of the check.
    std::function<QString()> global;
};

// The pointer is captured by value and followed on each call, so the result shows the global as it
// is then. The type of the global picks the overload, and a setting of a new type needs one that
// writes it as the file does.
std::function<QString()> text(const bool* global)
{
    return [global] { return *global ? QStringLiteral("Yes") : QStringLiteral("No"); };
}
std::function<QString()> text(const int32_t* global)
{
    return [global] { return QString::number(*global); };
}
std::function<QString()> text(const int64_t* global)
{
    return [global] { return QString::number(*global); };
}
std::function<QString()> text(const QString* global)
{
    return [global] { return *global; };
}
// Colours are compared in the file's own form, three digits for each channel: red 255, green 204,
// blue 153 is "R255G204B153".
std::function<QString()> text(const QColor* global)
{
    return [global] { return Classe_Preference::colorText(*global); };
}

const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");

// Serves both as the parameters of EachSetting and as the contents of the files written by the
// tests that fill in every setting, so a row added here is covered by them all. The chapter and
// key must match the stored spelling exactly as the program uses it, odd spellings included, since
// a corrected key would name a different entry.
std::vector<SettingRow> settingRows()
{
    return {
        // The default is the name held before the read: "<none>" in these tests.
        { "EnvPrefs", "Language", "<none>", "Deutsch", text(&FichierLangue) },
        { "Errors", "Display Missing Traduction", Yes, No, text(&DisplayMissingTraduction) },
        { "Errors", "E-mail report error max level", "2", "3", text(&PrefOrdreErreurReport) },
        { "EnvHelp", "Display Help", Yes, No, text(&AfficherCommentaires) },
        { "EnvPrefs", "Display XY location", Yes, No, text(&AfficherCoordonneeXY) },
        { "EnvPrefs", "Display measurement", Yes, No, text(&AfficherDistancePoint) },
        { "EnvPrefs", "Display grid in SCH", Yes, No, text(&AfficherGrilleSchema) },
        { "EnvPrefs", "Display grid in PCB", Yes, No, text(&AfficherGrilleRoutage) },
        { "EnvPrefs", "point grid in SCH", Yes, No, text(&GrilleDePointsSchema) },
        { "EnvPrefs", "point grid in PCB", No, Yes, text(&GrilleDePointsRoutage) },
        { "EnvPrefs", "measurement in imperial systeme", No, Yes, text(&MesuresEnPouces) },
        { "EnvPrefs", "display the rule", Yes, No, text(&VoirRegle) },
        { "EnvPrefs", "display green point", Yes, No, text(&VoirRondVert) },
        { "EnvPrefs", "See electrical link", Yes, No, text(&VoirLesLiens) },
        { "EnvPrefs", "Display BUS Name", Yes, No, text(&Voir_Nom_BUS) },
        { "EnvPrefs", "Display IO Name", Yes, No, text(&Voir_Nom_IOBUS) },
        { "EnvPrefs", "SCH font", "Geneva", "Courier", text(&PoliceLogique) },
        { "EnvPrefs", "PCB font", "", "default", text(&PoliceRoutage) },
        { "EnvPrefs", "see components before place", Yes, No, text(&VoirAppercu) },
        { "EnvPrefs", "Defaut Component path", "", "/parts/", text(&CheminDossierModule) },
        { "EnvPrefs", "Double clic time", "30", "45", text(&Temp_DoubleClique) },
        { "Attraction", "Attraction On", No, Yes, text(&AttiranceObj) },
        { "Attraction", "Attraction Tolerance", "15", "8", text(&AttirancePix) },
        { "Attraction", "Attraction on all Layer (PCB)", No, Yes, text(&Attirance_ToutesCouches) },
        { "Attraction", "All objects are magnet.", No, Yes, text(&Attirance_Polygones) },
        { "EnvColors", "PCB, Back color", "R255G204B153", "R001G002B003", text(&RoutageCouleurDeFond) },
        { "EnvColors", "PCB, Grid color", "R204G153B102", "R001G002B003", text(&RoutageCouleurDeGrille) },
        { "EnvColors", "SCH, Back color", "R255G255B255", "R001G002B003", text(&SchemaCouleurDeFond) },
        { "EnvColors", "SCH, Grid color", "R150G150B150", "R001G002B003", text(&SchemaCouleurDeGrille) },
        { "EnvColors", "Selected Potential Color", "R255G000B255", "R001G002B003", text(&Color_SelectedPotential) },
        { "EnvColors", "Selected Objets Color", "R255G000B000", "R001G002B003", text(&Color_SelectedObjets) },
        { "EnvColors", "Lighted Objets Color", "R255G000B204", "R001G002B003", text(&Color_LightedObjets) },
        { "EnvColors", "Origin Lines in SCH", "R255G204B000", "R001G002B003", text(&ColorOriginLinesSCH) },
        { "EnvColors", "Origin Lines in PCB", "R255G000B204", "R001G002B003", text(&ColorOriginLinesPCB) },
        { "EnvColors", "Selection Rectangle in both windows", "R031G031B031", "R001G002B003", text(&Color_RectSelect) },
        { "EnvColors", "Net Color", "R095G095B095", "R001G002B003", text(&Color_Cheveu) },
        { "Electrical", "Display Electrical Errors", No, Yes, text(&Afficher_Erreur_Electrique) },
        { "Electrical", "Filter on potential names", Yes, No, text(&Filtrer_NomPotentiel) },
        { "ConstructObjects", "Duplicate to right", Yes, No, text(&DupliqueADroite) },
        { "ConstructObjects", "Duplicate to below", Yes, No, text(&DupliqueEnBas) },
        { "ConstructObjects", "Use orthogonality", Yes, No, text(&Orthogonalite) },
        { "ConstructObjects", "Select object on active layer", No, Yes, text(&SelectionCoucheSeulement) },
        { "ConstructObjects", "burst of componnents", No, Yes, text(&RafaleDeModules) },
        { "ConstructObjects", "Auto bevel", No, Yes, text(&Biseautomatique) },
        { "ConstructObjects", "Number of SHIFTED translation with arrows", "5", "12", text(&NmbPasTranslation) },
        { "ConstructObjects", "AutoPlace Components Step", "2540", "5080", text(&EcartAutoPlace) },
        { "ConstructObjects", "via height", "2000", "1800", text(&PastilleHauteurDefaut) },
        { "ConstructObjects", "via Width", "2000", "1700", text(&PastilleLargeurDefaut) },
        { "ConstructObjects", "via hole", "700", "600", text(&PastilleTrouDefaut) },
        { "ConstructObjects", "road thickness actual", "500", "400", text(&EpaisseurRoute) },
        { "ConstructObjects", "road thickness 1", "500", "300", text(&EpaisseurRouteTab[0]) },
        { "ConstructObjects", "road thickness 2", "700", "800", text(&EpaisseurRouteTab[1]) },
        { "ConstructObjects", "road thickness 3", "1000", "1200", text(&EpaisseurRouteTab[2]) },
        { "ConstructObjects", "bevel size", "1270", "635", text(&PasBiseau) },
        { "ConstructObjects", "Text heigh", "2000", "2500", text(&Texte_Hauteur) },
        { "ConstructObjects", "Text width", "1000", "1500", text(&Texte_Largeur) },
        { "ConstructObjects", "Text thickness", "100", "150", text(&Texte_EpaisseurT) },
        { "Printer", "colored print", Yes, No, text(&ImprimeEnCouleur) },
        { "Printer", "colored exportation", Yes, No, text(&CopieCouleur) },
        { "Printer", "print schem on several page", No, Yes, text(&SchemaPlusieurPages) },
        { "Printer", "max imprimable width", "0", "190000", text(&LargeurDocumentMax) },
        { "Printer", "max imprimable heigh", "0", "277000", text(&HauteurDocumentMax) },
        { "Printer", "SCH Scale", "1000", "500", text(&PrintL_Scale) },
        { "Printer", "PCB Scale", "1000", "2000", text(&PrintR_Scale) },
        { "Printer", "SCH Resolution", "20", "12", text(&PrintL_Res) },
        { "Printer", "PCB Resolution", "20", "40", text(&PrintR_Res) },
        { "Default Document", "PCB Size", "A4 H", "A3 V", text(&PageL_Default) },
        { "Default Document", "SCH Size", "A4 H", "Letter H", text(&PageR_Default) },
        { "LastDocuments", "Operation at Start", "2", "4", text(&DocAtStart) },
        { "Windows", "Display thickness floatting", Yes, No, text(&AfficherEpaisseur) },
        { "Windows", "Document floating", No, Yes, text(&NavDocument) },
        { "Windows", "Potential floating", Yes, No, text(&Voir_Fen_Potentiel) },
        { "Windows", "search floating", Yes, No, text(&Voir_Fen_Chercher) },
        { "Windows", "Layers&Foliots floating", Yes, No, text(&Voir_Fen_Layer) },
    };
}

// Reads the store in memory, not the file on disk, so it shows what Sauver_Variables has put there
// even before Fichier_Ecrire. Preferences must already hold a store. The names go through UTF-8
// because keys such as "LastDoc n°0" are not plain ASCII.
QString stored(const char* chapter, const char* key)
{
    return Preferences->VALRead(QString::fromUtf8(chapter), QString::fromUtf8(key));
}

// googletest builds a new fixture for each test, so each one starts with its own CoreTestState.
class Settings : public ::testing::Test {
protected:
    // A preferences file holding the given entries, one chapter per entry.
    void writeFile(const std::vector<std::pair<QStringList, QString>>& entries)
    {
        // A separate store under the same name as the program's, used only to produce the file.
        // Neither Preferences nor the globals change here, so a test has to call
        // Initialiser_variables afterwards to see the entries.
        Classe_Preference store(QStringLiteral("ONDES 4 Prefs"));
        // The first part of an entry is a list of two strings, the chapter and then the key.
        for (const auto& [where, value] : entries)
            store.VALWrite(where[0], where[1], value);
        store.Fichier_Ecrire();
    }

    CoreTestState state;
};

// Settings already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EachSetting : public Settings, public ::testing::WithParamInterface<SettingRow> { };

// False from Initialiser_variables means that no file was read, not that the settings are
// unusable: the defaults are in the globals and are then written like other values.
TEST_P(EachSetting, TakesItsDefaultWithoutFileAndIsWrittenBack)
{
    EXPECT_FALSE(Initialiser_variables());
    EXPECT_EQ(GetParam().global(), GetParam().defaultText);
    Sauver_Variables();
    EXPECT_EQ(stored(GetParam().chapter, GetParam().key), GetParam().defaultText);
}

TEST_P(EachSetting, ReadsItsStoredValueAndWritesItBack)
{
    std::vector<std::pair<QStringList, QString>> entries;
    // The file holds the other values of all rows, not just the tested one. A setting read under
    // its neighbour's key is then noticed where the values differ: the SCH resolution would come
    // out as 40 instead of 12.
    for (const SettingRow& row : settingRows())
        entries.push_back({ { QString::fromUtf8(row.chapter), QString::fromUtf8(row.key) }, row.otherText });
    writeFile(entries);
    EXPECT_TRUE(Initialiser_variables());
    EXPECT_EQ(GetParam().global(), GetParam().otherText);
    // A new store replaces the one that was read, so the entries loaded into that one cannot
    // answer the last check. The value has to come from the global through Sauver_Variables.
    Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    Sauver_Variables();
    EXPECT_EQ(stored(GetParam().chapter, GetParam().key), GetParam().otherText);
}

// googletest accepts only ASCII letters, digits and underscores in these names, so "Layers&Foliots
// floating" in Windows becomes Windows_Layers_Foliots_floating. The names must also be unique: two
// keys of a chapter that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Table, EachSetting, ::testing::ValuesIn(settingRows()), [](const auto& info) {
    QString name = QString::fromUtf8(info.param.chapter) + u'_' + QString::fromUtf8(info.param.key);
    for (QChar& c : name) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    return name.toStdString();
});

TEST_F(Settings, OptionKeySkipsTheFile)
{
    writeFile({ { { "EnvHelp", "Display Help" }, "No" }, { { "EnvPrefs", "MenuZoomSCH" }, "100" } });
    // The key must be down before the read, which checks it to decide whether to use the file. The
    // result is then the same as with no file: false, the default Yes for the help setting, and
    // the seeded zoom list instead of the stored 100.
    Keyboard::setKeyDown(Keyboard::Option, true);
    EXPECT_FALSE(Initialiser_variables());
    EXPECT_TRUE(AfficherCommentaires);
    // Only the four seeded menus are in the store.
    EXPECT_EQ(Preferences->entryCount(), 4);
    EXPECT_EQ(
        stored("EnvPrefs", "MenuZoomSCH"), QStringLiteral("20;50;75;100;150;200;300;400;500;750;1000;2000;4000;8000"));
}

// The stored flag says that there is no language, the global that one is loaded, so "Yes" gives
// false and "No" gives true.
TEST_F(Settings, NoLanguageInvertsTheLoadedFlagAndIsNeverWritten)
{
    const std::pair<const char*, bool> cases[] = { { "Yes", false }, { "No", true }, { "", false } };
    for (const auto& [value, loaded] : cases) {
        writeFile({ { { "Errors", "NoLanguage" }, QString::fromLatin1(value) } });
        Initialiser_variables();
        EXPECT_EQ(LANGAGE::Langue_Chargee, loaded) << value;
    }
    // With a new store in place, an entry found under this key could only have been put there by
    // Sauver_Variables.
    Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
    Sauver_Variables();
    EXPECT_EQ(stored("Errors", "NoLanguage"), QString());
}

// The lists live in the store as text with semicolons between the choices. A list the user has
// changed is kept as it is, while one that is absent or blank gets the built-in choices. The zoom
// and step lists of each window are separate entries and are seeded one by one.
TEST_F(Settings, MenuListsAreSeededOnlyWhenMissingOrEmpty)
{
    writeFile({ { { "EnvPrefs", "MenuZoomSCH" }, "100;200" }, { { "EnvPrefs", "MenuPasSCH" }, "" } });
    Initialiser_variables();
    EXPECT_EQ(stored("EnvPrefs", "MenuZoomSCH"), QStringLiteral("100;200"));
    EXPECT_EQ(
        stored("EnvPrefs", "MenuZoomPCB"), QStringLiteral("20;50;75;100;150;200;300;400;500;750;1000;2000;4000;8000"));
    EXPECT_EQ(stored("EnvPrefs", "MenuPasSCH"), QStringLiteral("2 mm;1 mm;0.5 mm"));
    EXPECT_EQ(stored("EnvPrefs", "MenuPasPCB"),
        QStringLiteral("12.7 mm = 1/2';10 mm;5.08 mm = 2/10';5 mm;2.54 mm = 1/10';2 mm;1.27 mm = 1/20';1 mm;"
                       "0.635 mm = 1/40';0.5 mm;0.317 mm = 1/80';0.4 mm;0.254 mm = 1/100';0.2 mm;"
                       "0.127 mm = 1/200';0.1 mm = 100µm;0.05 mm"));
}

TEST_F(Settings, LibraryPathDefaultsToLibOfTheLanguageFolder)
{
    // mkpath makes English and lib together. The folder and DossierData have to be in place before
    // the read, which builds the default path from them and ends it with a slash.
    QDir().mkpath(state.data.file(QStringLiteral("English/lib")));
    DossierData = state.data.file(QStringLiteral("English/"));
    Initialiser_variables();
    EXPECT_EQ(CheminDossierModule, state.data.file(QStringLiteral("English/lib/")));
}

// The sizes in use are separate globals from the stored defaults and take their values during the
// read. The three numbers differ from one another and from the built-in 2000, 2000 and 700, so a
// mix-up or a missed copy shows.
TEST_F(Settings, PadSizesStartFromTheirStoredDefaults)
{
    writeFile({ { { "ConstructObjects", "via height" }, "1800" }, { { "ConstructObjects", "via Width" }, "1700" },
        { { "ConstructObjects", "via hole" }, "600" } });
    Initialiser_variables();
    EXPECT_EQ(PastilleHauteur, 1800);
    EXPECT_EQ(PastilleLargeur, 1700);
    EXPECT_EQ(PastilleTrou, 600);
}

// The translation count is held between 2 and 20 and the resolutions at 1 or more. Text that is no
// number reads as 0 and is then raised like a stored 0, so "abc" gives 2.
TEST_F(Settings, ValuesThatWouldDivideByZeroOrLoopAreClamped)
{
    // The third item is the address of the global, so the loop compares the value it has after
    // each read.
    const std::vector<std::tuple<const char*, const char*, int32_t*, int32_t>> cases = {
        { "Number of SHIFTED translation with arrows", "0", &NmbPasTranslation, 2 },
        { "Number of SHIFTED translation with arrows", "abc", &NmbPasTranslation, 2 },
        { "Number of SHIFTED translation with arrows", "500", &NmbPasTranslation, 20 },
        { "SCH Resolution", "0", &PrintL_Res, 1 },
        { "PCB Resolution", "-7", &PrintR_Res, 1 },
    };
    for (const auto& [key, value, global, expected] : cases) {
        // The key's ending selects the chapter: the two resolutions belong to Printer, the other
        // cases to ConstructObjects.
        const char* chapter = QByteArray(key).endsWith("Resolution") ? "Printer" : "ConstructObjects";
        writeFile({ { { chapter, key }, QString::fromLatin1(value) } });
        Initialiser_variables();
        EXPECT_EQ(*global, expected) << key << " " << value;
    }
}

// Bad text does not bring back a setting's default. A switch is on only for its proper text, so
// the help setting, normally Yes, turns off; numbers become 0 and then meet their limits; a colour
// becomes black. The document count also becomes 0, which leaves the list empty. The read still
// returns true because the file was there.
TEST_F(Settings, NonNumericValuesEverywhereGiveUsableSettings)
{
    std::vector<std::pair<QStringList, QString>> entries;
    for (const SettingRow& row : settingRows())
        entries.push_back({ { QString::fromUtf8(row.chapter), QString::fromUtf8(row.key) }, "garbage" });
    entries.push_back({ { "LastDocuments", "NumberLastDocuments" }, "many" });
    writeFile(entries);
    EXPECT_TRUE(Initialiser_variables());
    EXPECT_FALSE(AfficherCommentaires);
    EXPECT_EQ(AttirancePix, 0);
    EXPECT_EQ(NmbPasTranslation, 2);
    EXPECT_EQ(PrintL_Res, 1);
    EXPECT_EQ(RoutageCouleurDeFond, QColor(0, 0, 0));
    EXPECT_TRUE(AnciensDocs.isEmpty());
}

// The count says how many keys to try, not how many documents there are. With 3 stored and n°1
// absent, keys 0 and 2 are taken and close up into a list of two. The list has to be emptied at
// each read, or the second pass would give four entries.
TEST_F(Settings, RecentDocumentsSkipMissingKeys)
{
    writeFile({ { { "LastDocuments", "NumberLastDocuments" }, "3" }, { { "LastDocuments", "LastDoc n°0" }, "/a.OND" },
        { { "LastDocuments", "LastDoc n°2" }, "/c.OND" } });
    // Read twice, the file gives the same list, not the list twice.
    for (int read = 0; read < 2; ++read) {
        Initialiser_variables();
        EXPECT_EQ(AnciensDocs, (QStringList { "/a.OND", "/c.OND" })) << read;
    }
}

// A stored count is limited to 10 before the keys are tried, which also keeps a huge number from
// driving a very long loop. Of the twelve entries written, 0 to 9 are read and the last is "/9".
TEST_F(Settings, RecentDocumentCountIsClamped)
{
    std::vector<std::pair<QStringList, QString>> entries
        = { { { "LastDocuments", "NumberLastDocuments" }, "2000000000" } };
    for (int i = 0; i < 12; ++i)
        entries.push_back({ { "LastDocuments", QStringLiteral("LastDoc n°%1").arg(i) }, QStringLiteral("/%1").arg(i) });
    writeFile(entries);
    Initialiser_variables();
    EXPECT_EQ(AnciensDocs.size(), 10);
    EXPECT_EQ(AnciensDocs.back(), QStringLiteral("/9"));

    // A negative count reads no keys at all, even though the first one exists.
    writeFile({ { { "LastDocuments", "NumberLastDocuments" }, "-3" }, { { "LastDocuments", "LastDoc n°0" }, "/a" } });
    Initialiser_variables();
    EXPECT_TRUE(AnciensDocs.isEmpty());
}

// Sauver_Variables writes into the store that was read, and a shorter list does not remove the
// keys beyond its end. That does no harm to the next read: the count of 2 stops it before the old
// n°2.
TEST_F(Settings, RecentDocumentsAreWrittenOldestFirstAndLongerListsLeaveTheirKeys)
{
    writeFile({ { { "LastDocuments", "NumberLastDocuments" }, "3" }, { { "LastDocuments", "LastDoc n°0" }, "/a" },
        { { "LastDocuments", "LastDoc n°1" }, "/b" }, { { "LastDocuments", "LastDoc n°2" }, "/c" } });
    Initialiser_variables();
    AnciensDocs = QStringList { "/x", "/y" };
    Sauver_Variables();
    EXPECT_EQ(stored("LastDocuments", "NumberLastDocuments"), QStringLiteral("2"));
    EXPECT_EQ(stored("LastDocuments", "LastDoc n°0"), QStringLiteral("/x"));
    EXPECT_EQ(stored("LastDocuments", "LastDoc n°1"), QStringLiteral("/y"));
    EXPECT_EQ(stored("LastDocuments", "LastDoc n°2"), QStringLiteral("/c"));
}

// The file separates its entries by line breaks, so a break inside a name would start a new
// chapter and set Language on the next read. The name comes back as the part before the break, and
// the language keeps its earlier value. Both carriage return and line feed are tried.
TEST_F(Settings, LineBreaksInARecentDocumentNameStayInsideItsValue)
{
    Initialiser_variables();
    for (const char* end : { "\r[EnvPrefs]\rLanguage : Nowhere.OND", "\n[EnvPrefs]\nLanguage : Nowhere.OND" }) {
        SCOPED_TRACE(end);
        AnciensDocs.clear();
        AjouterLigneListeDoc(QStringLiteral("/docs/a") + QString::fromUtf8(end));
        Sauver_Variables();
        ASSERT_TRUE(Preferences->Fichier_Ecrire());
        // The list is emptied so that the name checked below must come from the file.
        AnciensDocs.clear();
        ASSERT_TRUE(Initialiser_variables());
        EXPECT_EQ(FichierLangue, QStringLiteral("<none>"));
        EXPECT_EQ(AnciensDocs, QStringList { QStringLiteral("/docs/a") });
    }
}

// Two palettes are stored as 1 and none as -1. The Windows chapter is the last in the file, so its
// end can be compared as a whole, which fixes the order of the keys as well. A setting written
// after these, or between them, changes the expected text.
TEST_F(Settings, BrowserCountIsWrittenLessOneBetweenTheNetsAndFindPalettes)
{
    Initialiser_variables();
    Nmb_Palettes_Composants = 2;
    Sauver_Variables();
    Preferences->Fichier_Ecrire();
    const QByteArray file = state.prefsFile();
    EXPECT_TRUE(file.endsWith("\r[Windows]\rDisplay thickness floatting : Yes\rDocument floating : No"
                              "\rPotential floating : Yes\rNumber Component window : 1\rsearch floating : Yes"
                              "\rLayers&Foliots floating : Yes"));
    Nmb_Palettes_Composants = 0;
    Sauver_Variables();
    EXPECT_EQ(stored("Windows", "Number Component window"), QStringLiteral("-1"));
}

// The global is 64 bits wide but its stored form is limited: 2 to the power 40 is written as the
// largest 32-bit value, not as its low 32 bits, which would be 0.
TEST_F(Settings, DoubleClickTimeIsWrittenAs32Bits)
{
    Initialiser_variables();
    Temp_DoubleClique = int64_t { 1 } << 40;
    Sauver_Variables();
    EXPECT_EQ(stored("EnvPrefs", "Double clic time"), QStringLiteral("2147483647"));
}

TEST_F(Settings, QuitWriteCoversEveryChapter)
{
    Initialiser_variables();
    Sauver_Variables();
    Preferences->Fichier_Ecrire();
    const QString file = QString::fromUtf8(state.prefsFile());
    // A chapter heading follows an empty line, hence the two carriage returns. The count must be
    // exactly 1: none means that the chapter was not written, and two that its settings were split
    // over two headings.
    for (const char* chapter : { "Attraction", "ConstructObjects", "Default Document", "Electrical", "EnvColors",
             "EnvHelp", "EnvPrefs", "Errors", "LastDocuments", "Printer", "Windows" })
        EXPECT_EQ(file.count(QStringLiteral("\r\r[%1]\r").arg(QString::fromLatin1(chapter))), 1) << chapter;
}

// The eleventh name pushes out the oldest, p1, leaving p2 to p11. Names are compared without
// regard to case, so "P5" replaces "p5": it moves to the end in its new spelling and the list
// stays at ten. An empty name changes nothing.
TEST(RecentDocuments, KeepTenWithoutDuplicatesNewestLast)
{
    CoreTestState state;
    for (int i = 1; i <= 11; ++i)
        AjouterLigneListeDoc(QStringLiteral("p%1").arg(i));
    QStringList expected;
    for (int i = 2; i <= 11; ++i)
        expected << QStringLiteral("p%1").arg(i);
    EXPECT_EQ(AnciensDocs, expected);

    AjouterLigneListeDoc(QStringLiteral("P5"));
    expected.removeAll(QStringLiteral("p5"));
    expected << QStringLiteral("P5");
    EXPECT_EQ(AnciensDocs, expected);

    AjouterLigneListeDoc(QString());
    EXPECT_EQ(AnciensDocs, expected);
}

// One name converts both ways: a bool gives the French word, and a text gives true only for "Oui"
// in any letter case. In C++ a string literal turns into a bool more readily than into a QString,
// so the calls with plain literals also make sure that the text itself is read.
TEST(VraisFaux, ConvertsOuiAndNon)
{
    EXPECT_EQ(VraisFaux(true), QStringLiteral("Oui"));
    EXPECT_EQ(VraisFaux(false), QStringLiteral("Non"));
    EXPECT_TRUE(VraisFaux("Oui"));
    EXPECT_TRUE(VraisFaux(QStringLiteral("oUI")));
    EXPECT_FALSE(VraisFaux("Non"));
    EXPECT_FALSE(VraisFaux("Yes"));
    EXPECT_FALSE(VraisFaux(QString()));
}

} // namespace
