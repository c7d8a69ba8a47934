#include "output_windows/FenetreExport.h"

#include "core/LANGAGE.h"
#include "widgets/FitToText.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/RadioBouton_Traduit.h"
#include "output/ExportGerber.h"
#include "output/ExportPicture.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/WindowDestinations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

QPointer<FenetreExport> FenetreExport::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowExport");

// Controls are placed in window coordinates; inside a box they sit relative to it.
void placer(QWidget* control, const QWidget* box, int left, int top, int width, int height)
{
    const QPoint origin = box ? box->geometry().topLeft() : QPoint();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

} // namespace

FenetreExport* FenetreExport::Instance()
{
    if (instance.isNull())
        instance = new FenetreExport();
    return instance;
}

FenetreExport* FenetreExport::Show()
{
    FenetreExport* window = Instance();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FenetreExport::FenetreExport()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(439, 261);
    const QString title = LANGAGE::Langue(QStringLiteral("Export"), Chapitre);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, Chapitre);
    construire();
    relier();
    afficher();
    FitToText::install(*this);
}

void FenetreExport::construire()
{
    auto* format = new GroupeBoxTraduit(QStringLiteral("Format :"), this);
    placer(format, nullptr, 10, 10, 142, 100);
    auto* to = new GroupeBoxTraduit(QStringLiteral("To :"), this);
    placer(to, nullptr, 10, 120, 142, 100);
    BoutonDestination[0] = new RadioBouton_Traduit(QStringLiteral("Clipboard"), to);
    placer(BoutonDestination[0], to, 20, 150, 120, 20);
    BoutonDestination[1] = new RadioBouton_Traduit(QStringLiteral("Document"), to);
    placer(BoutonDestination[1], to, 20, 173, 120, 20);
    BoutonAnnuler = new QPushButton(LANGAGE::Langue(QStringLiteral("Cancel"), Chapitre), this);
    placer(BoutonAnnuler, nullptr, 264, 232, 85, 20);
    BoutonAnnuler->setShortcut(Qt::Key_Escape);
    BoutonExporter = new QPushButton(LANGAGE::Langue(QStringLiteral("Export"), Chapitre), this);
    placer(BoutonExporter, nullptr, 361, 232, 69, 20);
    BoutonExporter->setDefault(true);
    BoutonExporter->setShortcut(Qt::Key_Return);
    BoutonOptions = new QPushButton(LANGAGE::Langue(QStringLiteral("Options\u2026"), Chapitre), this);
    placer(BoutonOptions, nullptr, 11, 232, 90, 20);
    auto* layers = new QGroupBox(this);
    placer(layers, nullptr, 163, 120, 266, 100);
    BoutonFormat[0] = new RadioBouton_Traduit(QStringLiteral("GERBER"), format);
    placer(BoutonFormat[0], format, 20, 34, 120, 20);
    BoutonFormat[1] = new RadioBouton_Traduit(QStringLiteral("picture"), format);
    placer(BoutonFormat[1], format, 20, 58, 120, 20);
    auto* sheets = new QGroupBox(this);
    placer(sheets, nullptr, 163, 21, 266, 89);
    CaseSchema = new QCheckBox(LANGAGE::Langue(QStringLiteral("Schematic"), Chapitre), sheets);
    placer(CaseSchema, sheets, 171, 33, 247, 20);
    BoutonFeuille[0] = new RadioBouton_Traduit(QStringLiteral("Selected sheet"), sheets);
    placer(BoutonFeuille[0], sheets, 193, 55, 220, 20);
    BoutonFeuille[1] = new RadioBouton_Traduit(QStringLiteral("All sheets"), sheets);
    placer(BoutonFeuille[1], sheets, 193, 79, 220, 20);
    BoutonCouches[0] = new RadioBouton_Traduit(QStringLiteral("All layers"), layers);
    placer(BoutonCouches[0], layers, 194, 147, 220, 20);
    BoutonCouches[1] = new RadioBouton_Traduit(QStringLiteral("Visible layers"), layers);
    placer(BoutonCouches[1], layers, 194, 168, 220, 20);
    BoutonCouches[2] = new RadioBouton_Traduit(QStringLiteral("Working layer"), layers);
    placer(BoutonCouches[2], layers, 194, 190, 220, 20);
    CaseRoutage = new QCheckBox(LANGAGE::Langue(QStringLiteral("PCB"), Chapitre), layers);
    placer(CaseRoutage, layers, 171, 126, 242, 19);
    BoutonFormat[2] = new RadioBouton_Traduit(QStringLiteral("PDF"), format);
    placer(BoutonFormat[2], format, 20, 82, 120, 20);
}

void FenetreExport::relier()
{
    for (int32_t i = 0; i < 3; ++i)
        connect(BoutonFormat[i], &QRadioButton::clicked, this, [this, i] {
            modele.BoutonFormat_Action(i);
            afficher();
        });
    for (int32_t i = 0; i < 2; ++i)
        connect(BoutonDestination[i], &QRadioButton::clicked, this, [this, i] {
            modele.BoutonDestination_Action(i);
            afficher();
        });
    for (int32_t i = 0; i < 2; ++i)
        connect(BoutonFeuille[i], &QRadioButton::clicked, this, [this, i] { modele.Feuille = i; });
    for (int32_t i = 0; i < 3; ++i)
        connect(BoutonCouches[i], &QRadioButton::clicked, this, [this, i] { modele.Couches = i; });
    connect(CaseSchema, &QCheckBox::clicked, this, [this](bool ticked) {
        modele.CaseSchema_Action(ticked);
        afficher();
    });
    connect(CaseRoutage, &QCheckBox::clicked, this, [this](bool ticked) {
        modele.CaseRoutage_Action(ticked);
        afficher();
    });
    connect(BoutonExporter, &QPushButton::clicked, this, &FenetreExport::BoutonExporter_Action);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QWidget::close);
    connect(BoutonOptions, &QPushButton::clicked, this, [] { OutputHooks::OuvrirPreferencesImpression(); });
}

void FenetreExport::afficher()
{
    const auto choisir = [](auto& buttons, int32_t selected) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            const QSignalBlocker blocker(buttons[i]);
            buttons[i]->setChecked(static_cast<int32_t>(i) == selected);
        }
    };
    choisir(BoutonFormat, modele.Format);
    choisir(BoutonDestination, modele.Destination);
    choisir(BoutonFeuille, modele.Feuille);
    choisir(BoutonCouches, modele.Couches);
    BoutonFormat[ExportOptions::Pdf]->setEnabled(false);
    for (QRadioButton* button : BoutonFeuille)
        button->setEnabled(modele.FeuilleActive);
    for (QRadioButton* button : BoutonCouches)
        button->setEnabled(modele.CouchesActives);
    const QSignalBlocker schema(CaseSchema);
    CaseSchema->setChecked(modele.CaseSchema);
    CaseSchema->setEnabled(modele.SchemaActive);
    const QSignalBlocker routage(CaseRoutage);
    CaseRoutage->setChecked(modele.Routage);
}

void FenetreExport::BoutonExporter_Action()
{
    Class_Document* document = OutputHooks::document();
    if (modele.Format == ExportOptions::Gerber) {
        WindowGerberDestination destination(document);
        ExportGerber(modele, destination).Executer(document);
    } else if (modele.Format == ExportOptions::Picture) {
        WindowPictureDestination destination(document);
        ExportPicture(modele, destination).Executer(document);
    }
}

void FenetreExport::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
