/*
 * Grows the controls of a window, and then the window, until their captions are shown whole. A
 * filter on the window's Show event starts fit, which walks the widget tree through fitWidget:
 * each control is translated, then measured, and its needed size goes back to its parent. The
 * parent places its children by LayoutAxis or through its layout and reports its own needed size
 * upwards, until resizeWindow applies the last one. Needed sizes are worked out from present
 * sizes, so a widget must have its real size and its final text before it is measured. Long paths
 * are instead elided to the width of their field.
 */
#include "widgets/FitToText.h"
#include "widgets/PlainText.h"

#include "widgets/LayoutAxis.h"
#include "widgets/TranslatedControl.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

constexpr int Tolerance = LayoutAxis::Tolerance;

// Only line feeds break the text. The last line counts its full height and the ones before it the
// line spacing: three lines with a spacing of 17 and a height of 15 need 2 * 17 + 15 = 49.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return { widest, static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.height() };
}

// The rectangle in which a control draws its caption, and the captions it
// may show there.
struct Caption {
    QRect room;
    QStringList texts;
};

Caption labelCaption(const QLabel& label)
{
    // Pictures and rich text can't be measured as plain lines, and sizeFor handles wrapped labels
    // before it gets here. The empty caption returned for them has no texts, so sizeFor keeps the
    // present size.
    if (!label.pixmap().isNull() || label.wordWrap() || label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return {};
    const int margin = label.margin();
    return { label.contentsRect().adjusted(margin, margin, -margin, -margin), { label.text() } };
}

Caption buttonCaption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    // The style works out the room from this option alone, so it must carry the widget's rectangle
    // and state as well as the text and icon.
    option.initFrom(&button);
    option.text = FitToText::shownText(button.text());
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QStyle& style = *button.style();
    if (qobject_cast<const QCheckBox*>(&button))
        return { style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button), { option.text } };
    if (qobject_cast<const QRadioButton*>(&button))
        return { style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button), { option.text } };
    QRect room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The icon is drawn inside the contents rectangle, so its width and a gap of 4 are taken from
    // the text's room.
    if (!button.icon().isNull())
        room.setLeft(room.left() + button.iconSize().width() + 4);
    return { room, { option.text } };
}

// A tool button centres its caption; the arrow of a pop-up lies in its
// bottom right corner, so the caption keeps as far from both sides.
Caption toolButtonCaption(const QToolButton& button)
{
    if (!button.icon().isNull() && button.toolButtonStyle() != Qt::ToolButtonTextOnly)
        return {};
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.subControls = QStyle::SC_ToolButton;
    // With MenuButtonPopup the arrow has a section of its own beside the button, so it takes
    // nothing from the caption's room.
    const bool popup = button.menu() != nullptr && button.popupMode() != QToolButton::MenuButtonPopup;
    if (popup)
        option.features |= QStyleOptionToolButton::HasMenu;
    const QStyle& style = *button.style();
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    Caption caption { style.subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button)
                          .adjusted(frame, 0, -frame, 0),
        { FitToText::shownText(button.text()) } };
    if (popup) {
        // The part of the room under the arrow is cut from both sides to keep the caption centred.
        // With a button 80 wide, a frame of 2 and an indicator of 12, the room is 2 to 77 and the
        // arrow starts at 72. The overlap is 78 - 72 = 6, which leaves 8 to 71, a width of 64.
        const int arrowLeft = button.width() + 4 - style.pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
        const int overlap = std::max(0, caption.room.right() + 1 - arrowLeft);
        caption.room.adjust(overlap, 0, -overlap, 0);
        // The property is set by captionFromRows. Measuring every row of the menu as well makes
        // the button wide enough for whichever row becomes its caption.
        if (button.property("captionFromRows").toBool()) {
            for (const QAction* row : button.menu()->actions())
                caption.texts << FitToText::shownText(row->text());
        }
    }
    return caption;
}

// A field keeps two pixels at each end for its cursor.
QRect lineEditRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    return field.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
        .marginsRemoved(field.textMargins())
        .adjusted(2, 0, -2, 0);
}

// A field showing an elided path already fits.
Caption lineEditCaption(const QLineEdit& field)
{
    if (field.property("wholePath").isValid())
        return {};
    return { lineEditRoom(field), { field.displayText() } };
}

// Any row of a pop-up may become its caption.
Caption comboBoxCaption(const QComboBox& popup)
{
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    option.subControls = QStyle::SC_All;
    Caption caption { popup.style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup)
                          .adjusted(1, 0, -1, 0),
        {} };
    for (int row = 0; row < popup.count(); ++row)
        caption.texts << popup.itemText(row);
    return caption;
}

