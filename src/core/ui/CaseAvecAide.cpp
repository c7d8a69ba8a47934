/*
 * A check box that translates its caption and help text at its first show, then puts the help text
 * in a label shared by all such boxes while the pointer is over it.
 */
#include "core/ui/CaseAvecAide.h"

#include "core/LANGAGE.h"

// Turns null by itself when the label is deleted; showHelp then does nothing.
QPointer<QLabel> CaseAvecAide::helpArea;

CaseAvecAide::CaseAvecAide(const QString& caption, const QString& commentaire, QWidget* parent)
    : TranslatedControl<QCheckBox>(caption, parent)
    , Commentaire(commentaire)
{
}

CaseAvecAide::CaseAvecAide(const QString& caption, QWidget* parent)
    : TranslatedControl<QCheckBox>(caption, parent)
{
}

void CaseAvecAide::setHelpArea(QLabel* area)
{
    helpArea = area;
}

void CaseAvecAide::Event_Open()
{
    setText(LANGAGE::Langue(text(), WinName));
    Commentaire = LANGAGE::Langue(Commentaire, WinName);
    setToolTip(Commentaire);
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
