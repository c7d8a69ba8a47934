/*
 * Edits the properties of a list of objects through four pages, with an ObjPropModel between the
 * widgets and the objects. Charger_Objets loads the model, fill() copies it into the widgets, and
 * OK runs collect() to copy the widgets back before the model applies them to the document; Cancel
 * skips both steps. Check boxes and size fields are matched to the model by name through the cases
 * and fieldList maps, so a widget and the model have to use the same key. Page numbers 0 to 3
 * index the tab buttons, the stacked pages and the window heights alike.
 */
#include "palettes/Fenetre_ObjProp.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "ports/DocumentPalettes.h"
#include "widgets/FitToText.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class InstalledDialog : public PropertiesDialog {
public:
    // No dialog exists between calls, so these have nothing to update; fill() sets a new dialog's
    // boxes, fields and groups from its model.
    void setChecked(const QString&, bool) override { }
    void setFieldText(const QString&, const QString&) override { }
    void Groupes_Enable(int32_t, bool, bool, bool, bool, bool, bool) override { }
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects) override
    {
        Fenetre_ObjProp dialog;
        dialog.Charger_Objets(objects);
    }
};

// The component's fields: Tab in a name cell edits its value, Tab in a value
// cell adds a row and edits its name.
class FieldTable : public QTableWidget {
public:
    FieldTable(QWidget* parent)
        : QTableWidget(0, 2, parent)
    {
    }

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Read before the base class closes the editor, so that the target is computed from the
        // cell that was edited.
        const QModelIndex at = currentIndex();
        // EditNextItem is the hint Qt sends for Tab; Enter, Escape and Shift+Tab send others and
        // keep the normal behaviour.
        if (hint != QAbstractItemDelegate::EditNextItem || !at.isValid()) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        // NoHint closes the editor without the base class's own move to the next cell, which would
        // compete with the one below.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        int32_t row = at.row();
        // The new row goes at the end whichever row was edited: with 3 rows, Tab in the value of
        // row 0 adds row 3 and edits its name.
        if (at.column() == 1) {
            row = rowCount();
            insertRow(row);
            // A fresh row has no items, and item() would return null to editItem below.
            setItem(row, 0, new QTableWidgetItem);
            setItem(row, 1, new QTableWidgetItem);
        }
        const int32_t column = at.column() == 1 ? 0 : 1;
        setCurrentCell(row, column);
        editItem(item(row, column));
    }
};

QLabel* iconLabel(int32_t picture, const QRect& frame, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setGeometry(frame);
    label->setPixmap(Pictures::picture(picture));
    return label;
}

QLineEdit* sizeField(const QString& name, const QRect& frame, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(frame);
    QFont font = field->font();
    font.setPointSize(10);
    field->setFont(font);
    return field;
}

// Group boxes are placed on their page by the window's coordinates.
QRect inPage(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // 38 is the top of Onglets in the window, so a box at window y 48 lands at 10 on its page.
    return { left, top - 38, width, height };
}

// Controls inside a group are placed by the window's coordinates too.
QRect inGroup(const QWidget& group, int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Sums the offsets of the group and its ancestors up to Onglets, so the group must already
    // have its geometry. For Group_TxtLSize that is (20, 10) + (14, 52) = (34, 62), which turns
    // window point (297, 130) into (263, 30).
    QPoint origin = group.pos();
    for (const QWidget* parent = group.parentWidget(); parent != nullptr && parent->objectName() != u"Onglets";
         parent = parent->parentWidget())
        origin += parent->pos();
    return { left - origin.x(), top - 38 - origin.y(), width, height };
}

} // namespace

void Fenetre_ObjProp::install()
{
    static InstalledDialog dialog;
    PropertiesDialog::install(&dialog);
}

