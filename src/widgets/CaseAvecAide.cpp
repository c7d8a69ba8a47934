#include "widgets/CaseAvecAide.h"

#include "core/LANGAGE.h"
#include "widgets/PlainText.h"
#include "widgets/WindowChapter.h"

QPointer<QLabel> CaseAvecAide::helpArea;

CaseAvecAide::CaseAvecAide(const QString& caption, const QString& comment, QWidget* parent)
    : QCheckBox(caption, parent)
    , Commentaire(comment)
{
}

CaseAvecAide::CaseAvecAide(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
}

void CaseAvecAide::setHelpArea(QLabel* area)
{
    helpArea = area;
    // The help comes from the language file.
    if (area != nullptr)
        area->setTextFormat(Qt::PlainText);
}

// The first show comes after the window has declared its title, and before
// the user sees the control.
void CaseAvecAide::showEvent(QShowEvent* event)
{
    translate();
    QCheckBox::showEvent(event);
}

void CaseAvecAide::Event_Open()
{
    WinName = chapterOfWindow(*this);
    setText(LANGAGE::Langue(text(), WinName));
    Commentaire = LANGAGE::Langue(Commentaire, WinName);
    setToolTip(PlainText::toolTip(Commentaire));
    emit Open2();
}

void CaseAvecAide::enterEvent(QEnterEvent* event)
{
    showHelp(Commentaire);
    QCheckBox::enterEvent(event);
}

void CaseAvecAide::leaveEvent(QEvent* event)
{
    showHelp(QString());
    QCheckBox::leaveEvent(event);
}

void CaseAvecAide::showHelp(const QString& text)
{
    if (helpArea)
        helpArea->setText(text);
}
