#pragma once

#include <QLabel>

// A static text laid out in English that shows its translation, in the
// chapter of its window, from the moment its window opens.
class TxtTraduit : public QLabel {
    Q_OBJECT
public:
    explicit TxtTraduit(const QString& text, QWidget* parent = nullptr);

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Event_Open();

    bool opened = false;
};
