/*
 * Checks how PreferencesModel carries values between the settings in Variables and the controls of
 * a preferences window. Boxes, swatches, menus, sliders and the folder choice go through static
 * calls that write their setting at once. Typed fields go through a model object instead, which
 * holds the text until closeEntry() stores it. The settings are global, so the cases write and
 * read them directly to check the model from the other side, and the fixture starts the core
 * services anew for each case.
 */
#include "preferences/PreferencesModel.h"

#include "CoreTestState.h"
#include "core/ClassPage.h"
#include "core/CoreServices.h"
#include "core/PageCatalogue.h"

#include <gtest/gtest.h>

namespace {

using Case = PreferencesModel::Case;
using Field = PreferencesModel::Field;
using Fineness = PreferencesModel::Fineness;
using Page = PreferencesModel::Page;

// Every setting at its default, as after a first start.
class PreferencesModelTest : public ::testing::Test {
protected:
    // The state member is built before this body runs, so the services start on the test's own
    // data.
    PreferencesModelTest() { CoreServices::start(); }
    // The catalogue is global and would otherwise carry its pages into the next case.
    ~PreferencesModelTest() override { Variables::PagesList.clear(); }

    // Replaces the catalogue with pages that differ in name alone, so a popup's selection can rest
    // on nothing else.
    static void catalogue(const QStringList& names)
    {
        Variables::PagesList.clear();
        for (const QString& name : names)
            Variables::PagesList.push_back(std::make_unique<ClassPage>(1000, 1000, 0, 0, true, name));
    }

