/*
 * Lists, as readable sentences, the texts of a window or a menu that do not fit the room they are
 * given. In a window, a visible control that is not part of a composite one is matched by its
 * class to a check, which asks the style where the text goes and hands that rectangle to a shared
 * measure. The measure clips it by the control's parents, compares it with the font's metrics and
 * gathers the faults. A menu is measured apart, entry by entry. Sizes are read as they stand, so
 * the layout must be done before the call.
 */
#include "CutTexts.h"

#include "widgets/FitToText.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The largest window the program may open.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;
// The rows a list shows at least, so that it can be read and chosen from.
constexpr int ListRows = 4;

// The text is split first because horizontalAdvance does not break lines: it would add up the
// widths of them all.
int widthOf(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The last line counts with its full height, each one before it with the line spacing. With a
// height of 15 and a spacing of 16, three lines need 2 * 16 + 15 = 47 px.
int heightOf(const QFontMetrics& metrics, const QString& text)
{
    return static_cast<int>(text.count(u'\n')) * metrics.lineSpacing() + metrics.height();
}

// The part of a control's room (in its own coordinates) that its parents
// let show, in the window's coordinates.
QRect visibleRoom(const QWidget& control, const QRect& room, const QWidget& window)
{
    QRect shown(control.mapTo(&window, room.topLeft()), room.size());
    // The walk starts at the control itself, so room that reaches past its own edges is cut too,
    // and it ends once the window has been applied. Room 100 px wide at the left of a parent 80 px
    // wide keeps 80; without any overlap the result is empty.
    for (const QWidget* parent = &control; parent != nullptr; parent = parent->parentWidget()) {
        shown &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
        if (parent == &window)
            break;
    }
    return shown;
}

// Gives the class, the object name if there is one, and the text in quotes. Callers that have no
// text to show pass an empty one, which leaves an empty pair of quotes.
QString describe(const QWidget& control, const QString& text)
{
    const QString name = control.objectName().isEmpty() ? QString() : u' ' + control.objectName();
    return QString::fromLatin1(control.metaObject()->className()) + name + QStringLiteral(" \"") + text
        + QStringLiteral("\"");
}

// The checks of one control: each text must fit the room that shows.
class Measure {
public:
    Measure(QWidget& window)
        : window(window)
    {
    }

    // Adds at most one fault for a text, as the height is looked at only when the width fits. The
    // width must fit what shows of the given room, but the height is held against what shows of
    // the whole control, so a text may be higher than the style's rectangle as long as the control
    // has the space.
    void text(const QWidget& control, const QString& text, const QRect& room, const QFont& font)
    {
        if (text.isEmpty())
            return;
        const QFontMetrics metrics(font);
        const QRect shown = visibleRoom(control, room, window);
        // A control that its parents hide whole (below a folded palette) shows nothing cut.
        if (shown.isEmpty())
            return;
        const int wide = widthOf(metrics, text);
        const int high = heightOf(metrics, text);
        if (wide > shown.width())
            faults << describe(control, text) + QStringLiteral(" is %1 px wide, has %2").arg(wide).arg(shown.width());
        else if (high > visibleRoom(control, control.rect(), window).height())
            faults << describe(control, text) + QStringLiteral(" is %1 px high, has %2").arg(high).arg(shown.height());
    }

    // A text that wraps: its lines at the room's width must fit its height.
    void wrapped(const QWidget& control, const QString& text, const QRect& room, const QFont& font, int flags)
    {
        const QFontMetrics metrics(font);
        const QRect shown = visibleRoom(control, room, window);
        // The height of 100000 lets the text grow downwards freely, so that only the width forces
        // line breaks. The width can still come out too large, when a single word is wider than
        // the room.
        const QRect needed = metrics.boundingRect(QRect(0, 0, shown.width(), 100000), flags | Qt::TextWordWrap, text);
        if (needed.width() > shown.width() || needed.height() > shown.height())
            faults << describe(control, text)
                    + QStringLiteral(" needs %1 x %2 px, has %3 x %4")
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(shown.width())
                          .arg(shown.height());
    }

    // Held by reference, so the window must outlive the measure.
    QWidget& window;
    QStringList faults;
};

void label(Measure& measure, const QLabel& label)
{
    if (!label.pixmap().isNull() || label.text().isEmpty())
        return;
    // A QLabel keeps its margin inside its contents rectangle, so it comes off on all four sides
    // here.
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    QString text = label.text();
    if (label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        // Tags would be counted as if they were shown, so rich text is turned into its plain lines
        // first. Paragraphs and line breaks come out as newlines, which the width and height
        // functions count on.
        QTextDocument document;
        document.setHtml(label.text());
        text = document.toPlainText();
    }
    if (label.wordWrap())
        measure.wrapped(label, text, room, label.font(), static_cast<int>(label.alignment()));
    else
        measure.text(label, text, room, label.font());
}

void button(Measure& measure, const QAbstractButton& button)
{
    const QString text = FitToText::shownText(button.text());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QStyle* style = button.style();
    QRect room;
    // Check boxes and radio buttons draw an indicator beside their caption, so the style is asked
    // for what remains of the button without it.
    if (qobject_cast<const QCheckBox*>(&button))
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    else if (qobject_cast<const QRadioButton*>(&button))
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    else {
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // The contents of a push button hold icon and caption together, so the icon and a gap of 4
        // px come off the left. Contents from 6 to 105 with an icon 16 wide leave 26 to 105, which
        // is 80 px.
        if (!button.icon().isNull())
            room.setLeft(room.left() + button.iconSize().width() + 4);
    }
    measure.text(button, text, room, button.font());
}

// A tool button centres its caption between its frame; the arrow of a
// pop-up sits in its bottom right corner, so the caption keeps clear of it
// on both sides.
void toolButton(Measure& measure, const QToolButton& button)
{
    // Without a picture, a button that would show only its picture shows its caption.
    if (!button.icon().isNull() && button.toolButtonStyle() != Qt::ToolButtonTextOnly)
        return;
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.text = FitToText::shownText(button.text());
    option.subControls = QStyle::SC_ToolButton;
    if (button.menu() != nullptr && button.popupMode() != QToolButton::MenuButtonPopup)
        option.features |= QStyleOptionToolButton::HasMenu;
    const QStyle* style = button.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    QRect room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button)
                     .adjusted(frame, 0, -frame, 0);
    if (option.features & QStyleOptionToolButton::HasMenu) {
        const int arrowLeft = button.width() + 4 - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
        // What the room holds past the arrow's left edge is cut from both sides, since the caption
        // stays centred. In a button 60 wide with an indicator of 12, the arrow starts at 52; a
        // room whose last pixel is 57 loses 58 - 52 = 6 px on each side. The max keeps a room that
        // ends before the arrow from growing.
        const int cut = std::max(0, room.right() + 1 - arrowLeft);
        room.adjust(cut, 0, -cut, 0);
    }
    measure.text(button, option.text, room, button.font());
}

