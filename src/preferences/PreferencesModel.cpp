/*
 * Translates between what a preferences control shows and what the globals of Variables hold.
 * Overloads of settingValue, one for each enumeration of boxes, swatches, sliders and page
 * pop-ups, pick the global, and reading and writing both go through them, so a control cannot show
 * one setting and change another. The start-up, font and folder settings are reached directly. The
 * four edit texts are copied from the settings by the constructor and go back only through
 * closeEntry; without that call, typed text is lost. A shown value may be inverted, clamped or
 * replaced by a first entry, and showing it leaves the stored setting as it is.
 */
#include "preferences/PreferencesModel.h"

#include "core/ClassPage.h"
#include "core/LANGAGE.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "platform/TextTools.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString Chapitre = QStringLiteral("WindowPref");
const QString Micron = QStringLiteral("\u00b5m");

// The switch has no default and ends in nullptr, which only a value without its own case can
// reach. checkedState and check dereference the result untested, so a new Case needs its line here
// before any box uses it.
bool* settingValue(PreferencesModel::Case box)
{
    using C = PreferencesModel::Case;
    switch (box) {
    case C::VoirRondVert:
        return &Variables::VoirRondVert;
    case C::GrilleSchema:
        return &Variables::AfficherGrilleSchema;
    case C::PointsSchema:
        return &Variables::GrilleDePointsSchema;
    case C::GrilleRoutage:
        return &Variables::AfficherGrilleRoutage;
    case C::PointsRoutage:
        return &Variables::GrilleDePointsRoutage;
    case C::Liens:
        return &Variables::VoirLesLiens;
    case C::NomBus:
        return &Variables::Voir_Nom_BUS;
    case C::NomIOBus:
        return &Variables::Voir_Nom_IOBUS;
    case C::Pouces:
        return &Variables::MesuresEnPouces;
    case C::Rafale:
        return &Variables::RafaleDeModules;
    case C::Appercu:
        return &Variables::VoirAppercu;
    case C::Commentaires:
        return &Variables::AfficherCommentaires;
    case C::CoordonneeXY:
        return &Variables::AfficherCoordonneeXY;
    case C::DupliqueDroite:
        return &Variables::DupliqueADroite;
    case C::DupliqueBas:
        return &Variables::DupliqueEnBas;
    case C::Attirance:
        return &Variables::AttiranceObj;
    case C::AttiranceCoucheTravail:
        return &Variables::Attirance_ToutesCouches;
    case C::SelectionCoucheTravail:
        return &Variables::SelectionCoucheSeulement;
    case C::Biseau:
        return &Variables::Biseautomatique;
    case C::ImprimerCouleur:
        return &Variables::ImprimeEnCouleur;
    case C::CopieCouleur:
        return &Variables::CopieCouleur;
    case C::PlusieurPages:
        return &Variables::SchemaPlusieurPages;
    }
    return nullptr;
}

// The box "Only on work layer" shows the opposite of attraction on all layers.
bool inverse(PreferencesModel::Case box)
{
    return box == PreferencesModel::Case::AttiranceCoucheTravail;
}

// Selection leaves the switch and shares the last return, so this overload yields a valid
// reference for whatever value it is given and has no null case.
QColor& settingValue(PreferencesModel::Couleur swatch)
{
    using C = PreferencesModel::Couleur;
    switch (swatch) {
    case C::SchemaFond:
        return Variables::SchemaCouleurDeFond;
    case C::SchemaGrille:
        return Variables::SchemaCouleurDeGrille;
    case C::RoutageFond:
        return Variables::RoutageCouleurDeFond;
    case C::RoutageGrille:
        return Variables::RoutageCouleurDeGrille;
    case C::Potentiel:
        return Variables::Color_SelectedPotential;
    case C::Selection:
        break;
    }
    return Variables::Color_SelectedObjets;
}

