// The English language file must hold every text the code translates, in its
// chapter, and nothing else. The code is scanned for:
// - calls of Langue (text, chapter) and of Erreur (message, chapter "Errors");
// - captions given to the translated controls when they are built: the
//   controls translate them in the chapter of their window, and menu items in
//   the chapter "Menus".
// Where a text or a chapter is not a literal, the tables below say what it
// stands for; the test fails on a call that is in neither form, so that no
// text slips through unseen.

#include "core/LANGAGE.h"
#include "core/Variables.h"

#include "QtPrinters.h"
#include "TempDataFolder.h"
#include "TranslationState.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Both strings are UTF-8 and are decoded with fromUtf8 before they are compared.
struct Text {
    const char* chapter;
    const char* text;
};

// A call whose text is a variable: the texts it can be given, in their
// chapters, or none when those texts are listed where they are written.
struct TextVariable {
    // Compared for equality with Source::path, so it needs forward slashes and the full path below
    // src/.
    const char* file; // under src/
    const char* expression; // the text argument, spaces as written
    std::vector<Text> texts;
};

// An entry with an empty list makes its call count as read without adding a text. An entry with
// texts adds them for each call in that file with that expression, and they must then stand in the
// language file too. An entry that matches no call fails the second test below.
const std::vector<TextVariable> textVariables {
    // Captions of window layouts and menu texts: listed where the windows
    // and the menu bar build the controls.
    { "widgets/TxtTraduit.cpp", "text()", {} },
    { "widgets/GroupeBoxTraduit.cpp", "title()", {} },
    { "widgets/RadioBouton_Traduit.cpp", "text()", {} },
    { "widgets/CaseAvecAide.cpp", "text()", {} },
    { "widgets/CaseAvecAide.cpp", "Commentaire", {} },
    { "widgets/MenuAvecTraduction.cpp", "NomEnFrancais", {} },
    // The About window's links, translated when they open.
    { "app/LienInternet.cpp", "text()", { { "WindowAbout", "ONDES Webpage" }, { "WindowAbout", "E-mail me" } } },
    // The menu bar's translated entries, built from its definition table,
    // and the three platform entries translated once at start-up.
    { "app/Menu.cpp", "definition.text",
        { { "Menus", "File" }, { "Menus", "New" }, { "Menus", "Open…" }, { "Menus", "Open recent" },
            { "Menus", "Close" }, { "Menus", "Save" }, { "Menus", "Save as…" }, { "Menus", "Save and close all" },
            { "Menus", "Save as Pin…" }, { "Menus", "Export…" }, { "Menus", "Printer setting…" }, { "Menus", "Print…" },
            { "Menus", "Edit" }, { "Menus", "Undo" }, { "Menus", "Cut" }, { "Menus", "Copy" }, { "Menus", "Paste" },
            { "Menus", "Duplicate" }, { "Menus", "Clear" }, { "Menus", "Select all the window" },
            { "Menus", "Select all the document" }, { "Menus", "Unselect" }, { "Menus", "Special selection" },
            { "Menus", "Reverse selection" }, { "Menus", "Select work layer" }, { "Menus", "Select visible layers" },
            { "Menus", "Find…" }, { "Menus", "Object" }, { "Menus", "Properties…" }, { "Menus", "Move by Vector" },
            { "Menus", "Rotate 90°" }, { "Menus", "Rotate 270°" }, { "Menus", "Rotate 45°" },
            { "Menus", "Customized rotation…" }, { "Menus", "Bevel" }, { "Menus", "Normalize text angle" },
            { "Menus", "Horizontal miror" }, { "Menus", "Vertical miror" }, { "Menus", "Associate" },
            { "Menus", "Dissociate" }, { "Menus", "Document" }, { "Menus", "Cleanse" },
            { "Menus", "Number the components" }, { "Menus", "Layer management…" }, { "Menus", "New sheet" },
            { "Menus", "Delete current sheet" }, { "Menus", "Document size…" }, { "Menus", "Create preview" },
            { "Menus", "Part List…" }, { "Menus", "Window" }, { "Menus", "New component library" },
            { "Menus", "Foliots and Layers" }, { "Menus", "Size Palette" }, { "Menus", "Potential Palette" },
            { "Menus", "Full screen" }, { "Menus", "Full screen (bis)" }, { "Menus", "juxtapose windows" },
            { "Menus", "Open Documents Palette" }, { "Menus", "Open Documents" }, { "Menus", "Help" },
            { "Menus", "Table of content" } } },
    { "app/App_Menus.cpp", "entry->text()",
        { { "Menus", "About Ondes…" }, { "Menus", "Quit" }, { "Menus", "Preferences…" } } },
    // The icon buttons' descriptions, listed in their palettes' button tables.
    { "palettes/BoutonAvecIcone.cpp", "Description",
        { { "Palette", "Scroll sheet by dragging with the mouse." }, { "Palette", "Stop current action = Esc key" }, { "Palette", "Eyedropper. Pick up the properties of the clicked object." }, { "Palette", "Measuring Tool. To measure !" }, { "Palette", "Repeat last action = space key" }, { "Palette", "Schematic/PCB link" }, { "Palette", "Press this button to create fill polygons. Select color below." }, { "Palette", "Fill polygons colors." }, { "Palette", "orthogonality : make lines, roads and polygones ortogonal" }, { "Palette", "Electric wire" }, { "Palette", "Knot tool" }, { "Palette", "BUS, to draw data bus." }, { "Palette", "BUS I/O. Used to create a linck between an object to BUS." }, { "Palette", "Lines tool" }, { "Palette", "Rectangle tool" }, { "Palette", "Polygon tool" }, { "Palette", "Oval tool" }, { "Palette", "Text tool" }, { "Palette", "Text size" }, { "Palette", "Road or line according to the working layer." }, { "Palette", "Pin" }, { "Palette", "Bevel selected road" }, { "Palette", "Bevel corner road with mouse." }, { "Palette", "Wide pins menu." },
            { "FloatingWindows", "Electrical check" }, { "FloatingWindows", "Display PCB connexion" }, { "FloatingWindows", "Press this bouton to display connected objects." }, { "FloatingWindows", "Potential name Filter" },
            { "FloatingWindows", "Pins size" }, { "FloatingWindows", "Road size" }, { "FloatingWindows", "Character size" },
            { "FloatingWindows", "Place selected component. Press \"Alt\" key to open." }, { "FloatingWindows", "Save work as a component." }, { "FloatingWindows", "Place selected component in the trash." }, { "FloatingWindows", "New components folder" }, { "FloatingWindows", "Open other library" },
            { "FloatingWindows", "New document" }, { "FloatingWindows", "Open document" }, { "FloatingWindows", "Close selected document" }, { "FloatingWindows", "List of 10 last open documents" } } },
    // The floating palettes' design titles.
    { "palettes/PaletteOndes.cpp", "designTitle",
        { { "FloatingWindows", "Folios & Layers" }, { "FloatingWindows", "Electric levels" },
            { "FloatingWindows", "Thicknesses" }, { "FloatingWindows", "Components" }, { "FloatingWindows", "Documents" }, { "FloatingWindows", "Search" } } },
    // The captions of the layer properties dialog.
    { "palettes/FenetreProprieteCouche.cpp", "QString::fromUtf8(text)", { { "WindowLayerProp", "WindowLayerProp" }, { "WindowLayerProp", "Layer Properties" }, { "WindowLayerProp", "Name\u00a0:" }, { "WindowLayerProp", "Properties" }, { "WindowLayerProp", "Color\u00a0:" }, { "WindowLayerProp", "Miror layer :" }, { "WindowLayerProp", "Type of Layer" }, { "WindowLayerProp", "Sketch layer" }, { "WindowLayerProp", "Road layer" }, { "WindowLayerProp", "The type of layer 0 can't be modified." } } },
    // The preferences window's check boxes, listed in its table of boxes.
    { "preferences/FenetrePreferences_Onglets.cpp", "QString::fromUtf8(row.caption)",
        { { "WindowPref", "Display green point" }, { "WindowPref", "grid in SCH" }, { "WindowPref", "points grids" }, { "WindowPref", "grid in PCB" }, { "WindowPref", "Display the links" }, { "WindowPref", "Bus names" }, { "WindowPref", "BUS I/O names" }, { "WindowPref", "Use imperial system" }, { "WindowPref", "Component burst" }, { "WindowPref", "Display preview" }, { "WindowPref", "Display comments" }, { "WindowPref", "Mouse coordinates" }, { "WindowPref", "Duplicate at right" }, { "WindowPref", "Duplicate below" }, { "WindowPref", "Magnetic objects enabled" }, { "WindowPref", "PCB : Only on work layer" }, { "WindowPref", "Selection on work layer" }, { "WindowPref", "Automatic bevel" }, { "WindowPref", "Color print" }, { "WindowPref", "Color export" }, { "WindowPref", "Print scheme on several pages" } } },
    { "preferences/FenetrePreferences_Onglets.cpp", "QString::fromUtf8(row.comment)",
        { { "WindowPref", "Activate magnetizing on the objects, and the handles of the selected objects" } } },
    // Error messages: listed where Erreur is called.
    { "core/MethodesGlobales.cpp", "message", {} },
    // The reader's reports of a damaged file.
    { "document/Class_Document_Fichier.cpp", "message",
        { { "Errors", "Corrupted file. Call the Police." }, { "Errors", "Unknown family object : " },
            { "Errors", "This layer does not exist : " }, { "Errors", "This sheet does not exist : " },
            { "Errors", "This mirror layer does not exist : " } } },
    { "window/Window_Document_MenuCxt.cpp", "name",
        { { "Document MenuCxt", "Select line" }, { "Document MenuCxt", "Select wire" },
            { "Document MenuCxt", "Select knot" }, { "Document MenuCxt", "Select BUS" },
            { "Document MenuCxt", "Select BUS I/O" }, { "Document MenuCxt", "Select oval" },
            { "Document MenuCxt", "Select polygon" }, { "Document MenuCxt", "Select text" },
            { "Document MenuCxt", "Select link" }, { "Document MenuCxt", "Select road" },
            { "Document MenuCxt", "Select pin" }, { "Document MenuCxt", "Add a point" },
            { "Document MenuCxt", "Delete a point" } } },
    { "widgets/FenetreErreur.cpp", "text",
        { { "ErrorWindow", "Quit" }, { "ErrorWindow", "OK" }, { "ErrorWindow", "Fatal Error !" },
            { "ErrorWindow", "Oops !" }, { "ErrorWindow", "Message :" },
            { "ErrorWindow", "Now concrete lose its essence !" },
            { "ErrorWindow", "Sorry, a very important error occured ! Please report it to " },
            { "ErrorWindow", "An Important error occured. Please go to the doctor." },
            { "ErrorWindow", "Tiny error occured. Nothing serious…" },
            { "ErrorWindow", "I don't know this error. Please don't report." } } },
    // Gerber comment words of the board objects and of the export run.
    { "board/ApertureTable.cpp", "word",
        { { "ObjectsString", "Pin" }, { "ObjectsString", "String" }, { "ObjectsString", "Empty polygon" },
            { "ObjectsString", "Fill polygon" }, { "ObjectsString", "Road/line" }, { "ObjectsString", "empty circle" },
            { "ObjectsString", "Fill circle" } } },
    { "output/ExportGerber.cpp", "word",
        { { "WindowExport", "Mask" }, { "WindowExport", "Exportation GERBER ONDES 3.1 -- Project " },
            { "WindowExport", "layer" }, { "WindowExport", "Appertures" }, { "WindowExport", "Return to origin" } } },
};

