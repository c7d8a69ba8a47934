#pragma once

#include <QFileDialog>

#include <functional>

// The dialog that chooses where a file is saved. Before a file is replaced
// it asks the program's own question, the file's name shown as plain text
// (Qt's own would take markup in a name for formatting), about the name the
// file is written under. The toolkit's dialog, not the desktop's, gives back
// a name that is not UTF-8 with its bytes.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(const QString& title, const QString& folder, const QString& filter);

    // The name the file is written under, from the one chosen: the same by
    // default.
    std::function<QString(const QString&)> writtenName = [](const QString& path) { return path; };

    // The path chosen, as writtenName makes it; empty when cancelled.
    QString ask();

public slots:
    void accept() override;
};