void lineEdit(Measure& measure, const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    // The style takes this width off the contents, so a field without a frame must pass 0 or its
    // room would come out too narrow.
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QMargins margins = field.textMargins();
    // The field keeps two pixels clear at each end for its cursor.
    const QRect room = field.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                           .marginsRemoved(margins)
                           .adjusted(2, 0, -2, 0);
    // displayText is what the field paints, so a password field is measured by its mask
    // characters.
    measure.text(field, field.displayText(), room, field.font());
}

// Every row of a pop-up may become its caption.
void comboBox(Measure& measure, const QComboBox& popup)
{
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect room = popup.style()
                           ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup)
                           .adjusted(1, 0, -1, 0);
    // The room is that of the closed pop-up, the same for all rows. Each row too wide for it adds
    // its own fault, so one pop-up can give several.
    for (int row = 0; row < popup.count(); ++row)
        measure.text(popup, popup.itemText(row), room, popup.font());
}

void groupBox(Measure& measure, const QGroupBox& box)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = FitToText::shownText(box.title());
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The title is cut only where the box ends.
    QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The right edge of a QRect is its last pixel inside, hence the - 1.
    title.setRight(box.width() - 1);
    measure.text(box, option.text, title, box.font());
    // No other control may lie over the title's text.
    title.setWidth(QFontMetrics(box.font()).horizontalAdvance(option.text));
    // The title's rectangle has just been narrowed to its text, so that a control further right on
    // the same line is not taken for one that covers it.
    const QRect shown = visibleRoom(box, title, measure.window);
    for (const QWidget* other : measure.window.findChildren<QWidget*>()) {
        // Only visible siblings of the box and its direct children are compared. What is nested in
        // one of them is clipped to it by visibleRoom, so it could add no overlap that its parent
        // lacks. Stacking order is not looked at: any overlap counts.
        if (other == &box || other->isAncestorOf(&box) || !other->isVisibleTo(&measure.window)
            || (other->parentWidget() != box.parentWidget() && other->parentWidget() != &box))
            continue;
        if (visibleRoom(*other, other->rect(), measure.window).intersects(shown))
            measure.faults << describe(box, option.text) + QStringLiteral(" lies under ") + describe(*other, {});
    }
}

