#pragma once

#include "widgets/TranslatedControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

// A check box of the application preferences window laid out in English with
// a help text. When its window opens it translates both in the window's
// chapter; the help text becomes its help tag and fills the window's help
// area while the mouse is over the box.
class CaseAvecAide : public QCheckBox, public TranslatedControl {
    Q_OBJECT
public:
    CaseAvecAide(const QString& caption, const QString& comment, QWidget* parent = nullptr);
    // A box without help text.
    CaseAvecAide(const QString& caption, QWidget* parent);

    // The help area of the application preferences window.
    static void setHelpArea(QLabel* area);

    QString Commentaire;
    QString WinName;

signals:
    // Raised once the caption and the help text are translated, so the
    // window can show the setting the box stands for.
    void Open2();

protected:
    void showEvent(QShowEvent* event) override;
    void Event_Open() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static void showHelp(const QString& text);

    static QPointer<QLabel> helpArea;
};