// The chapter of the window that a file builds: used for the chapter
// arguments that are not literals and for the captions of the translated
// controls built in that file.
const std::map<QString, QString> windowChapters {
    { QStringLiteral("window/tools/ToolEngine.cpp"), QStringLiteral("WindowDocument") },
    { QStringLiteral("window/tools/ToolEngine_Actions.cpp"), QStringLiteral("WindowDocument") },
    { QStringLiteral("output_windows/FenetreExport.cpp"), QStringLiteral("WindowExport") },
    { QStringLiteral("output_windows/FenetreNomenclature.cpp"), QStringLiteral("WindowExport") },
    { QStringLiteral("output_windows/FenetreImprimer.cpp"), QStringLiteral("WindowPrint") },
    { QStringLiteral("output_windows/FenetreAppercu.cpp"), QStringLiteral("FloatingWindows") },
    { QStringLiteral("palettes/NavigateurModel.cpp"), QStringLiteral("FloatingWindows") },
    { QStringLiteral("window/Window_Document_Menus.cpp"), QStringLiteral("WindowDocument") },
    { QStringLiteral("app/FenetreAPropos.cpp"), QStringLiteral("WindowAbout") },
    { QStringLiteral("palettes/Fenetre_ObjProp.cpp"), QStringLiteral("WindowObjectsProp") },
    { QStringLiteral("preferences/FenetrePreferences.cpp"), QStringLiteral("WindowPref") },
    { QStringLiteral("preferences/FenetrePreferences_Onglets.cpp"), QStringLiteral("WindowPref") },
    { QStringLiteral("preferences/PreferencesModel.cpp"), QStringLiteral("WindowPref") },
    { QStringLiteral("preferences/Fenetre_PrefDoc.cpp"), QStringLiteral("WindowDocProp") },
};

