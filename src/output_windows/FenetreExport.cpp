/*
 * Shows the export choices and starts the matching exporter. The state lives in viewModel: a click
 * changes the model first, then display() copies the model back to the controls, because one
 * choice may change or disable others. The constructor relies on this order: build() creates the
 * controls, connectControls() wires them, and display() gives them their first state. Export hands
 * the model to ExportGerber or ExportPicture together with a destination made for the current
 * document.
 */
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

// A QPointer turns null by itself when its window is deleted, so Instance() cannot return a
// dangling pointer.
QPointer<FenetreExport> FenetreExport::instance;

namespace {

const QString Chapitre = QStringLiteral("WindowExport");

// Controls are placed in window coordinates; inside a box they sit relative to it.
void placeAt(QWidget* control, const QWidget* box, int left, int top, int width, int height)
{
    // The box must already have its own geometry, because its corner is subtracted here. With a
    // box at (10, 120), a control given at (20, 150) lands at (10, 30) inside it. A null box
    // leaves the coordinates unchanged.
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
    // Closing deletes the window, its controls and its model, so the next opening starts from
    // fresh ExportOptions.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(439, 261);
    const QString title = LANGAGE::Langue(QStringLiteral("Export"), Chapitre);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, Chapitre);
    build();
    connectControls();
    display();
    FitToText::install(*this);
}

void FenetreExport::build()
{
    auto* format = new GroupeBoxTraduit(QStringLiteral("Format :"), this);
    placeAt(format, nullptr, 10, 10, 142, 100);
    auto* to = new GroupeBoxTraduit(QStringLiteral("To :"), this);
    placeAt(to, nullptr, 10, 120, 142, 100);
    BoutonDestination[0] = new RadioBouton_Traduit(QStringLiteral("Clipboard"), to);
    placeAt(BoutonDestination[0], to, 20, 150, 120, 20);
    BoutonDestination[1] = new RadioBouton_Traduit(QStringLiteral("Document"), to);
    placeAt(BoutonDestination[1], to, 20, 173, 120, 20);
    BoutonAnnuler = new QPushButton(LANGAGE::Langue(QStringLiteral("Cancel"), Chapitre), this);
    placeAt(BoutonAnnuler, nullptr, 264, 232, 85, 20);
    BoutonAnnuler->setShortcut(Qt::Key_Escape);
    BoutonExporter = new QPushButton(LANGAGE::Langue(QStringLiteral("Export"), Chapitre), this);
    placeAt(BoutonExporter, nullptr, 361, 232, 69, 20);
    BoutonExporter->setDefault(true);
    BoutonExporter->setShortcut(Qt::Key_Return);
    BoutonOptions = new QPushButton(LANGAGE::Langue(QStringLiteral("Options\u2026"), Chapitre), this);
    placeAt(BoutonOptions, nullptr, 11, 232, 90, 20);
    auto* layers = new QGroupBox(this);
    placeAt(layers, nullptr, 163, 120, 266, 100);
    // The position in the array is what counts, not the order of creation: connectControls() sends
    // it to the model and display() compares it with the model's value. Reordering the entries
    // would change what each button means.
    BoutonFormat[0] = new RadioBouton_Traduit(QStringLiteral("GERBER"), format);
    placeAt(BoutonFormat[0], format, 20, 34, 120, 20);
    BoutonFormat[1] = new RadioBouton_Traduit(QStringLiteral("picture"), format);
    placeAt(BoutonFormat[1], format, 20, 58, 120, 20);
    auto* sheets = new QGroupBox(this);
    placeAt(sheets, nullptr, 163, 21, 266, 89);
    CaseSchema = new QCheckBox(LANGAGE::Langue(QStringLiteral("Schematic"), Chapitre), sheets);
    placeAt(CaseSchema, sheets, 171, 33, 247, 20);
    BoutonFeuille[0] = new RadioBouton_Traduit(QStringLiteral("Selected sheet"), sheets);
    placeAt(BoutonFeuille[0], sheets, 193, 55, 220, 20);
    BoutonFeuille[1] = new RadioBouton_Traduit(QStringLiteral("All sheets"), sheets);
    placeAt(BoutonFeuille[1], sheets, 193, 79, 220, 20);
    BoutonCouches[0] = new RadioBouton_Traduit(QStringLiteral("All layers"), layers);
    placeAt(BoutonCouches[0], layers, 194, 147, 220, 20);
    BoutonCouches[1] = new RadioBouton_Traduit(QStringLiteral("Visible layers"), layers);
    placeAt(BoutonCouches[1], layers, 194, 168, 220, 20);
    BoutonCouches[2] = new RadioBouton_Traduit(QStringLiteral("Working layer"), layers);
    placeAt(BoutonCouches[2], layers, 194, 190, 220, 20);
    CaseRoutage = new QCheckBox(LANGAGE::Langue(QStringLiteral("PCB"), Chapitre), layers);
    placeAt(CaseRoutage, layers, 171, 126, 242, 19);
    BoutonFormat[2] = new RadioBouton_Traduit(QStringLiteral("PDF"), format);
    placeAt(BoutonFormat[2], format, 20, 82, 120, 20);
}

