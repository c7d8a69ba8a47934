#pragma once

#include "core/ui/TranslatedControl.h"

#include <QRadioButton>

// A radio button laid out in English that shows its translated caption.
class RadioBouton_Traduit : public TranslatedControl<QRadioButton> {
    Q_OBJECT
public:
    explicit RadioBouton_Traduit(const QString& caption, QWidget* parent = nullptr);

protected:
    void Event_Open() override;
};
