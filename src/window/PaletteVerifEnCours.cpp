/*
 * Shows the progress of a check in a single reusable window. Once installed as the progress port,
 * it is driven through three calls: one resets and shows it, one moves the bar, one hides it.
 */
#include "window/PaletteVerifEnCours.h"
#include "widgets/FitToText.h"

#include <QFont>

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

PaletteVerifEnCours* PaletteVerifEnCours::instance()
{
    // Built on the first call and not deleted here, so the installed pointer stays usable between
    // checks.
    static PaletteVerifEnCours* window = new PaletteVerifEnCours();
    return window;
}

void PaletteVerifEnCours::install()
{
    VerifProgression::install(instance());
}

// Its texts are not translated.
PaletteVerifEnCours::PaletteVerifEnCours()
    : StaticText1(new QLabel(QStringLiteral("Checking electric potential\u2026"), this))
    , ProgressBar1(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Please Wait\u2026"));
    setFixedSize(353, 93);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setGeometry(20, 14, 313, 46);
    StaticText1->setFont(QFont(QStringLiteral("Monaco"), 12));
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgressBar1->setGeometry(20, 59, 313, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    FitToText::install(*this);
}

void PaletteVerifEnCours::Montrer()
{
    // Reset before showing, or the bar would open at the last value of the previous check.
    ProgressBar1->setValue(0);
    show();
}

void PaletteVerifEnCours::Valeur(int32_t value)
{
    // QProgressBar ignores a value outside its range; clamped, 140 still fills the bar to 100.
    ProgressBar1->setValue(std::clamp(value, 0, 100));
}

void PaletteVerifEnCours::Fermer()
{
    hide();
}