void FenetreExport::connectControls()
{
    // The signal used is clicked, which setChecked() does not emit, so display() can set the
    // buttons without coming back here.
    for (int32_t i = 0; i < 3; ++i)
        connect(BoutonFormat[i], &QRadioButton::clicked, this, [this, i] {
            viewModel.BoutonFormat_Action(i);
            display();
        });
    for (int32_t i = 0; i < 2; ++i)
        connect(BoutonDestination[i], &QRadioButton::clicked, this, [this, i] {
            viewModel.BoutonDestination_Action(i);
            display();
        });
    // The sheet and layer choices affect no other control, so the model is updated without a
    // redraw.
    for (int32_t i = 0; i < 2; ++i)
        connect(BoutonFeuille[i], &QRadioButton::clicked, this, [this, i] { viewModel.Feuille = i; });
    for (int32_t i = 0; i < 3; ++i)
        connect(BoutonCouches[i], &QRadioButton::clicked, this, [this, i] { viewModel.Couches = i; });
    connect(CaseSchema, &QCheckBox::clicked, this, [this](bool ticked) {
        viewModel.CaseSchema_Action(ticked);
        display();
    });
    connect(CaseRoutage, &QCheckBox::clicked, this, [this](bool ticked) {
        viewModel.CaseRoutage_Action(ticked);
        display();
    });
    connect(BoutonExporter, &QPushButton::clicked, this, &FenetreExport::BoutonExporter_Action);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QWidget::close);
    connect(BoutonOptions, &QPushButton::clicked, this, [] { OutputHooks::OuvrirPreferencesImpression(); });
}

void FenetreExport::display()
{
    // Qt refuses to uncheck the checked button of an exclusive group, so the switch happens when
    // the selected one is checked. Going from 0 to 1, the first pass leaves button 0 as it is, and
    // the second checks button 1, which releases button 0.
    const auto choose = [](auto& buttons, int32_t selected) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            const QSignalBlocker blocker(buttons[i]);
            buttons[i]->setChecked(static_cast<int32_t>(i) == selected);
        }
    };
    choose(BoutonFormat, viewModel.Format);
    choose(BoutonDestination, viewModel.Destination);
    choose(BoutonFeuille, viewModel.Feuille);
    choose(BoutonCouches, viewModel.Couches);
    // Disabled again at each redraw, whatever the model holds, so the user cannot pick this
    // format.
    BoutonFormat[ExportOptions::Pdf]->setEnabled(false);
    for (QRadioButton* button : BoutonFeuille)
        button->setEnabled(viewModel.FeuilleActive);
    for (QRadioButton* button : BoutonCouches)
        button->setEnabled(viewModel.CouchesActives);
    const QSignalBlocker schema(CaseSchema);
    CaseSchema->setChecked(viewModel.CaseSchema);
    CaseSchema->setEnabled(viewModel.SchemaActive);
    const QSignalBlocker onBoard(CaseRoutage);
    // Only the tick is copied for this box; unlike the schematic box, its enabled state is left
    // alone.
    CaseRoutage->setChecked(viewModel.Routage);
}

void FenetreExport::BoutonExporter_Action()
{
    // The document is looked up at the press, so the export applies to the one current then, even
    // if another was current when the window opened. The window stays open afterwards, ready for
    // another export with the same choices.
    Class_Document* document = OutputHooks::document();
    if (viewModel.Format == ExportOptions::Gerber) {
        WindowGerberDestination destination(document);
        ExportGerber(viewModel, destination).Executer(document);
    } else if (viewModel.Format == ExportOptions::Picture) {
        WindowPictureDestination destination(document);
        ExportPicture(viewModel, destination).Executer(document);
    }
}

// Cancel, its Escape shortcut and the title bar's close box all end up here.
void FenetreExport::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