// Used in the failure messages to say which file to edit; the rows themselves are loaded through
// LANGAGE.
const QString languageFilePath = QStringLiteral("data/Ondes Datas/English/Ondes_Lang.txt");

// --- Reading C++ sources -----------------------------------------------------

// The source with comments blanked (code) and, in addition, the insides of
// string and character literals blanked (mask), so that calls, brackets and
// commas are found in mask and texts read from code at the same positions.
struct Source {
    QString path; // under src/
    // Same length as mask and as the file's decoded text: characters are overwritten and not
    // removed, which is what lets a position found in one be used in the other.
    QString code;
    QString mask;

    int lineOf(qsizetype at) const { return static_cast<int>(code.left(at).count(u'\n')) + 1; }
};

// Reads the text once from start to end. At each position it decides whether a comment, a raw
// string or a quoted literal starts there and then skips the whole of it, so "//" inside a string
// is not taken for a comment and a quote inside a comment opens no string.
Source readSource(const QString& absolute, const QString& relative)
{
    QFile file(absolute);
    file.open(QIODevice::ReadOnly);
    Source source { relative, QString::fromUtf8(file.readAll()), {} };
    QString& code = source.code;
    QString mask = code;
    const qsizetype n = code.size();
    // The loop has no step of its own: each branch moves i past what it has read.
    for (qsizetype i = 0; i < n;) {
        if (code[i] == u'/' && i + 1 < n && code[i + 1] == u'/') {
            // Stops at the line feed and leaves it in place, so that line numbers stay right.
            while (i < n && code[i] != u'\n')
                code[i] = mask[i] = u' ', ++i;
        } else if (code[i] == u'/' && i + 1 < n && code[i + 1] == u'*') {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i) {
                // Line feeds inside the comment stay, for the same count of lines.
                if (code[i] != u'\n')
                    code[i] = mask[i] = u' ';
            }
        } else if (code[i] == u'R' && i + 1 < n && code[i + 1] == u'"') {
            // A raw string has to be recognized before a plain one, since quotes and backslashes
            // inside it do not have their usual meaning. Its end is ")", then the characters
            // between the first quote and "(", then a quote.
            const qsizetype open = code.indexOf(u'(', i);
            const QString close = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(close, open);
            // Position of the closing quote. For R"x(a)x" starting at 0, the "(" is at 3 and the
            // end mark ")x" plus quote is found at 5 with length 3, so stop is 7. Positions 2 to 6
            // are blanked and both quotes stay visible in mask.
            const qsizetype stop = end < 0 ? n : end + close.size() - 1;
            for (qsizetype j = i + 2; j < stop; ++j)
                mask[j] = u'_';
            // Goes past the closing quote; left on it, the next round would take it for the start
            // of a new string.
            i = stop + 1;
        } else if (code[i] == u'"' || (code[i] == u'\'' && !(i > 0 && code[i - 1].isDigit()))) {
            // An apostrophe right after a digit, as in 1'000, separates digits and does not get
            // here. Taken as an opening quote it would blank the code up to the next apostrophe.
            const QChar quote = code[i++];
            for (; i < n && code[i] != quote; ++i) {
                // Blanks the backslash and moves on to the character it escapes, which is blanked
                // below without being compared with the quote. An escaped quote thus does not end
                // the literal.
                if (code[i] == u'\\')
                    mask[i++] = u'_';
                mask[i] = u'_';
            }
            ++i;
        } else {
            ++i;
        }
    }
    source.mask = mask;
    return source;
}

