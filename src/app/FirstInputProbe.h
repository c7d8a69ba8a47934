#pragma once

#include <QObject>

// For the open benchmark only, never in use otherwise: with the environment
// variable ONDES_QUIT_AT_FIRST_INPUT set, the program started with a
// document waits for the first paint of a view after the start-up opened
// it, hands a key press to that view as a user's first input, prints
// "first input handled" on its standard output once the key is handled and
// quits. The benchmark times the new process up to that line.
class FirstInputProbe : public QObject {
public:
    // Called once the start-up has opened the command line's documents.
    static void startIfAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