// Every tab shows whole in the bar, with no arrows to reach it.
void tabBar(Measure& measure, const QTabBar& bar)
{
    // Qt keeps the scroll arrows as tool buttons inside the bar and shows them when the tabs do
    // not fit. Each visible arrow adds a fault.
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>()) {
        if (arrow->isVisibleTo(&bar))
            measure.faults << describe(bar, {}) + QStringLiteral(" needs arrows to reach its tabs");
    }
    // This metric is the padding of both sides of a tab together, so half comes off each end: with
    // 24, a tab 100 wide has 76 px for its text.
    const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int tab = 0; tab < bar.count(); ++tab) {
        const QRect rect = bar.tabRect(tab);
        measure.text(bar, bar.tabText(tab), rect.adjusted(space / 2, 0, -space / 2, 0), bar.font());
        if (!bar.rect().contains(rect))
            measure.faults << describe(bar, bar.tabText(tab)) + QStringLiteral(" lies outside its bar");
    }
}

// A row needs what its delegate asks for (check box, icon, text, margins);
// the room is its cell up to the list's right edge.
void itemView(Measure& measure, const QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    // The delegate counts an icon with this size in the width it asks for, so a view that sets
    // none gets the style's small icon size.
    option.decorationSize = view.iconSize().isValid() ? view.iconSize()
                                                      : QSize(view.style()->pixelMetric(QStyle::PM_SmallIconSize),
                                                          view.style()->pixelMetric(QStyle::PM_SmallIconSize));
    const int right = view.viewport()->width();
    const int rows = model->rowCount(view.rootIndex());
    // A list with fewer rows in its model is not held to this. The height of the first row stands
    // for the others: at 20 px a row, the viewport must be at least 80 high.
    if (rows >= ListRows && view.viewport()->height() < ListRows * view.sizeHintForRow(0))
        measure.faults << describe(view, {}) + QStringLiteral(" shows fewer than %1 rows").arg(ListRows);
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            // The view may show only a part of its model, so counts and indexes are all taken
            // under its root index.
            const QModelIndex index = model->index(row, column, view.rootIndex());
            const QRect cell = view.visualRect(index);
            // A hidden cell has an empty rectangle, and one that starts at or past the right edge
            // is reached by scrolling; neither counts as cut.
            if (cell.isEmpty() || cell.left() >= right)
                continue;
            const int needed = view.itemDelegateForIndex(index)->sizeHint(option, index).width();
            // A cell from 40 to 139 in a viewport 120 wide has min(140, 120) - 40 = 80 px,
            // although the cell itself is 100 wide.
            const int room = std::min(cell.right() + 1, right) - cell.left();
            if (needed > room)
                measure.faults << describe(view, index.data().toString())
                        + QStringLiteral(" row needs %1 px, has %2").arg(needed).arg(room);
        }
    }
}