// The title may reach the box's right edge.
Caption groupBoxCaption(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = FitToText::shownText(box.title());
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    QRect room = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The style's label rectangle follows the length of the title, so it says nothing about the
    // space the title could use; the box's own edge does.
    room.setRight(box.width() - 1);
    return { room, { option.text } };
}

Caption captionOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelCaption(*label);
    // Tool buttons are abstract buttons too, so they must be tested first or they would be
    // measured as push buttons.
    if (const auto* tool = qobject_cast<const QToolButton*>(&control))
        return toolButtonCaption(*tool);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonCaption(*button);
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return lineEditCaption(*field);
    if (const auto* popup = qobject_cast<const QComboBox*>(&control))
        return comboBoxCaption(*popup);
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return groupBoxCaption(*box);
    return {};
}

// A list wide enough for its widest row in each column (columns that share
// the width share it equally) and high enough for a few rows.
QSize listSize(QAbstractItemView& list)
{
    const QAbstractItemModel* model = list.model();
    if (model == nullptr)
        return list.size();
    const auto* tree = qobject_cast<const QTreeView*>(&list);
    const QHeaderView* header = tree != nullptr ? tree->header() : nullptr;
    if (const auto* table = qobject_cast<const QTableView*>(&list))
        header = table->horizontalHeader();
    QSize extra(2 * list.frameWidth(), 2 * list.frameWidth());
    // isVisibleTo tells whether the scroll bar would show along with the list, so it also answers
    // while the window itself is still hidden.
    if (list.verticalScrollBar()->isVisibleTo(&list))
        extra.rwidth() += list.verticalScrollBar()->sizeHint().width();
    if (header != nullptr && header->isVisibleTo(&list))
        extra.rheight() += header->height();
    int width = 0;
    int shared = 0;
    int stretched = 0;
    // Without a header the widest column sets the width. With one, fixed columns add up, each
    // keeping its present size if that is larger, while stretched columns all count as wide as the
    // neediest of them. A fixed column of 60 and two stretched ones needing 50 and 80 give 60 + 2
    // * 80 = 220.
    for (int column = 0; column < model->columnCount(list.rootIndex()); ++column) {
        const int needed = list.sizeHintForColumn(column);
        if (header == nullptr) {
            width = std::max(width, needed);
        } else if (header->sectionResizeMode(column) == QHeaderView::Stretch
            || (header->stretchLastSection() && column == header->count() - 1)) {
            shared = std::max(shared, needed);
            ++stretched;
        } else {
            width += std::max(header->sectionSize(column), needed);
        }
    }
    width += shared * stretched;
    // An empty list has no row to measure, so its row height is estimated from the font.
    const int rowHeight
        = model->rowCount(list.rootIndex()) > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height() + 4;
    return list.size().expandedTo(QSize(width, FitToText::ListRows * rowHeight) + extra);
}

// Controls that are measured whole, never as containers of their parts.
bool isControl(const QWidget& widget)
{
    // A plain scroll area counts as a control as well, so the walk stops there and its contents
    // are not measured.
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget)
        || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)
        || qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget)
        || qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTabBar*>(&widget)
        || qobject_cast<const QMenu*>(&widget);
}

QSize fitWidget(QWidget& widget);