// Reads the .cpp and .h files under src/, at any depth.
std::vector<Source> sources()
{
    std::vector<Source> result;
    // ONDES_SOURCE_DIR has to be a string literal, because it is joined with "/src/" when
    // compiled.
    const QString root = QStringLiteral(ONDES_SOURCE_DIR "/src/");
    QDirIterator it(
        root, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts off the root, so that the path has the form used in the tables, such as
        // "app/Menu.cpp".
        result.push_back(readSource(path, path.mid(root.size())));
    }
    return result;
}

// The arguments of the call whose "(" is at open, as [start, end) positions.
std::vector<std::pair<qsizetype, qsizetype>> arguments(const Source& source, qsizetype open)
{
    std::vector<std::pair<qsizetype, qsizetype>> result;
    int depth = 0;
    qsizetype start = open + 1;
    // Starts on the opening bracket itself, which brings the depth to 1; a comma separates
    // arguments at that depth alone. In "(a, g(b, c))" the results are "a" and " g(b, c)", with
    // the space kept.
    for (qsizetype i = open; i < source.mask.size(); ++i) {
        const QChar c = source.mask[i];
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u'}' || c == u']') && --depth == 0) {
            // The bracket that closes the call ends the last argument. For "()" this gives one
            // empty range rather than none.
            result.emplace_back(start, i);
            return result;
        } else if (c == u',' && depth == 1) {
            result.emplace_back(start, i);
            start = i + 1;
        }
    }
    // Reached when the call is not closed before the end of the file: the arguments ended by a
    // comma so far are returned, possibly none.
    return result;
}

