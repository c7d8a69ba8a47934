#pragma once

#include "core/ui/TranslatedControl.h"

#include <QLabel>

// A static text laid out in English that shows its translation.
class TxtTraduit : public TranslatedControl<QLabel> {
    Q_OBJECT
public:
    explicit TxtTraduit(const QString& text, QWidget* parent = nullptr);

protected:
    void Event_Open() override;
};
