/*
 * Exercises the small wait window of the electrical check: its fixed texts and geometry, its show,
 * progress and close calls, and its registration as the current VerifProgression. Both tests use
 * the one window that instance() returns, so the first closes it before it ends.
 */
#include "window/PaletteVerifEnCours.h"

#include "document/Class_Document.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(PaletteVerifEnCours, IsASmallWindowWithATextAndABar)
{
    PaletteVerifEnCours* window = PaletteVerifEnCours::instance();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Please Wait\u2026"));
    EXPECT_EQ(window->size(), QSize(353, 93));
    EXPECT_EQ(window->StaticText1->text(), QStringLiteral("Checking electric potential\u2026"));
    EXPECT_EQ(window->ProgressBar1->geometry(), QRect(20, 59, 313, 12));
    EXPECT_EQ(window->ProgressBar1->maximum(), 100);
    window->Montrer();
    EXPECT_TRUE(window->isVisible());
    window->Valeur(42);
    EXPECT_EQ(window->ProgressBar1->value(), 42);
    // QProgressBar ignores a value above its maximum, so 101 handed straight on would leave 42;
    // reading 100 requires a clamp.
    window->Valeur(101);
    EXPECT_EQ(window->ProgressBar1->value(), 100);
    window->Fermer();
    EXPECT_FALSE(window->isVisible());
}

TEST(PaletteVerifEnCours, InstalledItShowsDuringALongCheckOnly)
{
    PaletteVerifEnCours::install();
    EXPECT_EQ(VerifProgression::current(), PaletteVerifEnCours::instance());
    Class_Document doc;
    doc.Electric_Verification(true, true, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(PaletteVerifEnCours::instance()->isVisible());
    // The registration is global and would otherwise carry over into later tests.
    VerifProgression::install(nullptr);
}

} // namespace
