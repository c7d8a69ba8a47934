/*
 * Builds a parts list with columns chosen by the user and sends it to a file, the clipboard or a
 * printer. The column titles are the rows of ListeColonne; they are loaded from the preferences at
 * opening and written back at each change by keepTitles(). Export reads the titles again, has
 * Nomenclature make a single text from them and the current document, and passes that text to the
 * chosen destination. Without preferences the window still works, but nothing is remembered.
 */
#include "output_windows/FenetreNomenclature.h"

#include "core/FileReports.h"
#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/Nomenclature.h"
#include "output/OutputFolder.h"
#include "output/RuledTable.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/PagePrinter.h"
#include "platform/Files.h"
#include "widgets/FitToText.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/RadioBouton_Traduit.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

QPointer<FenetreNomenclature> FenetreNomenclature::instance;

namespace {

// The same chapter of texts as the export window uses.
const QString Chapitre = QStringLiteral("WindowExport");

} // namespace

FenetreNomenclature* FenetreNomenclature::Instance()
{
    if (instance.isNull())
        instance = new FenetreNomenclature();
    return instance;
}

FenetreNomenclature* FenetreNomenclature::Show()
{
    FenetreNomenclature* window = Instance();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FenetreNomenclature::FenetreNomenclature()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(404, 339);
    const QString title = LANGAGE::Langue(QStringLiteral("Part list"), Chapitre);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, Chapitre);
    build();
    Nomenclature list;
    if (Variables::Preferences)
        list.Lire(*Variables::Preferences);
    else
        list.Titres = QStringList { QStringLiteral("Ref"), QStringLiteral("Value"), QStringLiteral("Case") };
    for (const QString& title : list.Titres)
        addRow(title);
    // Export must always have somewhere to go.
    const Nomenclature::Destination destination = Variables::Preferences
        ? Nomenclature::LireDestination(*Variables::Preferences)
        : Nomenclature::Destination::Fichier;
    // The stored value is used directly as an index, so the buttons in Bout_Desti must stay in the
    // order of the Destination enumeration. BoutonExporter_Action relies on the same order when it
    // reads them back.
    Bout_Desti[static_cast<size_t>(destination)]->setChecked(true);
    FitToText::install(*this);
    // Stored at each change: the window may still be open when the program quits.
    QAbstractItemModel* titles = ListeColonne->model();
    // Connected after the first rows are added, so that loading the titles does not write them
    // straight back. Renaming a row arrives as dataChanged.
    connect(titles, &QAbstractItemModel::rowsInserted, this, &FenetreNomenclature::keepTitles);
    connect(titles, &QAbstractItemModel::rowsRemoved, this, &FenetreNomenclature::keepTitles);
    connect(titles, &QAbstractItemModel::dataChanged, this, &FenetreNomenclature::keepTitles);
}

void FenetreNomenclature::keepTitles()
{
    if (!Variables::Preferences)
        return;
    // The whole list is rewritten each time, in row order, so the preferences match what the
    // window shows.
    Nomenclature list;
    list.Titres = columnTitles();
    list.Ecrire(*Variables::Preferences);
}

void FenetreNomenclature::build()
{
    auto* towards = new GroupeBoxTraduit(QStringLiteral("Generate towards :"), this);
    towards->setGeometry(20, 14, 364, 100);
    Bout_Desti[0] = new RadioBouton_Traduit(QStringLiteral("File"), towards);
    Bout_Desti[0]->setGeometry(16, 30, 215, 20);
    Bout_Desti[1] = new RadioBouton_Traduit(QStringLiteral("Clipboard"), towards);
    Bout_Desti[1]->setGeometry(16, 52, 233, 20);
    Bout_Desti[2] = new RadioBouton_Traduit(QStringLiteral("Print"), towards);
    Bout_Desti[2]->setGeometry(16, 74, 215, 20);
    auto* columns = new GroupeBoxTraduit(QStringLiteral("Elements columns"), this);
    columns->setGeometry(20, 126, 364, 163);
    ListeColonne = new QListWidget(columns);
    ListeColonne->setGeometry(16, 30, 299, 117);
    boutonAjouterLigne = new QPushButton(QStringLiteral("+"), columns);
    boutonAjouterLigne->setGeometry(325, 30, 30, 30);
    boutonSupprimerLigne = new QPushButton(QStringLiteral("-"), columns);
    boutonSupprimerLigne->setGeometry(325, 72, 30, 30);
    BoutonAnnuler = new QPushButton(LANGAGE::Langue(QStringLiteral("Cancel"), Chapitre), this);
    BoutonAnnuler->setGeometry(186, 301, 83, 20);
    BoutonAnnuler->setShortcut(Qt::Key_Escape);
    BoutonExporter = new QPushButton(LANGAGE::Langue(QStringLiteral("Export"), Chapitre), this);
    BoutonExporter->setGeometry(301, 301, 83, 20);
    BoutonExporter->setDefault(true);
    connect(boutonAjouterLigne, &QPushButton::clicked, this, [this] { addRow(QStringLiteral("Nouvelle colonne")); });
    connect(boutonSupprimerLigne, &QPushButton::clicked, this, [this] {
        // Deleting an item also takes it out of the list, which fires rowsRemoved and so stores
        // the shorter list. With nothing selected the button does nothing.
        const QList<QListWidgetItem*> selected = ListeColonne->selectedItems();
        if (!selected.isEmpty())
            delete selected.first();
    });
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QWidget::close);
    connect(BoutonExporter, &QPushButton::clicked, this, &FenetreNomenclature::BoutonExporter_Action);
}