// Turns the inside of a literal as written in the source into the text it stands for, so that it
// can be compared with a row of the language file.
QString decodeEscapes(const QString& body)
{
    QString text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (body[i] != u'\\' || i + 1 >= body.size()) {
            text += body[i];
            continue;
        }
        const QChar c = body[++i];
        if (c == u'n')
            text += u'\n';
        else if (c == u'r')
            text += u'\r';
        else if (c == u't')
            text += u'\t';
        else if (c == u'x' || c == u'u') {
            qsizetype j = i + 1;
            while (j < body.size() && j < i + 1 + (c == u'u' ? 4 : 8)
                && QStringLiteral("0123456789abcdefABCDEF").contains(body[j]))
                ++j;
            text += QChar(body.mid(i + 1, j - i - 1).toUShort(nullptr, 16));
            // Set to the last digit, because the loop's own step then moves to the character after
            // it.
            i = j - 1;
        } else
            text += c;
    }
    return text;
}

// The text of an argument made only of string literals, their wrappers and
// "+"; no value when anything else is in it.
std::optional<QString> literal(const Source& source, std::pair<qsizetype, qsizetype> argument)
{
    // Takes one piece at a time: a wrapper's name together with its "(", or a single bracket, plus
    // sign or space. The closing brackets of wrappers are thus consumed like the others.
    static const QRegularExpression wrapper(QStringLiteral(
        "^(QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView|QString::fromUtf8|QString::fromLatin1)"
        "\\s*\\(|^[()+\\s]"));
    static const QRegularExpression string(QStringLiteral("^(u8|u|U|L)?(R)?\"")); // from the mask
    QString text;
    // Tells an argument with an empty literal, which has a text, from one such as QString(), which
    // has no literal in it.
    bool found = false;
    qsizetype i = argument.first;
    // Each round takes one piece off the front or gives up. QStringLiteral("a") + "b" goes
    // wrapper, "a", bracket, space, plus, space, "b" and yields "ab"; literals that merely follow
    // each other are joined in the same way.
    while (i < argument.second) {
        const QString rest = source.mask.mid(i, argument.second - i);
        if (const auto match = wrapper.match(rest); match.hasMatch()) {
            i += match.capturedLength();
        } else if (const auto match = string.match(rest); match.hasMatch()) {
            const bool raw = !match.captured(2).isEmpty();
            const qsizetype open = i + match.capturedLength() - 1;
            // Quotes inside the literal are blanked in mask, so the next quote there is the
            // closing one.
            const qsizetype close = source.mask.indexOf(u'"', open + 1);
            // Same positions, but read from code, where the characters are still present.
            const QString body = source.code.mid(open + 1, close - open - 1);
            // The inside of a raw string still has its delimiter and brackets: the text lies
            // between the first "(" and the last ")" and has no escapes to decode.
            text += raw ? body.mid(body.indexOf(u'(') + 1, body.lastIndexOf(u')') - body.indexOf(u'(') - 1)
                        : decodeEscapes(body);
            found = true;
            i = close + 1;
            // Skips the suffixes _s and _L1 after the closing quote; left in place, they would
            // make the argument look like something other than a literal.
            if (source.mask.mid(i, 2) == u"_s" || source.mask.mid(i, 3) == u"_L1")
                i += source.mask[i + 1] == u's' ? 2 : 3;
        } else {
            // A name, a number or a call makes the whole argument unreadable, even after a
            // literal: "a" + name gives no value and has to be found in textVariables.
            return std::nullopt;
        }
    }
    if (!found)
        return std::nullopt;
    return text;
}

