#pragma once

#include "widgets/TranslatedControl.h"

#include <QRadioButton>

// A radio button laid out in English that shows its translated caption, in
// the chapter of its window, from the moment its window opens.
class RadioBouton_Traduit : public QRadioButton, public TranslatedControl {
    Q_OBJECT
public:
    explicit RadioBouton_Traduit(const QString& caption, QWidget* parent = nullptr);

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override;
    void Event_Open() override;
};
