/*
 * Runs the CMake script CheckStack.cmake on a tiny source tree written to a temporary folder, and
 * checks that it refuses includes and links that reach up the stack of libraries or pull widgets
 * or printing into the model. A case puts one include, one link or both into a single file's
 * library. The fixture writes the tree, then a map that tells the script which files and links
 * belong to which library, then starts cmake and collects its exit code and output. A refusal
 * counts only if the output names the culprit.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The include_stack check run on a small tree of its own: a model of core and
// document, then the widgets and the window above it.
namespace {

struct StackCase {
    // Used as the test's name as well, so it must be unique and made of letters and digits only.
    const char* name;
    const char* file; // relative to the tree, holds the include
    const char* include;
    // Empty for no extra link. The link is given to the library that owns the file above, so file
    // matters even in a case without an include.
    const char* link; // a library the file's library links besides its own
    bool passes;
};

// There is at least one file for each of the four libraries. The folder decides the owner, so a
// file in a new folder needs its own branch in ownerOf, or it counts as part of ondes_window.
const char* const treeFiles[] = { "core/Variables.h", "document/Class_Document.h", "document/Class_Document.cpp",
    "widgets/TxtTraduit.h", "window/Window_Document.h" };

const char* ownerOf(const QString& file)
{
    if (file.startsWith(QLatin1String("core/")))
        return "ondes_core";
    if (file.startsWith(QLatin1String("document/")))
        return "ondes_document";
    if (file.startsWith(QLatin1String("widgets/")))
        return "ondes_widgets";
    return "ondes_window";
}

// What the check's report names: the included file, or else the linked library.
QString faultyName(const StackCase& c)
{
    // A case with both an include and a link is judged by its include; the link is looked for only
    // when the include is empty.
    const QString include = QString::fromUtf8(c.include);
    if (include.isEmpty())
        return QString::fromUtf8(c.link);
    const qsizetype start = include.indexOf(QRegularExpression(QStringLiteral("[<\"]"))) + 1;
    // The search begins after the opening sign, since a quote would otherwise find itself. From
    // "../window/Window_Document.h" in quotes this leaves the path, and fileName cuts it to
    // Window_Document.h.
    const qsizetype end = include.indexOf(QRegularExpression(QStringLiteral("[>\"]")), start);
    return QFileInfo(include.mid(start, end - start)).fileName();
}

class StackCheck : public ::testing::TestWithParam<StackCase> {
protected:
    // Googletest builds a new fixture for each case, so no case sees files left by another, and
    // the folder goes away with the fixture.
    QTemporaryDir tree;

    // Opening for writing empties an existing file, which lets runCheck write a plain header first
    // and the case's version over it. ASSERT_TRUE needs a void function and leaves only this one,
    // not the caller.
    void write(const QString& file, const QByteArray& text)
    {
        QDir(tree.path()).mkpath(QFileInfo(file).path());
        QFile out(tree.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    QString map(const StackCase& c)
    {
        // The levels go from the bottom up: a library may use those before it, not those after it.
        // The folder lists arrive with | between entries and are turned into CMake lists with
        // semicolons. One call of arg fills the three places in a single pass, so a percent sign
        // in the path is not taken for a place to fill.
        QString text = QStringLiteral("set(STACK_SOURCE_DIR \"%1\")\n"
                                      "set(STACK_LEVELS \"ondes_core;ondes_document;ondes_widgets;ondes_window\")\n"
                                      "set(STACK_WIDGETS_FROM ondes_widgets)\n"
                                      "set(STACK_WIDGET_HEADER_FOLDERS \"%2\")\n"
                                      "set(STACK_MODEL_HEADER_FOLDERS \"%3\")\n")
                           .arg(tree.path(),
                               QStringLiteral(ONDES_WIDGET_HEADER_FOLDERS).replace(QLatin1Char('|'), QLatin1Char(';')),
                               QStringLiteral(ONDES_MODEL_HEADER_FOLDERS).replace(QLatin1Char('|'), QLatin1Char(';')));
        for (const char* library : { "ondes_core", "ondes_document", "ondes_widgets", "ondes_window" }) {
            QStringList own;
            // Wrapping both names in QLatin1String compares their characters; comparing the bare
            // pointers would compare addresses.
            for (const char* file : treeFiles)
                if (QLatin1String(ownerOf(QString::fromUtf8(file))) == QLatin1String(library))
                    own << QString::fromUtf8(file);
            // Only the library owning the case's file gets the extra link; the other three are
            // written with an empty list.
            const QString links
                = QLatin1String(library) == QLatin1String(ownerOf(c.file)) ? QString::fromUtf8(c.link) : QString();
            text += QStringLiteral(
                "list(APPEND STACK_LIBRARIES %1)\nset(STACK_FILES_%1 \"%2\")\nset(STACK_LINKS_%1 \"%3\")\n")
                        .arg(QLatin1String(library), own.join(QLatin1Char(';')), links);
        }
        return text;
    }

    // The check's exit code, its message added to a failed expectation.
    int runCheck(const StackCase& c, QString& output)
    {
        // The whole tree is written first, so that a header named by the case exists. The case's
        // own file is then written again with its include, and the map comes last, just before the
        // script reads it.
        for (const char* file : treeFiles)
            write(QString::fromUtf8(file), "#pragma once\n");
        write(QString::fromUtf8(c.file), QByteArray("#pragma once\n") + c.include + "\nint x;\n");
        write(QStringLiteral("ondes_stack.cmake"), map(c).toUtf8());
        QProcess cmake;
        // CMake writes its errors to the error channel; merging the two lets the test search one
        // string for the culprit.
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // The definition of MAP has to stand before -P, as cmake runs the script with the
        // variables defined up to that point.
        cmake.start(QStringLiteral(ONDES_CMAKE_COMMAND),
            { QStringLiteral("-DMAP=%1").arg(tree.filePath(QStringLiteral("ondes_stack.cmake"))), QStringLiteral("-P"),
                QStringLiteral(ONDES_SOURCE_DIR "/cmake/CheckStack.cmake") });
        cmake.waitForFinished(60000);
        output = QString::fromUtf8(cmake.readAll());
        // A crash has no useful exit code, so -1 stands for it and cannot be mistaken for a pass.
        return cmake.exitStatus() == QProcess::NormalExit ? cmake.exitCode() : -1;
    }
};

// The cases come in pairs that mark the border. For example, qaction.h alone passes, since Qt 6
// has QAction in its Gui module, but the same header through QtWidgets fails; QWidget fails in the
// document library and passes in the widget library.
TEST_P(StackCheck, HoldsTheStack)
{
    ASSERT_TRUE(tree.isValid());
    QString output;
    const int code = runCheck(GetParam(), output);
    EXPECT_EQ(code == 0, GetParam().passes) << output.toStdString();
    // A non-zero code could also come from a mistake in the map or a script that cannot be found.
    // Looking for the included file or the linked library in the output tells such a failure from
    // the refusal wanted here.
    if (!GetParam().passes) {
        EXPECT_TRUE(output.contains(faultyName(GetParam()))) << "fails for another reason: " << output.toStdString();
    }
}

// Each include stands in document/Class_Document.cpp unless the case names
// another file.
INSTANTIATE_TEST_SUITE_P(Includes, StackCheck,
    ::testing::Values(StackCase { "ProjectHeaderAboveInAngleBrackets", "document/Class_Document.cpp",
                          "#include <window/Window_Document.h>", "", false },
        StackCase { "ProjectHeaderAboveInQuotes", "document/Class_Document.cpp",
            "#include \"window/Window_Document.h\"", "", false },
        StackCase { "ProjectHeaderAboveBySteppingOut", "document/Class_Document.cpp",
            "#include \"../window/Window_Document.h\"", "", false },
        StackCase {
            "WidgetLibraryHeaderInModel", "document/Class_Document.cpp", "#include <widgets/TxtTraduit.h>", "", false },
        StackCase {
            "HeaderAboveWithSpaces", "core/Variables.h", "  #  include   <document/Class_Document.h>", "", false },
        StackCase { "WidgetsModuleHeader", "document/Class_Document.cpp", "#include <QtWidgets>", "", false },
        StackCase {
            "WidgetsHeaderWithModule", "document/Class_Document.cpp", "#include <QtWidgets/QWidget>", "", false },
        StackCase { "WidgetsHeader", "document/Class_Document.cpp", "#include <QWidget>", "", false },
        StackCase { "WidgetsDialogHeader", "core/Variables.h", "#include <QDialog>", "", false },
        StackCase { "WidgetsApplicationHeader", "document/Class_Document.h", "#include <QApplication>", "", false },
        StackCase { "WidgetsLowerCaseHeader", "document/Class_Document.cpp", "#include <qwidget.h>", "", false },
        StackCase { "WidgetsHeaderInQuotes", "document/Class_Document.cpp", "#include \"QMessageBox\"", "", false },
        StackCase {
            "WidgetsForwardWithModule", "document/Class_Document.cpp", "#include <QtWidgets/qaction.h>", "", false },
        StackCase { "PrinterHeader", "document/Class_Document.cpp", "#include <QPrinter>", "", false },
        StackCase { "PrintDialogWithModule", "document/Class_Document.cpp", "#include <QtPrintSupport/QPrintDialog>",
            "", false },
        StackCase { "ModelLinksWidgets", "document/Class_Document.cpp", "", "Qt6::Widgets", false },
        StackCase { "ModelLinksPrintSupport", "core/Variables.h", "", "Qt::PrintSupport", false },
        StackCase { "ModelLinksLibraryAbove", "document/Class_Document.cpp", "", "ondes_widgets", false },
        StackCase { "ProjectHeaderBelowInAngleBrackets", "document/Class_Document.cpp", "#include <core/Variables.h>",
            "", true },
        StackCase {
            "ProjectHeaderBelowInQuotes", "document/Class_Document.cpp", "#include \"core/Variables.h\"", "", true },
        StackCase { "HeaderBeside", "document/Class_Document.cpp", "#include \"Class_Document.h\"", "", true },
        StackCase { "StandardHeader", "document/Class_Document.cpp", "#include <vector>", "", true },
        StackCase { "CoreHeader", "document/Class_Document.cpp", "#include <QString>", "", true },
        StackCase { "GuiHeader", "document/Class_Document.cpp", "#include <QtGui/QPainter>", "", true },
        StackCase { "GuiHeaderThatWidgetsForwards", "document/Class_Document.cpp", "#include <qaction.h>", "", true },
        StackCase { "GuiApplicationHeader", "core/Variables.h", "#include <QGuiApplication>", "", true },
        StackCase { "ModelLinksGui", "document/Class_Document.cpp", "", "Qt6::Gui", true },
        StackCase { "WidgetsInWidgetLibrary", "widgets/TxtTraduit.h", "#include <QWidget>", "Qt6::Widgets", true },
        StackCase { "PrinterInWindow", "window/Window_Document.h", "#include <QtPrintSupport/QPrinter>",
            "Qt6::PrintSupport", true },
        StackCase {
            "ModelHeaderInWindow", "window/Window_Document.h", "#include <document/Class_Document.h>", "", true }),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

} // namespace