// The buttons of a dialog's last row (OK, Cancel) stay at its right edge
// when it grows: the last one near that edge, and each just before one that
// stays.
std::vector<bool> buttonsAtRightEdge(const std::vector<QWidget*>& children, int width)
{
    constexpr int Near = 20;
    std::vector<size_t> order(children.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Going from right to left settles a button's right neighbour before the button itself, which
    // the test on anchored[j] relies on.
    std::sort(order.begin(), order.end(),
        [&](size_t a, size_t b) { return children[a]->geometry().right() > children[b]->geometry().right(); });
    std::vector<bool> anchored(children.size(), false);
    for (size_t i : order) {
        const QRect button = children[i]->geometry();
        // In a container 300 wide, a button whose right() is 288 leaves 300 - 288 - 1 = 11 and
        // stays. One to its left ending at 210, with the next starting at 220, is 9 away from it
        // and stays too, provided the two overlap in height.
        bool stays = width - button.right() - 1 <= Near;
        for (size_t j : order) {
            const QRect next = children[j]->geometry();
            stays = stays
                || (anchored[j] && next.top() < button.bottom() && button.top() < next.bottom()
                    && next.left() > button.right() - Tolerance && next.left() - button.right() - 1 <= Near);
        }
        // Only push buttons are anchored, so a field or label near the edge neither moves nor
        // passes the anchoring on to its left.
        anchored[i] = stays && qobject_cast<const QPushButton*>(children[i]) != nullptr;
    }
    return anchored;
}

// Children placed by hand: each grows to what it needs and the others make
// room for it.
QSize placeChildren(QWidget& container)
{
    std::vector<QWidget*> children;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Dialogs and menus can be children of the container yet are windows of their own, and
        // take no room in it.
        if (!child->isWindow())
            children.push_back(child);
    }
    std::vector<LayoutAxis::Item> across;
    std::vector<LayoutAxis::Item> down;
    for (QWidget* child : children) {
        const QRect laid = child->geometry();
        const QSize needed = fitWidget(*child);
        // Each item holds its start and end along the axis, its extent across it and the length it
        // needs. Ends are exclusive: a child at 10 that is 50 wide runs from 10 to 60, whereas
        // QRect::right() would say 59. The 1 is taken off again when the placed rectangle is
        // built.
        across.push_back(
            { laid.left(), laid.left() + laid.width(), laid.top(), laid.top() + laid.height(), needed.width() });
        down.push_back(
            { laid.top(), laid.top() + laid.height(), laid.left(), laid.left() + laid.width(), needed.height() });
    }
    LayoutAxis x(across);
    LayoutAxis y(down);
    const QSize needed(x.containerSize(container.width()), y.containerSize(container.height()));
    const std::vector<bool> anchored = buttonsAtRightEdge(children, container.width());
    for (size_t i = 0; i < children.size(); ++i) {
        QRect placed(QPoint(x.start(i), y.start(i)), QPoint(x.end(i) - 1, y.end(i) - 1));
        // An anchored button moves by as much as the container grows: at 220 in a container going
        // from 300 to 340 it lands at 260. The maximum keeps it from moving back left over
        // neighbours that were pushed further.
        if (anchored[i])
            placed.moveLeft(std::max(placed.left(), children[i]->x() + needed.width() - container.width()));
        if (placed != children[i]->geometry())
            children[i]->setGeometry(placed);
    }
    return needed;
}

// Children placed by a layout: each asks for what it needs as its least size.
QSize layOutChildren(QWidget& container, QLayout& layout)
{
    for (int i = 0; i < layout.count(); ++i) {
        QWidget* child = layout.itemAt(i)->widget();
        if (child == nullptr)
            continue;
        const QSize needed = fitWidget(*child);
        // Only a child that lacks room gets a new minimum, and a larger minimum it already had is
        // kept.
        if (needed.width() > child->width() || needed.height() > child->height())
            child->setMinimumSize(needed.expandedTo(child->minimumSize()));
    }
    // The layout must take in the new minimums before its total is read.
    layout.activate();
    return container.size().expandedTo(layout.totalMinimumSize());
}

// Every page gets the room of the largest. A page not shown yet may not
// have been given the room of its stack.
QSize fitPages(QStackedWidget& pages)
{
    QSize needed = pages.size();
    for (int i = 0; i < pages.count(); ++i) {
        QWidget& page = *pages.widget(i);
        // The needed size starts from the present one, so a page still at some default size would
        // give a wrong answer.
        page.resize(pages.size());
        needed = needed.expandedTo(fitWidget(page));
    }
    return needed;
}

// The pages, and the tab bar with every tab whole, no arrows to reach them.
QSize fitTabs(QTabWidget& tabs)
{
    auto* pages = tabs.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (pages == nullptr)
        return tabs.size();
    // The difference between the two sizes is what the tab bar and frame take around the pages.
    // With tabs of 400 x 300 around pages of 390 x 270, pages needing 450 x 270 make 460 x 300.
    QSize needed = fitPages(*pages) + (tabs.size() - pages->size());
    needed.setWidth(std::max(needed.width(), tabs.tabBar()->sizeHint().width() + 2 * Tolerance));
    return needed.expandedTo(tabs.size());
}

QSize fitWidget(QWidget& widget)
{
    // Translation comes before any measuring, since the translated caption may be longer than the
    // one laid out.
    if (auto* translated = dynamic_cast<TranslatedControl*>(&widget))
        translated->translate();
    // Lists must be caught before isControl, which accepts them as scroll areas and would keep
    // their size. A header is an item view as well, but its size is left to the list that owns it.
    if (auto* list = qobject_cast<QAbstractItemView*>(&widget))
        return qobject_cast<QHeaderView*>(list) ? widget.size() : listSize(*list);
    if (isControl(widget))
        return FitToText::sizeFor(widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        return fitTabs(*tabs);
    if (auto* pages = qobject_cast<QStackedWidget*>(&widget))
        return fitPages(*pages);
    QSize needed = widget.layout() != nullptr ? layOutChildren(widget, *widget.layout()) : placeChildren(widget);
    // A group box must hold both its children and its title, whichever needs more.
    if (qobject_cast<QGroupBox*>(&widget))
        needed = needed.expandedTo(FitToText::sizeFor(widget));
    return needed;
}

// The window's size: a fixed side stays fixed at its new length, and no
// text makes a window larger than the screen.
void resizeWindow(QWidget& window, QSize needed)
{
    // The screen limits growth only: 2000 needed on a screen with 1920 available gives 1920, but a
    // window already larger than that keeps its size.
    if (window.isWindow() && window.screen() != nullptr)
        needed = needed.boundedTo(window.screen()->availableGeometry().size()).expandedTo(window.size());
    // Equal limits mean a fixed side, which resize() alone could not change. On a free side the
    // minimum rises instead, never above the maximum, so the user can't shrink the window until
    // captions are cut.
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(needed.width());
    else
        window.setMinimumWidth(std::max(window.minimumWidth(), std::min(needed.width(), window.maximumWidth())));
    if (window.minimumHeight() == window.maximumHeight())
        window.setFixedHeight(needed.height());
    else
        window.setMinimumHeight(std::max(window.minimumHeight(), std::min(needed.height(), window.maximumHeight())));
    window.resize(window.size().expandedTo(needed));
}

} // namespace