    CoreTestState state;
};

TEST_F(PreferencesModelTest, EachBoxShowsAndStoresItsSetting)
{
    // Pairs each box with the address of its setting, so that the setting is read without the
    // model. AttiranceCoucheTravail is absent because it stores the opposite value; the next case
    // covers it.
    const std::pair<Case, bool*> rows[] = {
        { Case::VoirRondVert, &Variables::VoirRondVert },
        { Case::GrilleSchema, &Variables::AfficherGrilleSchema },
        { Case::PointsSchema, &Variables::GrilleDePointsSchema },
        { Case::GrilleRoutage, &Variables::AfficherGrilleRoutage },
        { Case::PointsRoutage, &Variables::GrilleDePointsRoutage },
        { Case::Liens, &Variables::VoirLesLiens },
        { Case::NomBus, &Variables::Voir_Nom_BUS },
        { Case::NomIOBus, &Variables::Voir_Nom_IOBUS },
        { Case::Pouces, &Variables::MesuresEnPouces },
        { Case::Rafale, &Variables::RafaleDeModules },
        { Case::Appercu, &Variables::VoirAppercu },
        { Case::Commentaires, &Variables::AfficherCommentaires },
        { Case::CoordonneeXY, &Variables::AfficherCoordonneeXY },
        { Case::DupliqueDroite, &Variables::DupliqueADroite },
        { Case::DupliqueBas, &Variables::DupliqueEnBas },
        { Case::Attirance, &Variables::AttiranceObj },
        { Case::SelectionCoucheTravail, &Variables::SelectionCoucheSeulement },
        { Case::Biseau, &Variables::Biseautomatique },
        { Case::ImprimerCouleur, &Variables::ImprimeEnCouleur },
        { Case::CopieCouleur, &Variables::CopieCouleur },
        { Case::PlusieurPages, &Variables::SchemaPlusieurPages },
    };
    for (const auto& [box, setting] : rows) {
        // A failure prints this number, which tells the rows of the table apart.
        const int row = static_cast<int>(box);
        // Each round tests both directions. For true, check() must store true; the setting is then
        // turned to false behind the model's back, and checkedState() must report false. A box
        // tied to the wrong setting fails one of the two.
        for (const bool value : { true, false }) {
            PreferencesModel::check(box, value);
            EXPECT_EQ(*setting, value) << row;
            *setting = !value;
            EXPECT_EQ(PreferencesModel::checkedState(box), !value) << row;
        }
    }
}

TEST_F(PreferencesModelTest, OnlyOnWorkLayerIsTheOppositeOfAttractionOnAllLayers)
{
    PreferencesModel::check(Case::AttiranceCoucheTravail, true);
    EXPECT_FALSE(Variables::Attirance_ToutesCouches);
    PreferencesModel::check(Case::AttiranceCoucheTravail, false);
    EXPECT_TRUE(Variables::Attirance_ToutesCouches);
    EXPECT_FALSE(PreferencesModel::checkedState(Case::AttiranceCoucheTravail));
}

TEST_F(PreferencesModelTest, PointGridBoxesFollowTheirGridOnly)
{
    // The two grids are set to opposite values, so a point box that followed the other grid would
    // show. The box of the grid itself stays active while its grid is off, or it could not be
    // switched on again.
    Variables::AfficherGrilleSchema = false;
    Variables::AfficherGrilleRoutage = true;
    EXPECT_FALSE(PreferencesModel::active(Case::PointsSchema));
    EXPECT_TRUE(PreferencesModel::active(Case::PointsRoutage));
    EXPECT_TRUE(PreferencesModel::active(Case::GrilleSchema));
}

TEST_F(PreferencesModelTest, SwatchesShowAndStoreTheirColours)
{
    using Couleur = PreferencesModel::Couleur;
    const std::pair<Couleur, QColor*> rows[] = {
        { Couleur::SchemaFond, &Variables::SchemaCouleurDeFond },
        { Couleur::SchemaGrille, &Variables::SchemaCouleurDeGrille },
        { Couleur::RoutageFond, &Variables::RoutageCouleurDeFond },
        { Couleur::RoutageGrille, &Variables::RoutageCouleurDeGrille },
        { Couleur::Potentiel, &Variables::Color_SelectedPotential },
        { Couleur::Selection, &Variables::Color_SelectedObjets },
    };
    // Each row gets its own colour, from (10, 20, 30) up to (60, 120, 180), so a colour left by an
    // earlier row cannot pass for the one just stored.
    int shade = 10;
    for (const auto& [swatch, setting] : rows) {
        const QColor color(shade, 2 * shade, 3 * shade);
        PreferencesModel::changeColour(swatch, color);
        EXPECT_EQ(*setting, color) << shade;
        EXPECT_EQ(PreferencesModel::colour(swatch), color) << shade;
        shade += 10;
    }
}

TEST_F(PreferencesModelTest, StartMenuRowIsTheSettingLessOne)
{
    EXPECT_EQ(PreferencesModel::startUpRows(),
        QStringList({ "Do Nothing", "New Document", "Open last document opened", "Open last document saved" }));
    // The rows count from 0 and the setting from 1: row 2 stores 3 and is read back as 2.
    PreferencesModel::chooseStartUp(2);
    EXPECT_EQ(Variables::DocAtStart, 3);
    EXPECT_EQ(PreferencesModel::startUpRow(), 2);
    // A stored value outside 1 to 4 selects no row and stays until a row is chosen.
    for (const int stored : { 0, 5, -3 }) {
        Variables::DocAtStart = stored;
        EXPECT_EQ(PreferencesModel::startUpRow(), -1) << stored;
        // Row -1 means that nothing is selected. Storing it by the usual step of one would write 0
        // over the value, so it has to be ignored.
        PreferencesModel::chooseStartUp(-1);
        EXPECT_EQ(Variables::DocAtStart, stored);
    }
}

// Each field as typed, and the setting it leaves: the steps are limited to
// 2 to 20; a size is taken only above 0 and within 32 bits.
struct FieldCase {
    Field field;
    const char* typed;
    // Differs from the result in the cases where the text is accepted; where it is refused the two
    // are equal.
    int32_t before;
    int32_t after;
};

class TypedField : public PreferencesModelTest, public ::testing::WithParamInterface<FieldCase> {
protected:
    // Gives the setting itself, so a case can both prepare and read it. EchelleRoutage leaves the
    // switch for the final return, which a field added later without its own case would reach too,
    // and so be tested against PrintR_Scale.
    static int32_t& setting(Field field)
    {
        switch (field) {
        case Field::Translation:
            return Variables::NmbPasTranslation;
        case Field::Biseau:
            return Variables::PasBiseau;
        case Field::EchelleSchema:
            return Variables::PrintL_Scale;
        case Field::EchelleRoutage:
            break;
        }
        return Variables::PrintR_Scale;
    }
};

TEST_P(TypedField, IsStoredWhenTheWindowCloses)
{
    const FieldCase& row = GetParam();
    setting(row.field) = row.before;
    PreferencesModel model;
    model.type(row.field, QString::fromUtf8(row.typed));
    // Typing alone must not reach the setting; only closing the entry does.
    EXPECT_EQ(setting(row.field), row.before) << "stored before the window closed";
    model.closeEntry();
    EXPECT_EQ(setting(row.field), row.after);
}

// The leading number is taken and the text after it ignored, with decimals cut off, not rounded:
// "7.9 steps" gives 7. Steps are brought into range, so 1 gives 2, 100 gives 20, and a text
// without a number also ends at 2. Sizes are refused instead and keep their old value: "0.6" is
// cut to 0, which is not above 0, and 3000000000 exceeds the 32-bit limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Table, TypedField,
    ::testing::Values(FieldCase { Field::Translation, "5", 7, 5 }, FieldCase { Field::Translation, "1", 7, 2 },
        FieldCase { Field::Translation, "100", 7, 20 }, FieldCase { Field::Translation, "abc", 7, 2 },
        FieldCase { Field::Translation, "7.9 steps", 5, 7 }, FieldCase { Field::Biseau, "1270\u00b5m", 5, 1270 },
        FieldCase { Field::Biseau, "2000 um", 5, 2000 }, FieldCase { Field::Biseau, "abc", 5, 5 },
        FieldCase { Field::Biseau, "-40", 5, 5 }, FieldCase { Field::Biseau, "0.6", 5, 5 },
        FieldCase { Field::Biseau, "3000000000", 5, 5 },
        FieldCase { Field::EchelleSchema, "1200 per mille", 1000, 1200 },
        FieldCase { Field::EchelleSchema, "", 1000, 1000 }, FieldCase { Field::EchelleSchema, "   ", 1000, 1000 },
        FieldCase { Field::EchelleRoutage, "-1", 1000, 1000 }, FieldCase { Field::EchelleRoutage, "850", 1000, 850 }));

