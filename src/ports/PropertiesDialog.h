#pragma once

#include "ports/Port.h"

#include <QString>
#include <cstdint>
#include <vector>

class ZeEnsemble;
class ZeSuperObjet;

// What an object fills in the object properties dialog when the dialog shows
// that object alone. The dialog installs itself here; until one is installed
// nothing is filled.
class PropertiesDialog : public Port<PropertiesDialog> {
public:
    virtual ~PropertiesDialog() = default;
    // Ticks or clears the check box named box.
    virtual void setChecked(const QString& box, bool on) = 0;
    // Sets the text of the edit field named field.
    virtual void setFieldText(const QString& field, const QString& text) = 0;
    // Sets the caption of the button named button ("Menu_Corps").
    virtual void setCaption(const QString&, const QString&) { }
    // Shows page and enables the groups of the component, tracks, pads and
    // text, and the two text size groups.
    virtual void Groupes_Enable(
        int32_t page, bool component, bool tracks, bool pads, bool text, bool schematicTextSize, bool boardTextSize)
        = 0;
    // The text the dialog replaces through the text search when confirmed.
    virtual void Set_TxtAChanger(const QString&) { }
    // Shows the dialog with the objects to edit.
    virtual void Charger_Objets(const std::vector<ZeSuperObjet*>&) { }
    // Fills the fields of a group (a component's) shown alone.
    virtual void Set_Ensemble(ZeEnsemble&) { }
};
