// The sections written in slices, on threads, give the bytes of one pass:
// the golden files, the generated board's files and clipboard text, and the
// report of a coordinate out of the format.

#include "output/GerberSections.h"
#include "GerberTestSupport.h"
#include "TranslationState.h"
#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/file/BoardFontFile.h"
#include "document/file/NativeFileOpener.h"
#include "output/ExportGerber.h"
#include "platform/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

// The slices and threads of a run, put back afterwards.
class Slicing {
public:
    Slicing(size_t threadedFrom, size_t objectsPerSlice)
    {
        GerberSections::threadedFrom = threadedFrom;
        GerberSections::objectsPerSlice = objectsPerSlice;
    }
    ~Slicing()
    {
        GerberSections::threadedFrom = threaded;
        GerberSections::objectsPerSlice = perSlice;
    }
    Slicing(const Slicing&) = delete;
    Slicing& operator=(const Slicing&) = delete;

    // One slice on the main thread: one pass over each section.
    static Slicing onePass() { return { std::numeric_limits<size_t>::max(), std::numeric_limits<size_t>::max() / 2 }; }

private:
    size_t threaded = GerberSections::threadedFrom;
    size_t perSlice = GerberSections::objectsPerSlice;
};

using Texts = std::map<QString, QByteArray>;

// Answers each dialog with the proposed name in a folder.
class ToFolder : public ExportGerberDestination {
public:
    explicit ToFolder(const QString& folder)
        : folder(folder)
    {
    }
    QString ChoisirFichier(const QString& offer) override { return folder.filePath(offer); }
    void PressePapiers(const QString& text) override { clipboard = text; }

    QDir folder;
    QString clipboard;
};

// Every layer to a file of a fresh folder under the name the run proposes,
// then the clipboard's text under "clipboard".
Texts exporter(Class_Document& doc)
{
    QTemporaryDir dir;
    TestControls controls;
    ToFolder destination(dir.path());
    ExportGerber(controls, destination).Executer(&doc);
    Texts written;
    for (const QString& name : destination.folder.entryList(QDir::Files))
        Files::readAll(destination.folder.filePath(name), written[name]);
    controls.destination = ExportGerberControls::PressePapiers;
    ExportGerber(controls, destination).Executer(&doc);
    written[QStringLiteral("clipboard")] = destination.clipboard.toLatin1();
    return written;
}

class GerberSlices : public ::testing::TestWithParam<size_t> {
protected:
    GerberSlices()
    {
        Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    }
    ~GerberSlices() override { Polices::clearAll(); }

    Texts sliced(Class_Document& doc)
    {
        const Slicing slicing(1, GetParam());
        return exporter(doc);
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
};

TEST_P(GerberSlices, GiveTheGoldenFiles)
{
    const QString folder = QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/");
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(folder + QStringLiteral("Board.OND"), bytes));
    Class_Document doc;
    doc.SetName(QStringLiteral("Board.OND"));
    ASSERT_EQ(NativeFileOpener::read(doc, bytes, false), NativeFileOpener::Result::Read);
    Texts written = sliced(doc);
    written[QStringLiteral("Clipboard.gbr")] = written.extract(QStringLiteral("clipboard")).mapped();
    const QDir golden(folder + QStringLiteral("golden"));
    ASSERT_EQ(golden.entryList(QDir::Files).size(), static_cast<qsizetype>(written.size()));
    for (const auto& [name, text] : written) {
        QByteArray expected;
        ASSERT_TRUE(Files::readAll(golden.filePath(name), expected)) << name.toStdString();
        EXPECT_EQ(text, expected) << name.toStdString();
    }
    EXPECT_EQ(errors.reported(), "");
}

// Texts, tracks of three widths and pads of two sizes: slices end in the
// middle of runs of one aperture.
TEST_P(GerberSlices, GiveTheBytesOfOnePassOnTheGeneratedBoard)
{
    BoardGenerator::Options options;
    options.columns = 3;
    options.rowGroups = 1;
    const BoardGenerator::Board board = BoardGenerator(options).build();
    const Texts sliced = this->sliced(*board.document);
    const Texts whole = [&] {
        const Slicing onePass = Slicing::onePass();
        return exporter(*board.document);
    }();
    ASSERT_EQ(sliced.size(), whole.size());
    for (const auto& [name, text] : whole)
        EXPECT_EQ(sliced.at(name), text) << name.toStdString();
    EXPECT_GT(whole.at(QStringLiteral("clipboard")).count("G54D"), 50);
}