QString expression(const Source& source, std::pair<qsizetype, qsizetype> argument)
{
    // simplified trims the ends and turns each run of white space into one space, so an argument
    // split over lines, or with a comment blanked inside it, still matches its table entry.
    return source.code.mid(argument.first, argument.second - argument.first).simplified();
}

// A parameter list ("const QString& text") rather than a call.
bool isDeclaration(const QString& firstArgument)
{
    // Matches a type, then a space, "&" or "*", then a name and perhaps a default value. "const
    // QString& text" matches; "text()" and a quoted literal do not.
    static const QRegularExpression parameter(
        QStringLiteral("^(const\\s+)?[\\w:<>]+(\\s+|\\s*[&*]+\\s*)\\w+(\\s*=.*)?$"));
    // An empty argument list counts as a declaration as well: it has no text to check.
    return firstArgument.isEmpty() || parameter.match(firstArgument).hasMatch();
}

// --- What the code translates ------------------------------------------------

struct Found {
    QString chapter;
    QString text;
    // File and line of the call, such as "app/Menu.cpp:12", for the failure message.
    QString where;
};

struct Scan {
    std::vector<Found> texts;
    QStringList unknown; // calls in neither form, with the fix
    // Addresses of elements of textVariables. They stay valid because that vector is constant, and
    // they identify an entry when the unused ones are looked for.
    std::set<const TextVariable*> usedVariables;
};

// Returns the first match, or null. A second entry for the same file and expression would
// therefore never be used and would be reported as stale.
const TextVariable* textVariable(const QString& file, const QString& expression)
{
    for (const TextVariable& variable : textVariables) {
        if (file == QString::fromUtf8(variable.file) && expression == QString::fromUtf8(variable.expression))
            return &variable;
    }
    return nullptr;
}

// The text of a call: a literal, or the texts that the table gives for its
// variable; false when neither.
bool addTexts(Scan& scan, const Source& source, std::pair<qsizetype, qsizetype> argument,
    const std::optional<QString>& chapter, const QString& where)
{
    // A literal counts as handled even without a chapter: the problem is noted here with its own
    // remedy, and returning true keeps the caller from adding a second message about the text.
    if (const std::optional<QString> text = literal(source, argument)) {
        if (chapter)
            scan.texts.push_back({ *chapter, *text, where });
        else
            scan.unknown << where + QStringLiteral(": the chapter is not a literal; add \"") + source.path
                    + QStringLiteral("\" and its window's chapter to windowChapters");
        return true;
    }
    // From here on the chapter passed in is not used, since each text in the table brings its own.
    const TextVariable* variable = textVariable(source.path, expression(source, argument));
    if (variable == nullptr)
        return false;
    // Noted also when the entry has no texts, so that such an entry is not taken for a stale one.
    scan.usedVariables.insert(variable);
    for (const Text& text : variable->texts)
        scan.texts.push_back({ QString::fromUtf8(text.chapter), QString::fromUtf8(text.text), where });
    return true;
}

