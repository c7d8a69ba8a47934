#include "palettes/Palette_Cherche.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "ports/DocumentPalettes.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QPointer<Palette_Cherche> openInstance;

void image(QWidget* parent, int32_t picture, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setPixmap(Pictures::picture(picture));
    label->setGeometry(place);
}

void separator(QWidget* parent, int32_t top)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, top, 173, 4);
}

template <class Control> Control* controlWidget(QWidget* parent, const char* name, const QRect& place)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

} // namespace

Palette_Cherche* Palette_Cherche::instance()
{
    if (openInstance.isNull())
        openInstance = new Palette_Cherche;
    return openInstance;
}

Palette_Cherche* Palette_Cherche::existing()
{
    return openInstance.data();
}

Palette_Cherche::Palette_Cherche()
    : PaletteOndes(QStringLiteral("Search"), 173)
{
    setObjectName(QStringLiteral("Palette_Cherche"));
    build();
    setMinimumHeight(FindPaletteModel::HauteurFermee);
    setMaximumHeight(FindPaletteModel::HauteurOuverte);
    Constructor();
    // The arrow follows the height the palette was given back, and the
    // height is then exactly one of the arrow's two.
    model.FlecheOuverte = FindPaletteModel::arrowOpenFor(height());
    showState();
    ChampAchercher->setFocus();
}

void Palette_Cherche::build()
{
    image(this, 181, QRect(8, 13, 14, 15));
    ChampAchercher = controlWidget<QLineEdit>(this, "ChampAchercher", QRect(30, 9, 135, 22));
    image(this, 180, QRect(3, 43, 24, 24));
    Champ_Remplace = controlWidget<QLineEdit>(this, "Champ_Remplace", QRect(30, 43, 135, 22));
    ChercheBouton = controlWidget<QPushButton>(this, "ChercheBouton", QRect(80, 77, 88, 20));
    FlecheOption = controlWidget<QToolButton>(this, "FlecheOption", QRect(8, 84, 12, 12));
    FlecheOption->setCheckable(true);
    FlecheOption->setAutoRaise(true);
    separator(this, 104);
    Case_Routage = controlWidget<QCheckBox>(this, "Case_Routage", QRect(8, 120, 99, 20));
    Case_Schema = controlWidget<QCheckBox>(this, "Case_Schema", QRect(8, 146, 99, 20));
    separator(this, 176);
    Option[1] = controlWidget<QRadioButton>(this, "Option_1", QRect(8, 184, 109, 20));
    Option[0] = controlWidget<QRadioButton>(this, "Option_0", QRect(8, 208, 104, 20));
    separator(this, 232);
    ChercheOnSelection = controlWidget<QCheckBox>(this, "ChercheOnSelection", QRect(8, 241, 160, 20));
    ChercheOnSelection->setText(
        LANGAGE::Langue(QStringLiteral("Only on selection"), QStringLiteral("FloatingWindows")));

    connect(ChercheBouton, &QPushButton::clicked, this, &Palette_Cherche::ChercheBouton_Action);
    connect(FlecheOption, &QToolButton::toggled, this, &Palette_Cherche::FlecheOption_Action);
    for (QRadioButton* radio : Option)
        connect(radio, &QRadioButton::clicked, this, &Palette_Cherche::Option_Action);
    connect(Champ_Remplace, &QLineEdit::textChanged, this, &Palette_Cherche::Champ_Remplace_TextChange);
    connect(
        ChampAchercher, &QLineEdit::textChanged, this, [this](const QString& text) { model.ChampAchercher = text; });
    connect(Case_Routage, &QCheckBox::toggled, this, [this](bool on) { model.Case_Routage = on; });
    connect(Case_Schema, &QCheckBox::toggled, this, [this](bool on) { model.Case_Schema = on; });
    connect(ChercheOnSelection, &QCheckBox::toggled, this, [this](bool on) { model.ChercheOnSelection = on; });
}

void Palette_Cherche::Event_Open()
{
    Position.DefaultTop = 391;
    Position.DefautlHeight = FindPaletteModel::HauteurFermee;
    Case_Routage->setText(LANGAGE::Langue(QStringLiteral("PCB"), QStringLiteral("FloatingWindows")));
    Case_Schema->setText(LANGAGE::Langue(QStringLiteral("Schematic"), QStringLiteral("FloatingWindows")));
    Option[1]->setText(LANGAGE::Langue(QStringLiteral("Text"), QStringLiteral("FloatingWindows")));
    Option[0]->setText(LANGAGE::Langue(QStringLiteral("Electric level"), QStringLiteral("FloatingWindows")));
    Variables::Voir_Fen_Chercher = true;
}

void Palette_Cherche::Event_Close()
{
    Variables::Voir_Fen_Chercher = false;
}

void Palette_Cherche::ChercheBouton_Action()
{
    model.find(DocumentPalettes::document());
}

void Palette_Cherche::FlecheOption_Action()
{
    model.FlecheOuverte = FlecheOption->isChecked();
    showState();
}

void Palette_Cherche::Option_Action()
{
    model.chooseOption(Option[0]->isChecked() ? FindPaletteModel::OptionPotentiel : FindPaletteModel::OptionTexte);
    showState();
}

void Palette_Cherche::Champ_Remplace_TextChange()
{
    model.setReplacement(Champ_Remplace->text());
    if (Champ_Remplace->text() != model.replacement()) {
        const QSignalBlocker blocked(Champ_Remplace);
        Champ_Remplace->setText(model.replacement());
    }
    showState();
}

void Palette_Cherche::showState()
{
    const QSignalBlocker arrowBlocked(FlecheOption);
    FlecheOption->setChecked(model.FlecheOuverte);
    FlecheOption->setArrowType(model.FlecheOuverte ? Qt::DownArrow : Qt::RightArrow);
    setFixedHeight(model.heightValue());
    ChercheBouton->setText(model.buttonCaption());
    Option[model.option()]->setChecked(true);
    for (QRadioButton* radio : Option)
        radio->setEnabled(model.optionsActives());
    Case_Routage->setEnabled(model.casesActives());
    Case_Schema->setEnabled(model.casesActives());
    ChercheOnSelection->setEnabled(model.activeSelection());
    const QSignalBlocker onBoard(Case_Routage);
    const QSignalBlocker schema(Case_Schema);
    const QSignalBlocker selection(ChercheOnSelection);
    Case_Routage->setChecked(model.Case_Routage);
    Case_Schema->setChecked(model.Case_Schema);
    ChercheOnSelection->setChecked(model.ChercheOnSelection);
}