TEST_F(PreferencesModelTest, FieldsClosedUnchangedKeepEveryValue)
{
    // The bevels and scales include -40, 0 and -7, which would be refused if typed. An untouched
    // field must therefore keep its value without being checked again. The steps lie within their
    // range, 20 and 2 being its ends.
    const std::tuple<int32_t, int32_t, int32_t, int32_t> rows[] = {
        { 5, 1270, 1000, 1000 },
        { 20, -40, 0, -7 },
        { 2, 2147483647, 1, 2147483647 },
    };
    for (const auto& [steps, bevel, schematic, board] : rows) {
        Variables::NmbPasTranslation = steps;
        Variables::PasBiseau = bevel;
        Variables::PrintL_Scale = schematic;
        Variables::PrintR_Scale = board;
        PreferencesModel model;
        // The unit is part of the field's text, so closing the window has to cope with a number
        // followed by it.
        EXPECT_EQ(model.texte(Field::Biseau), QString::number(bevel) + QStringLiteral("\u00b5m"));
        model.closeEntry();
        EXPECT_EQ(Variables::NmbPasTranslation, steps);
        EXPECT_EQ(Variables::PasBiseau, bevel);
        EXPECT_EQ(Variables::PrintL_Scale, schematic);
        EXPECT_EQ(Variables::PrintR_Scale, board);
    }
}

// The labels give the resolution pictures are drawn at; the default ones
// lie within the sliders' ranges.
TEST_F(PreferencesModelTest, SlidersShowTheResolutionUsedAndKeepOneOutsideTheirRangeUntilMoved)
{
    EXPECT_EQ(Variables::PrintL_Res, 20);
    EXPECT_EQ(PreferencesModel::position(Fineness::Schema), 20);
    EXPECT_EQ(PreferencesModel::captionText(Fineness::Schema), QStringLiteral("Scheme finesse :20 Pixels / mm"));
    PreferencesModel::drag(Fineness::Schema, 5);
    EXPECT_EQ(Variables::PrintL_Res, 5);
    EXPECT_EQ(PreferencesModel::captionText(Fineness::Schema), QStringLiteral("Scheme finesse :5 Pixels / mm"));

    // 3 lies below this slider's range, which starts at 10. The slider stands at its end while the
    // caption still gives the resolution in use, and reading either one does not alter the
    // setting.
    Variables::PrintR_Res = 3;
    EXPECT_EQ(PreferencesModel::position(Fineness::Routage), 10);
    EXPECT_EQ(PreferencesModel::captionText(Fineness::Routage), QStringLiteral("PCB finesse : 3 Pixels / mm"));
    PreferencesModel::drag(Fineness::Routage, 20);
    EXPECT_EQ(PreferencesModel::captionText(Fineness::Routage), QStringLiteral("PCB finesse : 20 Pixels / mm"));
    // Moving the slider does store a value, and that one is limited: 0 becomes 10.
    PreferencesModel::drag(Fineness::Routage, 0);
    EXPECT_EQ(Variables::PrintR_Res, 10);
}

