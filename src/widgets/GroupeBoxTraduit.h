#pragma once

#include "widgets/TranslatedControl.h"

#include <QGroupBox>

// A group box laid out in English that shows its translated caption, in the
// chapter of its window, from the moment its window opens.
class GroupeBoxTraduit : public QGroupBox, public TranslatedControl {
    Q_OBJECT
public:
    explicit GroupeBoxTraduit(const QString& caption, QWidget* parent = nullptr);

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override;
    void Event_Open() override;
};