Fenetre_ObjProp::Fenetre_ObjProp()
{
    const QString title = LANGAGE::Langue(QStringLiteral("Objects properties"), WinName);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, WinName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(430, 385);

    const std::array<int32_t, 4> pictures { 233, 225, 188, 190 };
    for (int32_t i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Bouton_onglets%1").arg(i));
        button->setCheckable(true);
        button->setIcon(Pictures::picture(pictures[i]));
        button->setIconSize(QSize(32, 32));
        button->setGeometry(0, -1, 40, 40);
        connect(button, &QToolButton::clicked, this, [this, i] { showPage(i); });
        Bouton_onglets[i] = button;
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(0, 36, 430, 4);
    Onglets = new QStackedWidget(this);
    // inGroup stops climbing at this name; it has to be set before the pages are built, or their
    // controls would also be shifted by the offsets of the stack and the dialog.
    Onglets->setObjectName(QStringLiteral("Onglets"));
    Onglets->setGeometry(0, 38, 430, 300);
    // Adding the first page makes it current and emits currentChanged, so Resize is connected
    // further down, once the buttons it moves exist.
    for (int32_t i = 0; i < 4; ++i)
        Onglets->addWidget(new QWidget);
    buildComponentPage();
    buildTextPage();
    buildPadsPage();
    buildTracksPage();

    BoutonAnnule = new QPushButton(LANGAGE::Langue(QStringLiteral("Cancel"), WinName), this);
    BoutonAnnule->setObjectName(QStringLiteral("BoutonAnnule"));
    BoutonOK = new QPushButton(LANGAGE::Langue(QStringLiteral("OK"), WinName), this);
    BoutonOK->setObjectName(QStringLiteral("BoutonOK"));
    BoutonOK->setDefault(true);
    connect(BoutonOK, &QPushButton::clicked, this, &Fenetre_ObjProp::BoutonOK_Action);
    connect(BoutonAnnule, &QPushButton::clicked, this, &QDialog::reject);
    connect(Onglets, &QStackedWidget::currentChanged, this, &Fenetre_ObjProp::Resize);
    Resize(0);
}

void Fenetre_ObjProp::buildComponentPage()
{
    QWidget* page = Onglets->widget(0);
    Group_DeviceProp = new GroupeBoxTraduit(QStringLiteral("Component information :"), page);
    Group_DeviceProp->setGeometry(inPage(20, 48, 390, 205));
    ListeCommentaires = new FieldTable(Group_DeviceProp);
    ListeCommentaires->setObjectName(QStringLiteral("ListeCommentaires"));
    ListeCommentaires->setGeometry(inGroup(*Group_DeviceProp, 40, 79, 350, 116));
    ListeCommentaires->horizontalHeader()->hide();
    ListeCommentaires->verticalHeader()->hide();
    ListeCommentaires->horizontalHeader()->setStretchLastSection(true);
    ListeCommentaires->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeCommentaires->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    Bouton_LignePlus = new QToolButton(Group_DeviceProp);
    Bouton_LignePlus->setObjectName(QStringLiteral("Bouton_LignePlus"));
    Bouton_LignePlus->setText(QStringLiteral("+"));
    Bouton_LignePlus->setGeometry(inGroup(*Group_DeviceProp, 55, 207, 30, 30));
    Bouton_LigneMoins = new QToolButton(Group_DeviceProp);
    Bouton_LigneMoins->setObjectName(QStringLiteral("Bouton_LigneMoins"));
    Bouton_LigneMoins->setText(QStringLiteral("-"));
    Bouton_LigneMoins->setGeometry(inGroup(*Group_DeviceProp, 84, 207, 30, 30));
    texte = new QLabel(LANGAGE::Langue(QStringLiteral("Étiquette :"), WinName), Group_DeviceProp);
    texte->setObjectName(QStringLiteral("texte"));
    texte->setTextFormat(Qt::PlainText);
    texte->setGeometry(inGroup(*Group_DeviceProp, 193, 210, 197, 27));
    texte->setWordWrap(true);
    connect(Bouton_LignePlus, &QToolButton::clicked, this, &Fenetre_ObjProp::Bouton_LignePlus_Action);
    connect(Bouton_LigneMoins, &QToolButton::clicked, this, &Fenetre_ObjProp::Bouton_LigneMoins_Action);
}

void Fenetre_ObjProp::buildTextPage()
{
    QWidget* page = Onglets->widget(1);
    Group_Text = new GroupeBoxTraduit(QStringLiteral("Text"), page);
    Group_Text->setGeometry(inPage(20, 48, 390, 258));
    Champ_Text = new QLineEdit(Group_Text);
    Champ_Text->setObjectName(QStringLiteral("Champ_Text"));
    Champ_Text->setGeometry(inGroup(*Group_Text, 125, 75, 160, 22));
    Group_TxtLSize = new GroupeBoxTraduit(QStringLiteral("SCH Text size"), Group_Text);
    // Relative to Group_Text, not to the window: it comes to (34, 100) in window coordinates, and
    // the controls inside are given in those.
    Group_TxtLSize->setGeometry(14, 52, 360, 66);
    newCheckBox(QStringLiteral("ChangeCorpsTxt"), LANGAGE::Langue(QStringLiteral("Change text sizes :"), WinName),
        inGroup(*Group_TxtLSize, 56, 131, 229, 20), Group_TxtLSize);
    Menu_Corps = new QToolButton(Group_TxtLSize);
    Menu_Corps->setObjectName(QStringLiteral("Menu_Corps"));
    Menu_Corps->setGeometry(inGroup(*Group_TxtLSize, 297, 130, 57, 21));
    Menu_Corps->setPopupMode(QToolButton::InstantPopup);
    Menu_Corps->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Menu_Corps->setMenu(new QMenu(Menu_Corps));
    FitToText::captionFromRows(*Menu_Corps);
    for (const QString& size : ObjPropModel::bodySizes())
        Menu_Corps->menu()->addAction(size);
    // The caption is where the chosen size is kept: fill() sets it and collect() reads it back.
    connect(
        Menu_Corps->menu(), &QMenu::triggered, this, [this](QAction* action) { Menu_Corps->setText(action->text()); });
    Group_TxtRSize = new GroupeBoxTraduit(QStringLiteral("PCB Text size"), Group_Text);
    Group_TxtRSize->setGeometry(14, 122, 360, 120);
    sizeRow(
        Group_TxtRSize, QStringLiteral("Txt_H"), 179, { 126, 197, 23, 20 }, { 164, 196, 24, 24 }, { 205, 198, 80, 18 });
    sizeRow(
        Group_TxtRSize, QStringLiteral("Txt_L"), 178, { 126, 226, 23, 20 }, { 164, 225, 24, 24 }, { 205, 228, 80, 18 });
    sizeRow(
        Group_TxtRSize, QStringLiteral("Txt_F"), 177, { 126, 256, 23, 20 }, { 164, 252, 24, 24 }, { 205, 258, 80, 18 });
}

void Fenetre_ObjProp::buildPadsPage()
{
    Group_PinSize = new GroupeBoxTraduit(QStringLiteral("Pins size"), Onglets->widget(2));
    Group_PinSize->setGeometry(inPage(20, 48, 390, 120));
    sizeRow(Group_PinSize, QStringLiteral("Pastille_H"), 171, { 113, 75, 23, 20 }, { 161, 75, 30, 20 },
        { 210, 75, 80, 18 });
    sizeRow(Group_PinSize, QStringLiteral("Pastille_L"), 172, { 113, 104, 23, 20 }, { 166, 99, 20, 30 },
        { 210, 104, 80, 18 });
    sizeRow(Group_PinSize, QStringLiteral("Pastille_D"), 173, { 113, 133, 23, 20 }, { 161, 134, 30, 20 },
        { 210, 135, 80, 18 });
}

void Fenetre_ObjProp::buildTracksPage()
{
    Group_RoadSize = new GroupeBoxTraduit(QStringLiteral("Roads thickness"), Onglets->widget(3));
    Group_RoadSize->setGeometry(inPage(20, 48, 390, 120));
    newCheckBox(QStringLiteral("ChangePistes"), LANGAGE::Langue(QStringLiteral("Change roads sizes :"), WinName),
        inGroup(*Group_RoadSize, 50, 81, 238, 20), Group_RoadSize);
    fieldList[QStringLiteral("Pistes_Thisckness")]
        = sizeField(QStringLiteral("Pistes_Thisckness"), inGroup(*Group_RoadSize, 300, 83, 80, 18), Group_RoadSize);
    // textEdited comes from typing only, so loading the field leaves the box alone. The box is
    // looked up by name and must have been registered above, as a missing key would give a null
    // pointer.
    connect(fieldList[QStringLiteral("Pistes_Thisckness")], &QLineEdit::textEdited, this,
        [this] { cases[QStringLiteral("ChangePistes")]->setChecked(true); });
}

QCheckBox* Fenetre_ObjProp::newCheckBox(const QString& name, const QString& caption, QRect frame, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(frame);
    // Registration is what lets fill() and collect() reach the box; a second box under the same
    // name would displace the first.
    cases[name] = box;
    return box;
}

// A size row: its check box, its icon and its field, which ticks the box
// once the user types into it.
QLineEdit* Fenetre_ObjProp::sizeRow(
    QWidget* group, const QString& field, int32_t picture, QRect box, QRect icon, QRect edit)
{
    const QString name = ObjPropModel::boxOfField(field);
    QCheckBox* check = newCheckBox(name, QString(), inGroup(*group, box.x(), box.y(), box.width(), 20), group);
    iconLabel(picture, inGroup(*group, icon.x(), icon.y(), icon.width(), icon.height()), group);
    QLineEdit* line = sizeField(field, inGroup(*group, edit.x(), edit.y(), edit.width(), edit.height()), group);
    fieldList[field] = line;
    connect(line, &QLineEdit::textEdited, check, [check] { check->setChecked(true); });
    return line;
}

void Fenetre_ObjProp::showPage(int32_t page)
{
    Onglets->setCurrentIndex(page);
    // setCurrentIndex emits nothing when the page is already shown, but the click has just toggled
    // the checkable button; Resize checks it again.
    Resize(page);
}

// The pages grow where the font needs it; the window grows with them.
void Fenetre_ObjProp::Resize(int32_t page)
{
    static constexpr std::array<int32_t, 4> heights { 300, 350, 215, 215 };
    // QStackedWidget reports -1 once it is empty; clamping keeps the index inside heights.
    page = std::clamp(page, 0, 3);
    FitToText::fit(*Onglets);
    // heights assumes the 300-pixel stack, and growth is added on top: if fitting makes it 320,
    // page 2 gets 215 + 20 = 235.
    const int32_t height = heights[page] + Onglets->height() - 300;
    // Must come before the buttons are placed, which measure from the new width().
    setFixedSize(Onglets->width(), height);
    BoutonOK->setGeometry(width() - 79, height - 30, 69, 20);
    BoutonAnnule->setGeometry(width() - 176, height - 30, 85, 20);
    for (QPushButton* button : { BoutonOK, BoutonAnnule })
        button->resize(FitToText::sizeFor(*button));
    // 157 is the strip's width, three steps of 39 plus one 40-pixel button. At a width of 430 the
    // buttons start at 136, 175, 214 and 253.
    const int32_t x0 = (width() - 157) / 2;
    for (int32_t i = 0; i < 4; ++i) {
        Bouton_onglets[i]->move(x0 + 39 * i, -1);
        // The buttons have no exclusive group, so this keeps exactly one down. setChecked does not
        // emit clicked, so showPage is not called again.
        Bouton_onglets[i]->setChecked(i == page);
    }
}

void Fenetre_ObjProp::Charger_Objets(const std::vector<ZeSuperObjet*>& objects)
{
    model.Charger_Objets(objects);
    fill();
    if (whileShownForTests) {
        whileShownForTests(*this);
        return;
    }
    exec();
}

// The blockers keep loading from counting as editing. A name the model does not hold gives an
// unticked box or an empty field, so nothing from an earlier load remains.
void Fenetre_ObjProp::fill()
{
    for (auto& [name, box] : cases) {
        const QSignalBlocker blocked(box);
        const auto found = model.cases.find(name);
        box->setChecked(found != model.cases.end() && found->second);
    }
    for (auto& [name, field] : fieldList) {
        const QSignalBlocker blocked(field);
        const auto found = model.fieldList.find(name);
        field->setText(found == model.fieldList.end() ? QString() : found->second);
    }
    {
        const QSignalBlocker blocked(Champ_Text);
        Champ_Text->setText(model.AncienText);
        // With the old text selected, the first key typed replaces it.
        Champ_Text->selectAll();
    }
    Menu_Corps->setText(model.Menu_Corps);
    const ObjPropModel::Groups& g = model.groups;
    Group_DeviceProp->setEnabled(g.componentPage);
    Group_RoadSize->setEnabled(g.trackList);
    Group_PinSize->setEnabled(g.padList);
    Group_Text->setEnabled(g.texte);
    // A child of a disabled group stays disabled whatever is set here, so the field takes input
    // only if g.texte holds as well.
    Champ_Text->setEnabled(model.activeTextField());
    Group_TxtLSize->setEnabled(g.schematicBody);
    Group_TxtRSize->setEnabled(g.boardSize);
    const QSignalBlocker blocked(ListeCommentaires);
    ListeCommentaires->setRowCount(0);
    for (const ObjPropModel::Row& row : model.rowList) {
        const int32_t at = ListeCommentaires->rowCount();
        ListeCommentaires->insertRow(at);
        ListeCommentaires->setItem(at, 0, new QTableWidgetItem(row.nameText));
        ListeCommentaires->setItem(at, 1, new QTableWidgetItem(row.fieldValue));
    }
    // A negative count means there is none to report, and the label keeps its text.
    if (model.members >= 0)
        texte->setText(LANGAGE::Langue(
            QStringLiteral("This device contains /val objects."), WinName, { QString::number(model.members) }));
    showPage(model.Page);
}

// Copies the boxes and fields into the model, ticked or not, enabled or not. AncienText is left as
// loaded.
void Fenetre_ObjProp::collect()
{
    for (const auto& [name, box] : cases)
        model.cases[name] = box->isChecked();
    for (const auto& [name, field] : fieldList)
        model.fieldList[name] = field->text();
    // Champ_Text is not in the widgets' fieldList, so the loop above misses it.
    model.fieldList[QStringLiteral("Champ_Text")] = Champ_Text->text();
    model.Menu_Corps = Menu_Corps->text();
    model.rowList.clear();
    for (int32_t row = 0; row < ListeCommentaires->rowCount(); ++row) {
        // item() is null for a cell that was never given an item; it counts as empty text.
        const QTableWidgetItem* name = ListeCommentaires->item(row, 0);
        const QTableWidgetItem* value = ListeCommentaires->item(row, 1);
        model.rowList.push_back({ name ? name->text() : QString(), value ? value->text() : QString() });
    }
}

void Fenetre_ObjProp::BoutonOK_Action()
{
    collect();
    model.apply(DocumentPalettes::document());
    accept();
}

void Fenetre_ObjProp::Bouton_LignePlus_Action()
{
    const int32_t row = ListeCommentaires->rowCount();
    ListeCommentaires->insertRow(row);
    ListeCommentaires->setItem(row, 0, new QTableWidgetItem(LANGAGE::Langue(QStringLiteral("New Value"), WinName)));
    ListeCommentaires->setItem(row, 1, new QTableWidgetItem);
}

void Fenetre_ObjProp::Bouton_LigneMoins_Action()
{
    // The table allows a single selection, so this holds at most one cell, whose entire row is
    // removed.
    const QList<QTableWidgetItem*> selected = ListeCommentaires->selectedItems();
    if (selected.isEmpty())
        return;
    ListeCommentaires->removeRow(selected.front()->row());
}