TEST_F(PreferencesModelTest, PagePopupsSelectTheLastNameMatchingTheSettingIgnoringCase)
{
    // The last two names differ only in case, so LETTER V matches rows 2 and 3 and the later one
    // is selected.
    catalogue({ "A4 H", "A3 H", "letter V", "Letter v" });
    Variables::PageL_Default = QStringLiteral("a3 h");
    Variables::PageR_Default = QStringLiteral("LETTER V");
    PreferencesModel::Choice schema = PreferencesModel::pages(Page::Schema);
    EXPECT_EQ(schema.nameList, QStringList({ "A4 H", "A3 H", "letter V", "Letter v" }));
    EXPECT_EQ(schema.chosen, 1);
    EXPECT_EQ(PreferencesModel::pages(Page::Routage).chosen, 3);

    // A name the catalogue lacks shows the first entry, and is kept.
    Variables::PageR_Default = QStringLiteral("B5");
    // Unlike the page list of a document, which gives -1 for an unknown name, this popup falls
    // back to row 0. That row is only shown: the setting changes when a page is chosen.
    EXPECT_EQ(PreferencesModel::pages(Page::Routage).chosen, 0);
    EXPECT_EQ(Variables::PageR_Default, QStringLiteral("B5"));
    PreferencesModel::choosePage(Page::Routage, QStringLiteral("A3 H"));
    EXPECT_EQ(Variables::PageR_Default, QStringLiteral("A3 H"));
    // The two defaults are separate, so choosing the board's page leaves the schematic's as it
    // was, down to its spelling.
    EXPECT_EQ(Variables::PageL_Default, QStringLiteral("a3 h"));

    catalogue({});
    EXPECT_TRUE(PreferencesModel::pages(Page::Schema).nameList.isEmpty());
    // An empty catalogue has no first entry to fall back to.
    EXPECT_EQ(PreferencesModel::pages(Page::Schema).chosen, -1);
}

TEST_F(PreferencesModelTest, FontPopupTakesThePlatformOrder)
{
    // The names are deliberately unsorted, so a popup that sorted them would fail. Mono and mono
    // both match MONO, and the last match, row 2, is selected.
    const QStringList installed { "Sans", "Mono", "mono", "Serif" };
    Variables::PoliceLogique = QStringLiteral("MONO");
    EXPECT_EQ(PreferencesModel::fonts(installed).nameList, installed);
    EXPECT_EQ(PreferencesModel::fonts(installed).chosen, 2);
    Variables::PoliceLogique = QStringLiteral("Gone");
    // A font that is not installed shows the first row, as an unknown page does; with no fonts at
    // all the row is -1.
    EXPECT_EQ(PreferencesModel::fonts(installed).chosen, 0);
    EXPECT_EQ(PreferencesModel::fonts({}).chosen, -1);
    PreferencesModel::chooseFont(QStringLiteral("Serif"));
    EXPECT_EQ(Variables::PoliceLogique, QStringLiteral("Serif"));
}

TEST_F(PreferencesModelTest, FolderDialogStartsBesideTheLibrary)
{
    const QString library = state.data.path() + QStringLiteral("Lib/");
    // The folder has to exist, since a library that cannot be reached makes the dialog start in
    // the home folder.
    QDir().mkpath(library);
    Variables::CheminDossierModule = library;
    // The start is the parent of Lib/, so the library is itself among the folders to pick from.
    EXPECT_EQ(PreferencesModel::startFolder(), QDir(state.data.path()).absolutePath());

    for (const QString& unreachable : { QString(), QStringLiteral("/no/such/volume/Lib/") }) {
        Variables::CheminDossierModule = unreachable;
        EXPECT_EQ(PreferencesModel::startFolder(), QDir::homePath());
    }

    Variables::CheminDossierModule = library;
    // An empty path is what Qt's folder dialog gives when it is cancelled, so the library must
    // stay.
    PreferencesModel::chooseFolder(QString());
    EXPECT_EQ(Variables::CheminDossierModule, library);
    PreferencesModel::chooseFolder(state.data.path() + QStringLiteral("Other"));
    // The chosen folder comes without a final slash and is stored with one, the form the setting
    // has above.
    EXPECT_EQ(Variables::CheminDossierModule, state.data.path() + QStringLiteral("Other/"));
}

} // namespace
