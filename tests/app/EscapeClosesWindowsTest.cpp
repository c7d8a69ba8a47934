#include "AppTestState.h"

#include "core/ui/FenetreErreur.h"
#include "output/ui/FenetreExport.h"
#include "output/ui/FenetreImprimer.h"
#include "output/ui/FenetreNomenclature.h"
#include "preferences/FenetrePreferences.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Escape closes every window that has a Cancel or Close button, as its
// button does, with the keyboard where the window puts it when it opens.
struct EscapeCase {
    const char* name;
    std::function<QWidget*()> open;
};

class EscapeCloses : public ::testing::TestWithParam<EscapeCase> {
protected:
    ~EscapeCloses() override { closeEveryWindow(); }

    AppTestState app;
};

TEST_P(EscapeCloses, TheWindow)
{
    QPointer<QWidget> window = GetParam().open();
    ASSERT_FALSE(window.isNull());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window.data(), Qt::Key_Escape);
    // A button's shortcut clicks it once its press has shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, 2000))
        << "Escape left it open";
}

INSTANTIATE_TEST_SUITE_P(Windows, EscapeCloses,
    ::testing::Values(EscapeCase { "Export", [] { return FenetreExport::Show(); } },
        EscapeCase { "PartList", [] { return FenetreNomenclature::Show(); } },
        EscapeCase { "PrintAndExport", [] { return FenetreImprimer::Show(); } },
        EscapeCase { "Preferences", [] { return FenetrePreferences::Show(); } },
        EscapeCase { "Error", [] { return FenetreErreur::instance(); } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