void FitToText::install(QWidget& window)
{
    // The filter is a child of the window: it is deleted with it, and eventFilter recognises the
    // window as its parent.
    window.installEventFilter(new FitToText(&window));
}

bool FitToText::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == parent())
        fit(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void FitToText::fit(QWidget& window)
{
    const QSize needed = fitWidget(window);
    if (needed != window.size())
        resizeWindow(window, needed);
}

QSize FitToText::sizeFor(const QWidget& control)
{
    const QFontMetrics metrics(control.font());
    // A wrapped label keeps its width and grows in height only. Its text is wrapped into the
    // present width, in a rectangle too high to limit it, and the frame's height is added.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label != nullptr && label->wordWrap()) {
        const QRect room = label->contentsRect();
        const int high
            = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text()).height();
        return control.size().expandedTo(QSize(0, high + control.height() - room.height()));
    }
    const Caption caption = captionOf(control);
    QSize needed = control.size();
    for (const QString& text : caption.texts) {
        if (text.isEmpty())
            continue;
        const QSize size = textSize(metrics, text);
        // What the control has beyond its caption's room is frame, and is added to the text: a
        // control 80 wide with a room of 64 and a text of 90 needs 90 + 80 - 64 = 106. For the
        // height only labels add their frame; other controls just have to be as high as the text.
        needed = needed.expandedTo(QSize(size.width() + control.width() - caption.room.width(),
            qobject_cast<const QLabel*>(&control) ? size.height() + control.height() - caption.room.height()
                                                  : size.height()));
    }
    return needed;
}

// Gives the width the control would need for another text, with the frame it has now. If captionOf
// finds no caption its room is 0 wide, and the control's whole width counts as frame.
int FitToText::widthFor(const QWidget& control, const QString& text)
{
    return QFontMetrics(control.font()).horizontalAdvance(FitToText::shownText(text)) + control.width()
        - captionOf(control).room.width();
}

// Unlike sizeFor this starts from 0 and not from the present size, so the result can be smaller
// than the control, and is 0 when there is no text to show.
int FitToText::captionWidth(const QWidget& control)
{
    const Caption caption = captionOf(control);
    const QFontMetrics metrics(control.font());
    int widest = 0;
    for (const QString& text : caption.texts) {
        if (!text.isEmpty())
            widest = std::max(widest, textSize(metrics, text).width() + control.width() - caption.room.width());
    }
    return widest;
}

namespace {

// Elides the field's path again whenever the field changes width.
class PathElider : public QObject {
public:
    using QObject::QObject;

    static void elide(QLineEdit& field)
    {
        // The path comes from the property because the field's own text may already be cut, and
        // eliding that again could not bring back the missing middle when the field widens.
        const QString path = field.property("wholePath").toString();
        field.setText(field.fontMetrics().elidedText(path, Qt::ElideMiddle, lineEditRoom(field).width()));
        field.setToolTip(PlainText::toolTip(path));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because showPath installs this filter on line edits only.
        if (event->type() == QEvent::Resize)
            elide(*static_cast<QLineEdit*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FitToText::captionFromRows(QToolButton& button)
{
    // The mark is read while the button is being measured, so it has to be set before the window
    // is fitted.
    button.setProperty("captionFromRows", true);
}

void FitToText::showPath(QLineEdit& field, const QString& path)
{
    // The property also tells that the field has its elider, so later calls add no second one. The
    // test must come before the property is set, or no elider would ever be installed.
    if (!field.property("wholePath").isValid())
        field.installEventFilter(new PathElider(&field));
    field.setProperty("wholePath", path);
    PathElider::elide(field);
}

QString FitToText::shownText(const QString& caption)
{
    QString text = caption;
    // Doubled ampersands are set aside first, since removing the single ones would take them too.
    // "&Save && quit" loses its shortcut mark and becomes "Save & quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}