void FenetreNomenclature::addRow(const QString& title)
{
    // Created with the list as parent, the item goes to the end and belongs to the list. Its text
    // is already set when rowsInserted is sent, so keepTitles() sees the real title.
    auto* item = new QListWidgetItem(title, ListeColonne);
    // Items are not editable by default; this flag lets the user rename the column in place.
    // Changing it sends dataChanged, so a row added by the user is stored a second time.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

QStringList FenetreNomenclature::columnTitles() const
{
    QStringList titles;
    for (int i = 0; i < ListeColonne->count(); ++i)
        titles << ListeColonne->item(i)->text();
    return titles;
}

void FenetreNomenclature::BoutonExporter_Action()
{
    Class_Document* document = OutputHooks::document();
    Nomenclature list;
    list.Titres = columnTitles();
    // The text is made once, before the destination is looked at, so all three destinations
    // receive the same content.
    const QString text = list.Texte(document);
    using Destination = Nomenclature::Destination;
    // File is what remains when neither of the other two is checked, so there is always a
    // destination.
    const Destination destination = Bout_Desti[1]->isChecked() ? Destination::PressePapiers
        : Bout_Desti[2]->isChecked()                           ? Destination::Imprimante
                                                               : Destination::Fichier;
    // Unlike the titles, the destination is stored only on export: choosing another one and then
    // cancelling does not change the preference.
    if (Variables::Preferences)
        Nomenclature::EcrireDestination(*Variables::Preferences, destination);
    switch (destination) {
    case Destination::Fichier:
        saveFile(text);
        break;
    case Destination::PressePapiers:
        QGuiApplication::clipboard()->setText(text);
        break;
    case Destination::Imprimante:
        ImprimerTexteTabule(text);
        break;
    }
}

void FenetreNomenclature::saveFile(const QString& text)
{
    Class_Document* document = OutputHooks::document();
    // Without a document the translated window title serves as the file name.
    const QString name = document != nullptr ? OutputFolder::documentName(*document)
                                             : LANGAGE::Langue(QStringLiteral("Part list"), Chapitre);
    // The extension is added to the name before the path is proposed, so a name "amp" is offered
    // as "amp.txt". The user can still change it in the dialog.
    const QString path = OutputHooks::ChoisirFichier(OutputFolder(document).proposedPath(name + QStringLiteral(".txt")),
        QStringLiteral("Text (*.txt);;All files (*)"));
    // An empty path means no file was chosen, and nothing is written or reported.
    if (path.isEmpty())
        return;
    // Filled by the write when it fails, then passed on to the report shown to the user.
    QString reason;
    if (!Files::writeAtomically(path, text.toUtf8(), &reason))
        FileReports::writeFailed(path, reason);
}

void FenetreNomenclature::ImprimerTexteTabule(const QString& text)
{
    // A new printer for each run, loaded with no setup string: the dialog alone decides the paper.
    // It is declared before the page that draws on it, so the page is destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    if (!OutputHooks::DialogueImprimante(printer))
        return;
    PagePrinter page(printer);
    if (page.isActive())
        RuledTable::Imprimer(text, page);
}

void FenetreNomenclature::closeEvent(QCloseEvent* event)
{
    // Gone for the next use at once, although it is deleted later.
    if (instance == this)
        instance = nullptr;
    QWidget::closeEvent(event);
}