// The first coordinate out of the format in the order of one pass is the
// one reported, once, whichever slice met its own first.
TEST_P(GerberSlices, ReportTheFirstCoordinateOutOfTheFormatOfOnePass)
{
    GerberDocument board;
    for (int32_t i = 0; i < 12; ++i) {
        board.trackItem({ { 1000 * i, 0, 300 }, { 1000 * i, 1000, 300 } }, 2);
        if (i % 5 == 4)
            board.trackItem({ { 10000000 + i, 0, 300 }, { 0, 0, 300 } }, 3 - i % 2);
    }
    board.padItem(20000000, 0, 1600, 1600, 800);
    const Texts sliced = this->sliced(board.doc);
    const std::string reported = board.errors.reported();
    board.errors.shown.clear();
    const Texts whole = [&] {
        const Slicing onePass = Slicing::onePass();
        return exporter(board.doc);
    }();
    EXPECT_EQ(sliced, whole);
    EXPECT_EQ(reported, board.errors.reported());
    EXPECT_NE(reported.find("clamped : layer 0"), std::string::npos) << reported;
}

// Texts whose string changed since they were laid out, one a pad's shape:
// the run lays them out, on the main thread, and writes what they read now.
TEST_P(GerberSlices, WriteTextsAsTheyReadNow)
{
    const auto board = [](const QString& shown) {
        auto doc = std::make_unique<GerberDocument>();
        doc->doc.RoutageCoucheDeTravail = 1;
        for (int32_t i = 0; i < 6; ++i) {
            doc->add(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AB"), 1000, 5000 * i, &doc->doc));
            auto shape = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AB"), 0, 0, &doc->doc);
            doc->add(std::make_unique<ZeRoutagePastilleEtendue>(20000, 5000 * i, 800, std::move(shape), &doc->doc));
        }
        for (const auto& object : doc->doc.Objets) {
            auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(object.get());
            auto& text = static_cast<ZeRoutageNewTexte&>(pad != nullptr ? *pad->SousObjet : *object);
            text.Texte = shown;
        }
        return doc;
    };
    const auto changed = board(QStringLiteral("XY"));
    const Texts written = sliced(changed->doc);
    const auto fresh = board(QStringLiteral("XY"));
    for (const auto& object : fresh->doc.Objets) {
        auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(object.get());
        static_cast<ZeRoutageNewTexte&>(pad != nullptr ? *pad->SousObjet : *object).Definir_Rectangle_Cara();
    }
    const Texts expected = [&] {
        const Slicing onePass = Slicing::onePass();
        return exporter(fresh->doc);
    }();
    EXPECT_EQ(written, expected);
    EXPECT_NE(written, exporter(board(QStringLiteral("AB"))->doc));
}

// Words missing from the language file are reported once each, in the
// order one pass meets them, and written untranslated.
TEST_P(GerberSlices, ReportMissingWordsAsOnePassDoes)
{
    GerberDocument board;
    TranslationState lang;
    const QStringList window { "Mask", "Exportation GERBER ONDES 3.1 -- Project ", "layer", "Appertures",
        "Return to origin" };
    board.core.data.write(QStringLiteral("English/Ondes_Lang.txt"), languageFile({ "Pin" }, window));
    board.core.data.write(QStringLiteral("Francais/Ondes_Lang.txt"), languageFile({ "Pastille" }, window));
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    for (int32_t i = 0; i < 8; ++i) {
        board.trackItem({ { 1000 * i, 0, 300 }, { 1000 * i, 1000, 300 } }, 2);
        board.padItem(1000 * i, 5000, 1600, 1600, 800);
        board.polygonItem({ { 0, 0 }, { 100, 0 }, { 100, 100 } }, i % 2 == 0, 200, 3);
    }
    const Texts sliced = this->sliced(board.doc);
    const QStringList reported = lang.history;
    lang.history.clear();
    const Texts whole = [&] {
        const Slicing onePass = Slicing::onePass();
        return exporter(board.doc);
    }();
    EXPECT_EQ(sliced, whole);
    EXPECT_EQ(reported, lang.history);
    EXPECT_EQ(reported.filter(QStringLiteral("Missing word [Road/line]")).size(), 2) << "once a run";
    EXPECT_TRUE(whole.at(QStringLiteral("clipboard")).contains("G04 Pastille*"));
}

// Apertures numbered with two and three digits, and pads that select again
// what the pad before them selected, across the ends of slices: each
// number goes where its selection left room, and the bytes are those of
// one pass.
TEST_P(GerberSlices, NumberSelectionsOfEveryWidthAsOnePass)
{
    GerberDocument board;
    for (int32_t i = 0; i < 150; ++i) {
        board.padItem(2540 * i, 0, 1000 + 10 * i, 1000 + 10 * i, 800);
        board.padItem(2540 * i, 5000, 1600, 1600, 800);
        board.padItem(2540 * i, 10000, 1600, 1600, 800);
    }
    const Texts sliced = this->sliced(board.doc);
    const Texts whole = [&] {
        const Slicing onePass = Slicing::onePass();
        return exporter(board.doc);
    }();
    EXPECT_EQ(sliced, whole);
    const QByteArray& clipboard = whole.at(QStringLiteral("clipboard"));
    EXPECT_TRUE(clipboard.contains("G54D12*") && clipboard.contains("G54D158*")) << clipboard.left(2000).constData();
}

INSTANTIATE_TEST_SUITE_P(ObjectsPerSlice, GerberSlices, ::testing::Values(1, 2, 5, 64));

} // namespace