// No value for a file that is not in the table; addTexts then asks for an entry if the text is a
// literal.
std::optional<QString> windowChapter(const QString& file)
{
    const auto found = windowChapters.find(file);
    return found == windowChapters.end() ? std::nullopt : std::optional<QString>(found->second);
}

void scanCalls(Scan& scan, const Source& source)
{
    // The name may be followed by ">" before the bracket, as in a make_unique call, and the
    // bracket may be a brace. A letter, digit or underscore in front rules out longer names that
    // merely end in one of these.
    static const QRegularExpression call(QStringLiteral(
        "(?<![\\w])(Langue|Erreur|TxtTraduit|GroupeBoxTraduit|RadioBouton_Traduit|CaseAvecAide|MenuAvecTraduction)"
        "\\s*>?\\s*[({]"));
    // Searches mask, so a name inside a string or a comment is not taken for a call.
    for (auto it = call.globalMatch(source.mask); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // The pattern ends with the opening bracket, so the last matched character is where the
        // arguments start.
        const auto args = arguments(source, match.capturedEnd() - 1);
        if (args.empty() || isDeclaration(expression(source, args[0])))
            continue;
        const QString where = source.path + u':' + QString::number(source.lineOf(match.capturedStart()));
        // The ranges to check, each with its chapter if one is known; a CaseAvecAide can give two.
        std::vector<std::pair<std::pair<qsizetype, qsizetype>, std::optional<QString>>> texts;
        if (name == u"Langue") {
            // A literal second argument decides the chapter. When it is missing or not a literal,
            // the chapter of the window built in this file is used.
            const std::optional<QString> chapter = args.size() > 1 ? literal(source, args[1]) : std::nullopt;
            texts.push_back({ args[0], chapter ? chapter : windowChapter(source.path) });
        } else if (name == u"Erreur") {
            texts.push_back({ args[0], QStringLiteral("Errors") });
        } else if (name == u"MenuAvecTraduction") {
            texts.push_back({ args[0], QStringLiteral("Menus") });
        } else {
            // The controls take no chapter argument, so it has to come from the file they are
            // built in.
            texts.push_back({ args[0], windowChapter(source.path) });
            // Its second argument is a text too and is looked up in the same chapter.
            if (name == u"CaseAvecAide" && args.size() > 1)
                texts.push_back({ args[1], windowChapter(source.path) });
        }
        // What cannot be read is collected and not skipped, so that the first test fails and names
        // the call.
        for (const auto& [argument, chapter] : texts) {
            if (!addTexts(scan, source, argument, chapter, where))
                scan.unknown << where + QStringLiteral(": the text \"") + expression(source, argument)
                        + QStringLiteral("\" is not a literal; add it to textVariables with the texts it stands for");
        }
    }
}

Scan scanSources()
{
    // The results hold copied strings and addresses into textVariables, so they do not depend on
    // the sources, which are gone after the loop.
    Scan scan;
    for (const Source& source : sources())
        scanCalls(scan, source);
    return scan;
}

// --- Comparing with the file -------------------------------------------------

using Key = std::pair<QString, QString>; // chapter and text, folded: lookups ignore case

// Texts of the code and rows of the file must both pass through here before they are compared:
// ("App", "Hello") and ("APP", "hello") give the same key.
Key keyOf(const QString& chapter, const QString& text)
{
    return { chapter.toCaseFolded(), text.toCaseFolded() };
}

QString shown(const QString& text)
{
    // Works on a copy, because QString::replace changes the string it is called on.
    return QString(text).replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>"));
}

class LanguageFile : public ::testing::Test {
protected:
    // Runs for each test of the fixture, since each gets a new object: the file is loaded and the
    // sources are scanned again every time.
    LanguageFile()
    {
        // English has to be the language loaded, as its texts are the keys that the code passes.
        lang.load(QStringLiteral("English"));
        scan = scanSources();
    }

    TempDataFolder data { true };
    TranslationState lang;
    Scan scan;
};

} // namespace