void menuBar(Measure& measure, const QMenuBar& bar)
{
    for (QAction* action : bar.actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar.actionGeometry(action);
        // Half of the style's item spacing is kept clear at each end of the entry: a spacing of 8
        // takes 4 px off both sides.
        const int margin = bar.style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar) / 2;
        measure.text(bar, FitToText::shownText(action->text()), place.adjusted(margin, 0, -margin, 0), bar.font());
    }
}

// Controls made of controls (a field in a spin box or a pop-up, the
// scroll bars and cells of a list, the arrows of a tab bar) are measured
// through their owner.
bool insideComposite(const QWidget& control, const QWidget& window)
{
    // The walk begins at the parent, so a list or a pop-up is not taken for a part of itself, and
    // stops before the window, whose own class therefore plays no role.
    for (const QWidget* parent = control.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent)
            || qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QTabBar*>(parent)
            || qobject_cast<const QLineEdit*>(parent))
            return true;
    }
    return false;
}

// The order matters where one class derives from another: a QToolButton is also a QAbstractButton
// and must be asked for first, or it would be measured as a push button. Headers are item views
// too and are left out by name. A control of a class not listed here is passed over without a
// fault.
void measureControl(Measure& measure, QWidget& control)
{
    if (auto* text = qobject_cast<QLabel*>(&control))
        label(measure, *text);
    else if (auto* tool = qobject_cast<QToolButton*>(&control))
        toolButton(measure, *tool);
    else if (auto* plain = qobject_cast<QAbstractButton*>(&control))
        button(measure, *plain);
    else if (auto* field = qobject_cast<QLineEdit*>(&control))
        lineEdit(measure, *field);
    else if (auto* popup = qobject_cast<QComboBox*>(&control))
        comboBox(measure, *popup);
    else if (auto* box = qobject_cast<QGroupBox*>(&control))
        groupBox(measure, *box);
    else if (auto* tabs = qobject_cast<QTabBar*>(&control))
        tabBar(measure, *tabs);
    else if (auto* list = qobject_cast<QAbstractItemView*>(&control); list && !qobject_cast<QHeaderView*>(list))
        itemView(measure, *list);
    else if (auto* bar = qobject_cast<QMenuBar*>(&control))
        menuBar(measure, *bar);
}

} // namespace

QStringList cutTexts(QWidget& window)
{
    Measure measure(window);
    // A window that is too large adds a fault but does not end the check, so its controls are
    // still measured.
    if (window.width() > ScreenWidth || window.height() > ScreenHeight)
        measure.faults << QStringLiteral("the window is %1 x %2 px").arg(window.width()).arg(window.height());
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo tells whether the control would show if the window did, so the window need
        // not be on the screen. Children that are windows themselves have their own place outside
        // this one and are skipped.
        if (!control->isWindow() && control->isVisibleTo(&window) && !insideComposite(*control, window))
            measureControl(measure, *control);
    }
    return measure.faults;
}

// Looks at the entries of this one menu. A submenu counts only as the entry that opens it and
// needs a call of its own.
QStringList cutTexts(QMenu& menu)
{
    QStringList faults;
    const QFontMetrics metrics(menu.font());
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        const QString text = FitToText::shownText(action->text());
        if (action->isSeparator()) {
            // A separator can carry a text, as one made by addSection does. Here any such text is
            // a fault, whatever its width.
            if (!text.isEmpty())
                faults << QStringLiteral("a separator of \"%1\" shows \"%2\"").arg(menu.title(), text);
            continue;
        }
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        // The shortcut stands on the same line as the text, with at least an average character
        // between them: a text of 90, a shortcut of 40 and a character of 7 need 137 px.
        const int needed = metrics.horizontalAdvance(text)
            + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut) + metrics.averageCharWidth());
        const int room = menu.actionGeometry(action).width();
        if (needed > room)
            faults << QStringLiteral("the entry \"%1\" of \"%2\" is %3 px wide, has %4")
                          .arg(text, menu.title())
                          .arg(needed)
                          .arg(room);
    }
    return faults;
}
