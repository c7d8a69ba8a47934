/*
 * Shows a modal dialog that edits one document layer in place: its name, colour, type and mirror
 * layer. Afficher takes the layer, keeps a pointer to it in editedLayer and loads the widgets;
 * from then on the widgets' signals write straight into that layer. GenererListeCouches rebuilds
 * the mirror menu from the current document, row order standing for layer index. The layer must
 * stay alive and in place while the dialog runs, since edits reach it directly and there is no
 * cancel.
 */
#include "palettes/FenetreProprieteCouche.h"

#include "core/LANGAGE.h"
#include "document/Documents.h"
#include "objects/Couche.h"
#include "palettes/ChoixCouleur.h"
#include "palettes/LayerMirrorMenu.h"
#include "ports/DocumentPalettes.h"
#include "widgets/FitToText.h"
#include "widgets/PlainText.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

class InstalledDialog : public LayerPropertiesDialog {
public:
    // The leading :: is required below, because inside this class the plain name means this method
    // and not the dialog.
    void FenetreProprieteCouche(Couche& layer) override
    {
        ::FenetreProprieteCouche dialog;
        dialog.Afficher(layer);
    }
};

// Right alignment puts the text next to its control: the name label ends at x 158 and its field
// starts at 170. The parent owns the label.
QLabel* addLabel(const QString& text, const QRect& frame, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

void FenetreProprieteCouche::install()
{
    static InstalledDialog dialog;
    LayerPropertiesDialog::install(&dialog);
}

QString FenetreProprieteCouche::translated(const char* text) const
{
    return LANGAGE::Langue(QString::fromUtf8(text), WinName);
}

FenetreProprieteCouche::FenetreProprieteCouche()
{
    const QString title = translated("WindowLayerProp");
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, WinName);
    // The title bar gets no close button; with Escape ignored and reject() empty, OK is the way
    // out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(373, 253);
    setModal(true);

    addLabel(translated("Name\u00a0:"), QRect(20, 14, 138, 20), this);
    NomCouche = new QLineEdit(this);
    NomCouche->setObjectName(QStringLiteral("NomCouche"));
    NomCouche->setGeometry(170, 12, 185, 22);
    auto* properties = new QGroupBox(translated("Properties"), this);
    properties->setGeometry(24, 46, 331, 89);
    addLabel(translated("Color\u00a0:"), QRect(50, 22, 100, 20), properties);
    CouleurCouche = new ChoixCouleur(properties);
    CouleurCouche->setObjectName(QStringLiteral("CouleurCouche"));
    CouleurCouche->move(167, 22);
    addLabel(translated("Miror layer :"), QRect(6, 56, 144, 20), properties);
    MenuCouches = new QToolButton(properties);
    MenuCouches->setObjectName(QStringLiteral("MenuCouches"));
    MenuCouches->setGeometry(167, 54, 45, 22);
    MenuCouches->setPopupMode(QToolButton::InstantPopup);
    MenuCouches->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // This one QMenu stays for the dialog's life; GenererListeCouches only swaps its rows, so the
    // triggered connection below holds.
    MenuCouches->setMenu(new QMenu(MenuCouches));
    auto* types = new QGroupBox(translated("Type of Layer"), this);
    types->setGeometry(24, 139, 331, 76);
    TypeCouche1 = new QRadioButton(types);
    TypeCouche1->setGeometry(16, 23, 153, 20);
    TypeCouche2 = new QRadioButton(types);
    TypeCouche2->setGeometry(16, 47, 153, 20);
    TextInvisible = new QLabel(translated("The type of layer 0 can't be modified."), types);
    TextInvisible->setTextFormat(Qt::PlainText);
    TextInvisible->setGeometry(13, 30, 299, 37);
    TextInvisible->setWordWrap(true);
    TextInvisible->hide();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("PushButton1"));
    ok->setGeometry(295, 224, 69, 20);
    ok->setDefault(true);

    // The handlers dereference editedLayer, which is null until Afficher sets it, so no handler
    // may fire earlier.
    connect(NomCouche, &QLineEdit::textChanged, this, [this](const QString& text) { editedLayer->Nom = text; });
    connect(CouleurCouche, &ChoixCouleur::ChangeCouleur, this,
        [this](const QColor& colour) { editedLayer->Couleur = colour; });
    // clicked comes from the user, not from setChecked, so loading the buttons in Afficher leaves
    // Type alone.
    connect(TypeCouche1, &QRadioButton::clicked, this, [this] { editedLayer->Type = Couche::TypeComposants; });
    connect(TypeCouche2, &QRadioButton::clicked, this, [this] { editedLayer->Type = Couche::TypeCuivre; });
    connect(MenuCouches->menu(), &QMenu::triggered, this, [this](QAction* action) {
        // The action's position is the layer index, so each row needs exactly one action in
        // document order: picking the third row stores 2.
        editedLayer->Couche_Miroire = static_cast<int32_t>(MenuCouches->menu()->actions().indexOf(action));
        MenuCouches->setText(action->text());
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FitToText::install(*this);
}

void FenetreProprieteCouche::Afficher(Couche& layer)
{
    TypeCouche1->setText(translated("Sketch layer"));
    TypeCouche2->setText(translated("Road layer"));
    // Has to precede the loading below: GenererListeCouches reads it, as do the signal handlers.
    editedLayer = &layer;
    setWindowTitle(translated("Layer Properties"));
    GenererListeCouches();
    {
        // setText would emit textChanged and write the name back into the layer while it is only
        // being displayed.
        const QSignalBlocker blocked(NomCouche);
        NomCouche->setText(layer.Nom);
    }
    CouleurCouche->Couleur = layer.Couleur;
    // A TypeBords layer shows the notice instead of the two buttons, so no click can give it
    // another type.
    const bool edges = layer.Type == Couche::TypeBords;
    TypeCouche1->setVisible(!edges);
    TypeCouche2->setVisible(!edges);
    TextInvisible->setVisible(edges);
    TypeCouche1->setChecked(layer.Type == Couche::TypeComposants);
    TypeCouche2->setChecked(layer.Type == Couche::TypeCuivre);
    if (whileShownForTests) {
        whileShownForTests(*this);
        return;
    }
    exec();
}

void FenetreProprieteCouche::GenererListeCouches()
{
    static const std::vector<Couche> noLayer;
    const Class_Document* document = DocumentPalettes::document();
    const LayerMirrorMenu menu
        = LayerMirrorMenu::GenererListeCouches(*editedLayer, document != nullptr ? document->Couches : noLayer);
    MenuCouches->menu()->clear();
    for (const QString& row : menu.rows)
        MenuCouches->menu()->addAction(PlainText::menuEntry(row));
    MenuCouches->setEnabled(menu.enabled);
    MenuCouches->setText(menu.caption);
}

void FenetreProprieteCouche::keyPressEvent(QKeyEvent* event)
{
    // No cancel: Escape does nothing.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
