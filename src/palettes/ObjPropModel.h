#pragma once

#include "ports/PropertiesDialog.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class Class_Document;
class ZeEnsemble;
class ZeSuperObjet;

// The state and rules of the object properties dialog, without a window. A
// single object fills it through the dialog's call-backs; OK turns what the
// user changed into property codes sent to every object. What the filling
// wrote is kept, so that a field left as it was sends nothing: opening the
// dialog and pressing OK changes no object.
class ObjPropModel : public PropertiesDialog {
public:
    struct Row {
        QString nameText;
        QString fieldValue;
        bool operator==(const Row&) const = default;
    };
    struct Groups {
        bool componentPage = false;
        bool trackList = false;
        bool padList = false;
        bool texte = false;
        bool schematicBody = false;
        bool boardSize = false;
    };

    // The twelve sizes of the text size button's menu.
    static const QStringList& bodySizes();
    // The edit field whose keyboard entry ticks the box, "" for none.
    static QString boxOfField(const QString& field);
    // The size fields, each with its property code.
    static const std::vector<std::pair<QString, int32_t>>& sizeFields();

    // Takes the objects and has a single one fill the dialog.
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects) override;

    void setChecked(const QString& box, bool on) override;
    void setFieldText(const QString& field, const QString& text) override;
    void setCaption(const QString& button, const QString& caption) override;
    void Groupes_Enable(int32_t page, bool component, bool tracks, bool pads, bool text, bool schematicTextSize,
        bool boardTextSize) override;
    void Set_TxtAChanger(const QString& text) override;
    void Set_Ensemble(ZeEnsemble& group) override;

    // Champ_Text is editable only for a text object that has a text.
    bool activeTextField() const;

    // The two halves of OK after an undo snapshot, then the document marked
    // modified, the nets of the edited objects recomputed and the views
    // redrawn, when anything is to be sent. True when something was sent.
    bool apply(Class_Document* document);

    std::vector<ZeSuperObjet*> Objets;
    QString AncienText;
    ZeEnsemble* TheEnsemble = nullptr;
    int32_t Page = 0;
    Groups groups;
    std::map<QString, bool> cases;
    std::map<QString, QString> fieldList;
    QString Menu_Corps = QStringLiteral("Untitled");
    std::vector<Row> rowList;
    // How many objects the component holds, -1 before a component filled it.
    int32_t members = -1;

private:
    bool Set_Components_Infos();
    bool Set_GlobalProperties();
    bool fieldsChanged() const;
    // The text that replaces the old one in the objects, empty for none.
    QString replacementText() const;
    // The property codes, each with its value, that the fields send.
    std::vector<std::pair<int32_t, int32_t>> requestedCodes() const;
    bool tick(const QString& box) const;
    QString fieldNamed(const QString& field) const;
    // What the filling wrote into the field.
    QString wasFilled(const QString& field) const;

    std::map<QString, QString> filledFields;
    QString filledBody;
    std::vector<Row> filledRows;
};
