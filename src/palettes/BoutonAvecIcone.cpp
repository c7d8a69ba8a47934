#include "palettes/BoutonAvecIcone.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "widgets/WindowChapter.h"
#include "document/Documents.h"
#include "window/Window_Document.h"

#include <QMenu>

namespace {

void preparerOutil(ToolCode code)
{
    if (BoutonAvecIcone::remettreCode) {
        BoutonAvecIcone::remettreCode(code);
        return;
    }
    Class_Document* document = Variables::CurrentDocument;
    if (auto* window = dynamic_cast<Window_Document*>(document->MyWindow))
        window->Action_Preparer(code);
}

} // namespace

BoutonAvecIcone::BoutonAvecIcone(const QString& name, const QString& description, QWidget* parent)
    : QToolButton(parent)
    , Description(description)
{
    setObjectName(name);
    setAutoRaise(false);
    connect(this, &QToolButton::clicked, this, [this] { presser(); });
}

QMenu* BoutonAvecIcone::menuLignes()
{
    if (lignes == nullptr) {
        lignes = new QMenu(this);
        setMenu(lignes);
        setPopupMode(isCheckable() ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        connect(lignes, &QMenu::triggered, this, [this](QAction* action) {
            MenuValue = static_cast<int32_t>(lignes->actions().indexOf(action));
            presser();
        });
    }
    return lignes;
}

void BoutonAvecIcone::ajouterLigne(const QString& row)
{
    menuLignes()->addAction(row);
}

void BoutonAvecIcone::effacerLignes()
{
    menuLignes()->clear();
}

void BoutonAvecIcone::ouvrir()
{
    WinName = chapterOfWindow(*this);
    Description = LANGAGE::Langue(Description, WinName);
    emit Ouvrir();
    setToolTip(Description);
    setWhatsThis(Description);
}

void BoutonAvecIcone::presser()
{
    if (Variables::CurrentDocument == nullptr)
        return;
    emit Sup_Action();
    if (ActionAFaire != ToolCode::None && Variables::CurrentDocument != nullptr)
        preparerOutil(ActionAFaire);
}

void BoutonAvecIcone::enterEvent(QEnterEvent* event)
{
    MethodesGlobales::Message(Description);
    QToolButton::enterEvent(event);
}

void BoutonAvecIcone::leaveEvent(QEvent* event)
{
    MethodesGlobales::MessageEffacer();
    QToolButton::leaveEvent(event);
}
