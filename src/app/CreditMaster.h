#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A text scrolling upward without end, fading out over the top ten rows and
// in over the bottom ten. The text and the fade are rendered once per Config;
// a step only composes one picture of the control's size.
class CreditMaster : public QWidget {
    Q_OBJECT
public:
    explicit CreditMaster(QWidget* parent = nullptr);

    // The text starts just below the visible area.
    void Event_Open();
    void Config(const QString& texte, bool shadow, int shadowDistance, double offsetX, double offsetY,
        const QColor& shadowColour, const QString& textFont, int sizeValue, const QColor& textColour,
        const QColor& backgroundColour);
    void MakePictText();
    void MakeMask();
    // Shows the frame at the current position, then moves the text up by
    // step pixels. Nothing happens before Config.
    void Moove(int step);
    // Puts the text back below the bottom edge once it has left at the top.
    void RestartAtEnd();

    // Rows of the fade at the top and at the bottom.
    static constexpr int ProfondeurFondu = 10;

    bool vOmbre = false;
    int vDistanceOmbre = 0;
    double vDecalageX = 0;
    QColor vCouleurOmbre;
    QString vPoliceTexte;
    int vTailleTexte = 0;
    QColor vCouleurTexte;
    QColor vCouleurDeFond;
    QImage PictMask;
    QImage PictText;
    QString vTexte;
    int Defile = 0;
    double VdecalageY = 0;
    // The composed picture the control shows.
    QImage Fond;

signals:
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    void paintCreditText(QImage& picture, const QColor& colour, int x, int baseline) const;
};
