#pragma once

#include "core/ui/TranslatedControl.h"

#include <QGroupBox>

// A group box laid out in English that shows its translated caption.
class GroupeBoxTraduit : public TranslatedControl<QGroupBox> {
    Q_OBJECT
public:
    explicit GroupeBoxTraduit(const QString& caption, QWidget* parent = nullptr);

protected:
    void Event_Open() override;
};