int32_t& settingValue(PreferencesModel::Fineness slider)
{
    return slider == PreferencesModel::Fineness::Schema ? Variables::PrintL_Res : Variables::PrintR_Res;
}

QString& settingValue(PreferencesModel::Page popup)
{
    return popup == PreferencesModel::Page::Schema ? Variables::PageL_Default : Variables::PageR_Default;
}

// A typed size is taken only when, its fraction dropped, it is above 0 and
// fits in 32 bits; otherwise the setting keeps its value.
void takeSize(int32_t& setting, const QString& text)
{
    // The test is made on the double, before the cast, because converting a double that does not
    // fit an int32_t is undefined. A parsed 12.7 is stored as 12, while 0.9 is cut to 0 and
    // refused.
    const double value = std::trunc(TextTools::leadingNumber(text));
    if (value > 0 && value <= std::numeric_limits<int32_t>::max())
        setting = static_cast<int32_t>(value);
}

// The last entry named like the setting, else the first entry.
int chosen(const QStringList& names, const QString& setting)
{
    // The loop has no early exit, so later duplicates win: with the names A4, A3, a4 and the
    // setting "A4" the result is 2. With no match it gives 0, and with an empty list -1, the value
    // Choice uses for none.
    int found = -1;
    for (int i = 0; i < names.size(); ++i) {
        if (TextTools::equalsIgnoreCase(names[i], setting))
            found = i;
    }
    return found < 0 && !names.isEmpty() ? 0 : found;
}

} // namespace

// The order follows the enumerators of Field, since texte and type use the enumerator as the index
// into this array. The bevel text carries its unit, and closeEntry hands it over to be parsed with
// the unit still attached.
PreferencesModel::PreferencesModel()
    : texts { QString::number(Variables::NmbPasTranslation), QString::number(Variables::PasBiseau) + Micron,
        QString::number(Variables::PrintL_Scale), QString::number(Variables::PrintR_Scale) }
{
}

bool PreferencesModel::checkedState(Case box)
{
    // Comparing with inverse flips the value for one box and passes it through for the others.
    // With Attirance_ToutesCouches true, the work-layer box reads true != true, so it is clear;
    // ticking it stores false, which reads back as ticked.
    return *settingValue(box) != inverse(box);
}

void PreferencesModel::check(Case box, bool value)
{
    *settingValue(box) = value != inverse(box);
}

bool PreferencesModel::active(Case box)
{
    if (box == Case::PointsSchema)
        return Variables::AfficherGrilleSchema;
    if (box == Case::PointsRoutage)
        return Variables::AfficherGrilleRoutage;
    return true;
}

QColor PreferencesModel::colour(Couleur swatch)
{
    return settingValue(swatch);
}

void PreferencesModel::changeColour(Couleur swatch, const QColor& color)
{
    settingValue(swatch) = color;
}

// The order is part of the stored format: row 0 stands for DocAtStart 1 and row 3 for 4. Moving or
// inserting a row changes the meaning of settings already saved, and the bounds in startUpRow and
// chooseStartUp must follow the number of rows.
QStringList PreferencesModel::startUpRows()
{
    return { LANGAGE::Langue(QStringLiteral("Do Nothing"), Chapitre),
        LANGAGE::Langue(QStringLiteral("New Document"), Chapitre),
        LANGAGE::Langue(QStringLiteral("Open last document opened"), Chapitre),
        LANGAGE::Langue(QStringLiteral("Open last document saved"), Chapitre) };
}

int PreferencesModel::startUpRow()
{
    return Variables::DocAtStart >= 1 && Variables::DocAtStart <= 4 ? Variables::DocAtStart - 1 : -1;
}

void PreferencesModel::chooseStartUp(int row)
{
    // A row of -1, which startUpRow gives when no row fits, is ignored here, so an unknown stored
    // value is not overwritten by passing the shown row back.
    if (row >= 0 && row < 4)
        Variables::DocAtStart = row + 1;
}

