#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

// The floating preview window: a document's 112 x 112 thumbnail, or "No
// preview", shown at twice its size so that it can be read on this
// platform's screens. A click on it closes it. Its callers place it when it
// comes up; once up, it stays where it stands.
class FenetreAppercu : public QWidget {
    Q_OBJECT
public:
    static constexpr int Cote = 112;
    static constexpr int Echelle = 2;

    static FenetreAppercu* Instance();
    // Shows the picture (a null one: "No preview") and brings the window
    // up; the instance, created on first use.
    static FenetreAppercu* Ouvrir(const QImage& picture);
    // Whether the window is on the screen now.
    static bool isUp();

    QWidget* Canvas1 = nullptr;
    const QImage& backdrop() const { return picture; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Canvas;

    FenetreAppercu();
    void display(const QImage& shown);

    QImage picture;
    QString message;
    static QPointer<FenetreAppercu> instance;
};
