#pragma once

#include <QGroupBox>

// A group box laid out in English that shows its translated caption, in the
// chapter of its window, from the moment its window opens.
class GroupeBoxTraduit : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupeBoxTraduit(const QString& caption, QWidget* parent = nullptr);

    QString WinName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Event_Open();

    bool opened = false;
};