TEST_F(LanguageFile, HoldsEveryTranslatedTextOfTheCode)
{
    // Folded keys of the file's rows; rows that differ in case alone fall together.
    std::set<Key> inFile;
    for (qsizetype row = 0; row < LANGAGE::Chapitre().size(); ++row)
        inFile.insert(keyOf(LANGAGE::Chapitre()[row], LANGAGE::Anglais()[row]));

    std::map<QString, QStringList> missing; // by chapter, as lines to paste
    // Keeps a text used in several places to one line of the report, naming the first call found.
    std::set<Key> listed;
    for (const Found& found : scan.texts) {
        const Key key = keyOf(found.chapter, found.text);
        // The insert is tried for missing texts alone; it succeeds the first time a key is seen,
        // and just then is a line added.
        if (inFile.count(key) == 0 && listed.insert(key).second)
            missing[found.chapter] << u'#' + found.text + QStringLiteral("        (") + found.where + u')';
    }
    QString report;
    for (const auto& [chapter, lines] : missing)
        report += QStringLiteral("[Chapter] ") + chapter + u'\n' + lines.join(u'\n') + u'\n';
    // This expectation and the next do not stop the test, so one run shows both the missing texts
    // and the unreadable calls.
    EXPECT_TRUE(missing.empty())
        << "These texts are translated by the code but missing from " << languageFilePath.toStdString()
        << ".\nAdd each \"#text\" line (without the place in brackets) to its chapter, or add the chapter: an "
           "empty line, then \"[Chapter] name\", then one \"#text\" line per text. The file's lines end with a "
           "carriage return alone and nothing follows the last text.\n"
        << report.toStdString();
    EXPECT_TRUE(scan.unknown.isEmpty()) << "Calls the check cannot read:\n" << scan.unknown.join(u'\n').toStdString();
}

TEST_F(LanguageFile, HoldsNoTextTheCodeNoLongerUses)
{
    // The opposite direction: the texts of the code become the set, and the rows of the file are
    // checked against it.
    std::set<Key> used;
    for (const Found& found : scan.texts)
        used.insert(keyOf(found.chapter, found.text));
    QStringList unused;
    std::set<Key> seen;
    for (qsizetype row = 0; row < LANGAGE::Chapitre().size(); ++row) {
        const QString& chapter = LANGAGE::Chapitre()[row];
        const QString& text = LANGAGE::Anglais()[row];
        const Key key = keyOf(chapter, text);
        // Repeats are tested first, so a second row is reported even when the code uses its text:
        // a lookup takes the first row. The keys are folded, so texts that differ in case alone
        // count as repeats.
        if (!seen.insert(key).second)
            unused << QStringLiteral("[Chapter] ") + chapter + QStringLiteral("  #") + shown(text)
                    + QStringLiteral("  (listed twice: the second is never used)");
        else if (used.count(key) == 0)
            unused << QStringLiteral("[Chapter] ") + chapter + QStringLiteral("  #") + shown(text);
    }
    EXPECT_TRUE(unused.isEmpty()) << "Remove these texts from " << languageFilePath.toStdString()
                                  << " (no code translates them; <CR> is a line end left in the text):\n"
                                  << unused.join(u'\n').toStdString();

    QStringList staleVariables;
    // By reference on purpose: the address taken below must be that of the table's own element. A
    // copy would have another address, and each entry would look stale.
    for (const TextVariable& variable : textVariables) {
        if (scan.usedVariables.count(&variable) == 0)
            staleVariables << QString::fromUtf8(variable.file) + u' ' + QString::fromUtf8(variable.expression);
    }
    EXPECT_TRUE(staleVariables.isEmpty()) << "textVariables entries that match no call any more:\n"
                                          << staleVariables.join(u'\n').toStdString();
}

TEST_F(LanguageFile, LoadsWithoutReportAndEachChapterOnce)
{
    EXPECT_TRUE(lang.errorLog.isEmpty()) << lang.errorLog.join(u'\n').toStdString();
    QStringList chapters; // one entry per chapter of the file, folded
    for (const QString& chapter : LANGAGE::Chapitre()) {
        // Rows of one chapter that follow each other become one entry, so App, App, Menus, App
        // leaves app, menus, app.
        if (chapters.isEmpty() || chapters.last() != chapter.toCaseFolded())
            chapters << chapter.toCaseFolded();
    }
    // removeDuplicates returns how many entries it took out: 1 for app, menus, app, and 0 when no
    // chapter comes back later in the file.
    EXPECT_EQ(chapters.removeDuplicates(), 0) << "a chapter name appears twice: the lookup only searches the first";
}
