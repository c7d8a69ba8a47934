#pragma once

#include "widgets/TranslatedControl.h"

#include <QLabel>

// A static text laid out in English that shows its translation, in the
// chapter of its window, from the moment its window opens.
class TxtTraduit : public QLabel, public TranslatedControl {
    Q_OBJECT
public:
    explicit TxtTraduit(const QString& text, QWidget* parent = nullptr);

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override;
    void Event_Open() override;
};
