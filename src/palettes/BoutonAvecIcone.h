#pragma once

#include "window/tools/ToolCode.h"

#include <QString>
#include <QToolButton>

#include <cstdint>
#include <functional>

class QMenu;

// The small square icon button of the palettes. A press while a document is
// current raises Sup_Action, then hands the tool code to the document's
// window, which arms the tool. Its description is its help tag and what the
// tool palette's status line shows while the mouse is over it.
class BoutonAvecIcone : public QToolButton {
    Q_OBJECT
public:
    BoutonAvecIcone(const QString& name, const QString& description, QWidget* parent);

    // The button's pop-up menu of text rows; choosing a row is a press.
    void addRow(const QString& row);
    void clearRows();
    QMenu* ensureRowsMenu();
    // The chosen row, -1 for none.
    int32_t MenuValue = -1;

    // Translates the description in the chapter of the window's title, then
    // raises Ouvrir. The window calls it once its chapter is declared.
    void openItem();
    // What a press does, after the toolkit's own toggling.
    void pressButton();

    ToolCode ActionAFaire = ToolCode::None;
    QString Description;
    QString WinName;

    // Test seam, empty in the program: takes the tool code a press hands to
    // the current document's window, so that a test needs no window.
    static inline std::function<void(ToolCode)> restoreCodeForTests;

signals:
    void Ouvrir();
    void Sup_Action();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QMenu* rowsMenu = nullptr;
};