void PreferencesModel::closeEntry() const
{
    // The step count is forced into 2 to 20 where the three sizes below are refused when out of
    // range: 50 becomes 20, and 7.9 becomes 7. Clamping comes before the cast, so a huge number
    // cannot overflow it. The texts themselves stay as typed.
    const double steps = TextTools::leadingNumber(texte(Field::Translation));
    Variables::NmbPasTranslation = static_cast<int32_t>(std::max(2.0, std::min(20.0, steps)));
    takeSize(Variables::PasBiseau, texte(Field::Biseau));
    takeSize(Variables::PrintL_Scale, texte(Field::EchelleSchema));
    takeSize(Variables::PrintR_Scale, texte(Field::EchelleRoutage));
}

PreferencesModel::Range PreferencesModel::range(Fineness slider)
{
    // The schematic's range holds its default, 20, which sheets are drawn at.
    return slider == Fineness::Schema ? Range { 1, 40, 1, 3 } : Range { 10, 50, 5, 20 };
}

int PreferencesModel::position(Fineness slider)
{
    // std::clamp returns a reference that may point into the temporary Range, so the number has to
    // be copied out within this expression, as the return does. A PCB setting of 5 gives position
    // 10 while captionText still prints 5.
    return std::clamp(settingValue(slider), range(slider).minimum, range(slider).maximum);
}

void PreferencesModel::drag(Fineness slider, int value)
{
    // Clamping again on the way in means that a drag stores a number within the range, whatever
    // the caller passes.
    settingValue(slider) = std::clamp(value, range(slider).minimum, range(slider).maximum);
}

// The number is the resolution pictures are drawn at: a stored value outside
// the range stays stored, and is used, until the slider moves, while the
// handle sits at the range's end.
QString PreferencesModel::captionText(Fineness slider)
{
    const QString prefix = slider == Fineness::Schema ? LANGAGE::Langue(QStringLiteral("Scheme finesse :"), Chapitre)
                                                      : LANGAGE::Langue(QStringLiteral("PCB finesse : "), Chapitre);
    return prefix + QString::number(settingValue(slider)) + LANGAGE::Langue(QStringLiteral(" Pixels / mm"), Chapitre);
}

// The entries keep the order of PagesList, so the chosen index fits both lists. The setting is a
// page name, not an index; if no page bears it, the first entry shows but the stored name stays
// until choosePage.
PreferencesModel::Choice PreferencesModel::pages(Page popup)
{
    Choice choice;
    for (const auto& page : Variables::PagesList)
        choice.nameList << page->Name;
    choice.chosen = chosen(choice.nameList, settingValue(popup));
    return choice;
}

void PreferencesModel::choosePage(Page popup, const QString& name)
{
    settingValue(popup) = name;
}

PreferencesModel::Choice PreferencesModel::fonts(const QStringList& installed)
{
    // The index refers to the list as passed in, so the caller must fill its pop-up in the same
    // order. A font that is not installed shows as the first entry while PoliceLogique keeps its
    // name.
    return { installed, chosen(installed, Variables::PoliceLogique) };
}

void PreferencesModel::chooseFont(const QString& name)
{
    Variables::PoliceLogique = name;
}

QString PreferencesModel::dossierComposants()
{
    return Variables::CheminDossierModule;
}

QString PreferencesModel::startFolder()
{
    // The closing slashes have to go because QFileInfo takes what follows the last slash as the
    // item's name: "/home/lib/" would give "/home/lib" itself, while "/home/lib" gives its parent
    // "/home". The size test keeps the root "/" from becoming empty.
    QString path = Variables::CheminDossierModule;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return QDir::homePath();
    return item.absolutePath();
}

void PreferencesModel::chooseFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // QDir's absolute path has no closing slash except for the root, hence the test before adding
    // one: "/lib" is stored as "/lib/" and "/" stays "/". startFolder removes the slash again for
    // its own use.
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(u'/'))
        path += u'/';
    Variables::CheminDossierModule = path;
}
