/*
 * Checks the native file format, from the bytes written to the errors shown when reading goes
 * wrong. A file is a head string naming the version, then sections that start with a string tag.
 * Typically a test builds a document, takes its fileBytes, alters or cuts them, reads them into a
 * second document and compares what that one writes with a reference. Reading enters at
 * Fichier_LireComplet, with the stream at or after the head, or through NativeFileOpener, which
 * examines the head first. Other tests follow a save through its dialog, file, preview and
 * remembered path.
 */
#include "NativeFileSupport.h"
#include "core/View.h"

#include "DocumentDoubles.h"

#include "document/file/DocumentPreview.h"
#include "document/file/NativeFileHeader.h"
#include "document/file/NativeFileOpener.h"
#include "objects/ViewState.h"
#include "platform/Files.h"

#include "CoreTestState.h"
#include "DocumentTestAccess.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "board_generator/BoardGenerator.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

class NativeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saving records its path in the preferences, and a pin save proposes the Pads folder
        // under DossierData, so both must exist before a test runs. The folder lies under the test
        // state's own data path.
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("ONDES 4 Prefs"));
        Variables::DossierData = state.data.path() + QStringLiteral("English/");
        QDir().mkpath(Variables::DossierData + QStringLiteral("Pads"));
    }

    // Reads bytes written by the writer (the head included) into doc.
    static bool readBack(Class_Document& doc, const QByteArray& bytes)
    {
        // Taking the head off first leaves the stream at the first section. The check is EXPECT
        // because a failing ASSERT returns without a value, which a function returning bool cannot
        // do.
        ByteReader stream(bytes);
        EXPECT_EQ(stream.readString(), NativeFileHeader::current());
        return doc.Fichier_LireComplet(stream, true);
    }

    CoreTestState state;
    RecordingErrorDisplay errors;
    TestKindRecords kinds;
};

// Writes one layer in file order: red, green and blue as three integers, then name, type and
// mirror layer. Visibility has no place in the record.
void writeLayer(ByteWriter& out, int r, int g, int b, const char* name, int32_t type, int32_t mirror)
{
    for (int32_t component : { r, g, b })
        out.writeInt32(component);
    out.writeString(QString::fromUtf8(name));
    out.writeInt32(type);
    out.writeInt32(mirror);
}

// Text form of the page a document gets when the catalogue has none for it; lines end with a
// carriage return, and the origin is half of each size.
QString noneSizePage()
{
    return QStringLiteral("New page\rname : None\rsize H : 20000\rsize V : 10000\rorigin X : 10000\rorigin Y : 5000\r");
}

TEST_F(NativeFile, NewDocumentIsWrittenSectionBySection)
{
    // The expected bytes are put together by hand, value by value, so a change in the order of the
    // sections, in a tag or in a default makes the comparison fail.
    Class_Document doc;
    ByteWriter expected;
    expected.writeString(QStringLiteral("Document ONDES format 4.0 ONDS - ONDS"));
    expected.writeString(QStringLiteral("WindowConfig"));
    // Thirteen integers form the window block: these five, then four for each view. At four bytes
    // each they make 52 bytes, the distance that DocumentFileTags::BlockSize covers in the offset
    // check below.
    for (int32_t value : { 0, 0, 0, 0, 500 })
        expected.writeInt32(value);
    for (View side : { View::Schematic, View::Board }) {
        for (int32_t value : { ViewState::defaultGridStep(side), 0, 0, 100 })
            expected.writeInt32(value);
    }
    expected.writeString(QStringLiteral("Config imprimante"));
    expected.writeString(QString());
    expected.writeString(QStringLiteral("TailleR"));
    expected.writeString(noneSizePage());
    expected.writeString(QStringLiteral("TailleL"));
    expected.writeString(noneSizePage());
    expected.writeString(QStringLiteral("XYNextComp"));
    for (int i = 0; i < 4; ++i)
        expected.writeInt32(0);
    expected.writeString(QStringLiteral("Couches"));
    // The last index, not the count: 4 stands for five layers, 0 below for one sheet, and -1 for
    // an empty object list.
    expected.writeInt32(4);
    writeLayer(expected, 0x00, 0x00, 0x00, "Edges and pins", 0, 0);
    writeLayer(expected, 0x00, 0x00, 0xFF, "Components on components side", 1, 4);
    writeLayer(expected, 0x88, 0xFF, 0x00, "Copper on components side", 2, 3);
    writeLayer(expected, 0x00, 0x88, 0x00, "Copper on copper side", 2, 2);
    writeLayer(expected, 0x99, 0x99, 0xFF, "Components on copper side", 1, 1);
    expected.writeString(QStringLiteral("Feuilles"));
    expected.writeInt32(0);
    expected.writeString(QStringLiteral("Sheet 1"));
    expected.writeString(QStringLiteral("NombreObjets"));
    expected.writeInt32(-1);

    const QByteArray bytes = doc.fileBytes();
    EXPECT_EQ(bytes.toHex().toStdString(), expected.bytes().toHex().toStdString());
    // The head takes 38 bytes: the length byte 0x25, which is 37, and 37 characters. The literal
    // is split because the D of Document is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(bytes.left(38),
        QByteArray("\x25"
                   "Document ONDES format 4.0 ONDS - ONDS"));
    EXPECT_EQ(bytes.mid(38, 13),
        QByteArray("\x0C"
                   "WindowConfig"));
    // 38 head bytes plus 13 for the length and text of "WindowConfig" give 51, where the block
    // starts; the next tag comes right after the block.
    EXPECT_EQ(bytes.mid(51 + DocumentFileTags::BlockSize, 18),
        QByteArray("\x11"
                   "Config imprimante"));

    Class_Document back;
    // Set so that the check for false further down proves that reading cleared it.
    DocumentTestAccess::setModified(back, true);
    ASSERT_TRUE(readBack(back, bytes));
    EXPECT_EQ(back.fileBytes(), bytes);
    EXPECT_EQ(back.ListeFeuilles, doc.ListeFeuilles);
    EXPECT_EQ(back.Correspondance_Couche, (std::vector<int32_t> { 0, 1, 2, 3, 4 }));
    EXPECT_FALSE(back.Modifie());
    EXPECT_EQ(errors.reported(), "");
}

// Every tag the writer writes has a sample here, so a kind that joins the
// table joins this round trip (the test fails until its sample is added).
// A point list of three vertices, built as the tools build it.
template <class Kind, class... Extra> std::unique_ptr<ZeSuperObjet> withPoints(Class_Document& doc, Extra... extra)
{
    // Board curves are made from the document alone, schematic ones from a start position and an
    // extra argument. The size of the pack selects the constructor at compile time, so a Kind
    // needs just the one it uses.
    std::unique_ptr<Kind> object;
    if constexpr (sizeof...(Extra) > 0)
        object = std::make_unique<Kind>(0, 0, extra..., &doc);
    else
        object = std::make_unique<Kind>(&doc);
    // Naming std::pair on the first element fixes the element type, so the other two can be plain
    // braces.
    for (const auto& [x, y] : { std::pair { 0, 0 }, { 2540, 0 }, { 2540, 5080 } })
        object->NouveauPoint(x, y, -1);
    return object;
}

std::map<std::string, std::function<std::unique_ptr<ZeSuperObjet>(Class_Document&)>> samples()
{
    // Makers, not finished objects: an object is tied to the document passed to its constructor,
    // and a call must give a new one that the caller owns.
    return {
        { "T_Point", [](Class_Document& doc) { return std::make_unique<PointKind>(&doc, true, -5, 6, 1); } },
        { "T_Groupe", [](Class_Document& doc) { return sampleGroup(doc, 3); } },
        { "LR_Ensemble",
            [](Class_Document& doc) {
                // One schematic and one board member, so both families are read back from inside a
                // group.
                auto group = std::make_unique<ZeEnsemble>(&doc);
                group->SousObjets.push_back(std::make_unique<ZeLogiqueNoeud>(100, 200, &doc));
                group->SousObjets.push_back(std::make_unique<ZeRoutagePastille>(300, 400, &doc));
                return group;
            } },
        { "LR_Lien2", [](Class_Document& doc) { return std::make_unique<ZeLien>(1, 2, 3, 4, &doc); } },
        { "L_Texte",
            [](Class_Document& doc) {
                return std::make_unique<ZeLogiqueTexte>(QStringLiteral("R1"), 12, 5, 6, &doc);
            } },
        { "L_Courbe2", [](Class_Document& doc) { return withPoints<ZeLogiqueCourbe>(doc, 0); } },
        { "L_Noeud2", [](Class_Document& doc) { return std::make_unique<ZeLogiqueNoeud>(7, 8, &doc); } },
        { "L_BUS",
            [](Class_Document& doc) {
                auto bus = std::make_unique<ZeLogiqueBus>(0, 0, QStringLiteral("DATA"), &doc);
                bus->NouveauPoint(0, 0, -1);
                bus->NouveauPoint(4000, 0, -1);
                return bus;
            } },
        { "L_IOBus",
            [](Class_Document& doc) {
                return std::make_unique<ZeLogiqueIOBus>(10, 20, QStringLiteral("DATA-3"), 1, &doc);
            } },
        { "L_Polygone",
            [](Class_Document& doc) {
                auto polygon = std::make_unique<ZeLogiquePolygone>(false, &doc);
                for (const auto& [x, y] : { std::pair { 0, 0 }, { 3000, 0 }, { 0, 2000 } })
                    polygon->NouveauPoint(x, y, -1);
                return polygon;
            } },
        { "L_Rond2", [](Class_Document& doc) { return std::make_unique<ZeLogiqueRond>(0, 0, 500, 700, &doc); } },
        { "R_Courbe", [](Class_Document& doc) { return withPoints<ZeRoutageCourbe>(doc); } },
        { "R_Past", [](Class_Document& doc) { return std::make_unique<ZeRoutagePastille>(900, 800, &doc); } },
        { "R_PastEtendue",
            [](Class_Document& doc) {
                // The pad takes ownership of its outline, a whole polygon object, so the round
                // trip covers an object nested in another that is not a group.
                auto shape = std::make_unique<ZeRoutagePolygone>(-2000, -500, 2000, 500, &doc);
                return std::make_unique<ZeRoutagePastilleEtendue>(5000, 6000, 800, std::move(shape), &doc);
            } },
        { "R_Polygone",
            [](Class_Document& doc) { return std::make_unique<ZeRoutagePolygone>(0, 0, 2540, 1270, &doc); } },
        { "R_Rond", [](Class_Document& doc) { return std::make_unique<ZeRoutageRond>(0, 0, 1000, 1000, &doc); } },
        { "R_VTexte",
            [](Class_Document& doc) {
                // Accented letters test the text encoding, and the layer, rotation and mirroring
                // are applied after construction so that the record carries more than constructor
                // values.
                auto text = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("Été 7"), 300, -400, &doc);
                text->Couche_R = 3;
                text->Tourner(300, -400, -90, View::Board);
                text->Miroir(300, 0, true, View::Board);
                return text;
            } },
    };
}

TEST_F(NativeFile, DocumentOfEveryKindComesBackEqual)
{
    Class_Document doc;
    FakeViewState window;
    window.values = { 10, 20, 600, 400, 450, 1000, -30, 40, 200, 635, 50, -60, 400 };
    doc.FileTags = &window;
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    const auto makers = samples();
    // The table of kinds drives the loop, not the sample map, so a written tag without a sample
    // stops the test. Entries not marked as written are passed over, since the writer does not
    // produce their tags.
    for (const ObjectRecords::Entry& entry : ObjectRecords::entries()) {
        if (!entry.written)
            continue;
        const auto maker = makers.find(entry.tag);
        ASSERT_NE(maker, makers.end()) << "no sample for the kind of tag " << entry.tag;
        objects.push_back(maker->second(doc));
    }
    // Goes in last because the checks below pick it with back() and expect its layer 4.
    objects.push_back(std::make_unique<PointKind>(&doc, false, 70, 80, 4));
    fillSample(doc, std::move(objects));
    // Taken while the printer setup is still set; the second writing, after it is cleared, is what
    // the reread document must equal.
    const QByteArray bytes = doc.fileBytes();

    Class_Document back;
    FakeViewState backWindow;
    back.FileTags = &backWindow;
    ASSERT_TRUE(readBack(back, bytes));
    // The printer setup is not read back.
    doc.SettingPrint.clear();
    const QByteArray expected = doc.fileBytes();
    EXPECT_EQ(back.fileBytes(), expected);
    EXPECT_EQ(backWindow.values, window.values);
    EXPECT_EQ(backWindow.imports, 1);
    EXPECT_EQ(back.Objets.size(), doc.Objets.size());
    EXPECT_EQ(back.ListeFeuilles, doc.ListeFeuilles);
    EXPECT_EQ(back.Couches[2].Nom, QStringLiteral("Cuivre côté composants"));
    EXPECT_TRUE(back.Couches[4].Visible);
    EXPECT_EQ(back.PageL->Export(), doc.PageL->Export());
    EXPECT_EQ(back.PageR->Export(), doc.PageR->Export());
    EXPECT_EQ(back.Y_NextComp_PCB, 14);
    EXPECT_EQ(back.SettingPrint, QString());
    EXPECT_EQ(back.FeuilleEnCours, 0);
    EXPECT_EQ(back.Objets.back()->Couche_R, 4);
    // An object that still pointed at the document that wrote it would dangle once that document
    // is gone.
    EXPECT_EQ(back.Objets.back()->MonDoc, &back);

    // Without a window the block read is kept and written back.
    Class_Document windowless;
    ASSERT_TRUE(readBack(windowless, bytes));
    EXPECT_EQ(windowless.fileBytes(), expected);
    EXPECT_EQ(errors.reported(), "");
}

// The canvases of the window draw the pages read, not the ones they had.
TEST_F(NativeFile, TheWindowShowsThePagesRead)
{
    Class_Document doc;
    doc.SetPage(ClassPage(297000, 210000, 10, 20, true, QStringLiteral("A4 H")), View::Schematic);
    doc.SetPage(ClassPage(160000, 100000, 30, 40, false, QStringLiteral("100x160")), View::Board);
    QStringList log;
    FakeWindow window(log);
    Class_Document back;
    back.MyWindow = &window;
    ASSERT_TRUE(readBack(back, doc.fileBytes()));
    back.MyWindow = nullptr;
    ASSERT_NE(window.pageL, nullptr);
    ASSERT_NE(window.pageR, nullptr);
    // Addresses are compared, not just contents: when a read puts new page objects in the
    // document, a canvas not told of it would keep a pointer to a destroyed page.
    EXPECT_EQ(window.pageL, back.PageL.get());
    EXPECT_EQ(window.pageR, back.PageR.get());
    EXPECT_EQ(window.pageL->Export(), doc.PageL->Export());
    EXPECT_EQ(window.pageR->Export(), doc.PageR->Export());
}

// A sheet index past the sheets becomes 0 wherever the record lies: on a
// group member and on the labels of a bus and of a bus entry too.
TEST_F(NativeFile, SheetOutOfRangeBecomesZeroAtEveryDepth)
{
    Class_Document doc;
    auto group = std::make_unique<ZeEnsemble>(&doc);
    auto member = std::make_unique<ZeLogiqueCourbe>(0, 0, 1, &doc);
    member->AjouterPoint(1000, 0, -1);
    // The document has one sheet, index 0, so 7 is past the end and the -2 below is under the
    // start; both must come back as 0.
    member->Couche_L = 7;
    group->SousObjets.push_back(std::move(member));
    auto bus = std::make_unique<ZeLogiqueBus>(0, 0, QStringLiteral("D[0..7]"), &doc);
    bus->ObjTexte->Couche_L = 7;
    auto entry = std::make_unique<ZeLogiqueIOBus>(0, 0, QStringLiteral("D3"), 0, &doc);
    entry->ObjTexte->Couche_L = -2;
    doc.Objets.push_back(std::move(group));
    doc.Objets.push_back(std::move(bus));
    doc.Objets.push_back(std::move(entry));
    ASSERT_EQ(doc.ListeFeuilles.size(), 1);

    Class_Document back;
    ASSERT_TRUE(readBack(back, doc.fileBytes()));
    ASSERT_EQ(back.Objets.size(), 3u);
    EXPECT_EQ(dynamic_cast<ZeEnsemble&>(*back.Objets[0]).SousObjets.at(0)->Couche_L, 0);
    EXPECT_EQ(dynamic_cast<ZeLogiqueBus&>(*back.Objets[1]).ObjTexte->Couche_L, 0);
    EXPECT_EQ(dynamic_cast<ZeLogiqueIOBus&>(*back.Objets[2]).ObjTexte->Couche_L, 0);
    // Three indexes were wrong, two of 7 and one of -2, yet the read gives one report, for the
    // first met.
    EXPECT_EQ(errors.reported(), "2 : This sheet does not exist : 7\n");
}

TEST_F(NativeFile, SectionNamesIgnoreLetterCase)
{
    Class_Document doc;
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    objects.push_back(std::make_unique<PointKind>(&doc, false, 70, 80, 4));
    fillSample(doc, std::move(objects));
    doc.SettingPrint.clear();
    const QByteArray written = doc.fileBytes();
    QByteArray recased = written;
    // Changing case keeps the length, so the length byte in front of a tag stays right.
    for (const char* section : { "WindowConfig", "TailleR", "TailleL", "XYNextComp", "Couches", "Feuilles" })
        recased.replace(section, QByteArray(section).toUpper());
    recased.replace("NombreObjets", "nombreobjets");
    // Without this check, replacements that found nothing would let the test pass on an unchanged
    // file.
    ASSERT_NE(recased, written);

    Class_Document back;
    ASSERT_TRUE(readBack(back, recased));
    EXPECT_EQ(back.fileBytes(), written);
    EXPECT_EQ(errors.reported(), "");
}

// Without a "Couches" section the records name the document's own layers.
TEST_F(NativeFile, OlderRecordLayoutIsReadWithItsVariant)
{
    Class_Document doc;
    ByteWriter body;
    body.writeString(QStringLiteral("NombreObjets"));
    // Last index 0, so one record follows. Its tag ends in 0 and its fields hold no sheet: the
    // integers give layer 2 and X 30, and the sheet falls back to 0.
    body.writeInt32(0);
    body.writeString(QStringLiteral("T_Point0"));
    body.writeString(QStringLiteral("Oui"));
    for (int32_t value : { 2, 30, 40 })
        body.writeInt32(value);
    ByteReader stream(body.bytes());
    ASSERT_TRUE(doc.Fichier_LireComplet(stream, true));
    ASSERT_EQ(doc.Objets.size(), 1u);
    const auto& point = static_cast<const PointKind&>(*doc.Objets[0]);
    EXPECT_EQ(point.Couche_L, 0);
    EXPECT_EQ(point.Couche_R, 2);
    EXPECT_EQ(point.X, 30);
}

TEST_F(NativeFile, StreamFromTheFirstByteTakesTheHeadAsAnIgnoredTag)
{
    Class_Document doc;
    fillSample(doc, {});
    doc.SettingPrint.clear();
    const QByteArray bytes = doc.fileBytes();
    Class_Document back;
    // Unlike in readBack, the head is left in the stream. It is a string like any section tag and
    // unknown as one, so the reader passes over it and goes on with the sections.
    ByteReader stream(bytes);
    ASSERT_TRUE(back.Fichier_LireComplet(stream, false));
    EXPECT_EQ(back.fileBytes(), bytes);
}

TEST_F(NativeFile, LegacyOriginAndSizeSectionsMakeBothPages)
{
    ByteWriter body;
    body.writeString(QStringLiteral("Origine"));
    // The two sections order their values differently. Origins 1 and 2 go to PageR, 3 and 4 to
    // PageL; the sizes start with PageL, vertical first, so 10000 and 20000 make a page with SizeH
    // 20000 and SizeV 10000.
    for (int32_t value : { 1, 2, 3, 4 })
        body.writeInt32(value);
    body.writeString(QStringLiteral("Taille"));
    for (int32_t value : { 10000, 20000, 30000, 40000 })
        body.writeInt32(value);
    Class_Document doc;
    ByteReader stream(body.bytes());
    ASSERT_TRUE(doc.Fichier_LireComplet(stream, true));
    EXPECT_EQ(doc.PageL->Export(), ClassPage(20000, 10000, 3, 4, true, QString()).Export());
    EXPECT_EQ(doc.PageR->Export(), ClassPage(40000, 30000, 1, 2, true, QString()).Export());
    // Built from the size in thousands: 20000 by 10000 gives "20x10".
    EXPECT_EQ(doc.PageL->Name, QStringLiteral("20x10"));
}

// Where a save goes, by the state of the document.
struct DestinationCase {
    const char* label;
    bool hasPath;
    const char* name;
    bool modified;
    const char* expectedCall; // "" when no dialog is shown; %F stands for the folder
};

class Destination : public NativeFile, public ::testing::WithParamInterface<DestinationCase> { };

TEST_P(Destination, DialogAndWrite)
{
    const DestinationCase& c = GetParam();
    FakeSaveDialog dialog;
    const QString folder = state.data.path() + QStringLiteral("Designs/");
    QDir().mkpath(folder);
    // No extension, so the save has to add .OND before it writes.
    dialog.answer = folder + QStringLiteral("chosen");
    Class_Document doc;
    doc.CheminFichier = c.hasPath ? folder + QStringLiteral("old.OND") : QString();
    doc.NomDocument = QString::fromUtf8(c.name);
    DocumentTestAccess::setModified(doc, c.modified);

    ASSERT_TRUE(doc.Fichier_Enregistrer());
    const QString expectedCall = QString::fromUtf8(c.expectedCall).replace(QStringLiteral("%F"), folder);
    EXPECT_EQ(dialog.calls, expectedCall.isEmpty() ? QStringList() : QStringList { expectedCall });
    const QString written
        = expectedCall.isEmpty() ? folder + QStringLiteral("old.OND") : folder + QStringLiteral("chosen.OND");
    EXPECT_EQ(doc.CheminFichier, written);
    EXPECT_EQ(doc.NomDocument, QFileInfo(written).fileName());
    EXPECT_FALSE(doc.Modifie());
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(written, bytes));
    EXPECT_EQ(bytes, doc.fileBytes());
    EXPECT_EQ(Variables::Preferences->VALRead(QStringLiteral("LastDocuments"), QStringLiteral("Last Saved Doc Path")),
        written);
    EXPECT_FALSE(DocumentPreview::load(written).isNull());
}

// Without a path the plain dialog opens, even for an untitled name. With a path, a name such as
// "Untitled 2", "component" or "Pin" brings its own dialog, for the pin even when unmodified. Of
// the rest, an unmodified document gets Save As, and a modified one is written straight to its
// file.
INSTANTIATE_TEST_SUITE_P(NativeFile, Destination,
    ::testing::Values(DestinationCase { "NeverSaved", false, "Schema", true, "plain|Schema" },
        DestinationCase { "NeverSavedUntitled", false, "Untitled 3", true, "plain|Untitled 3" },
        DestinationCase { "Untitled", true, "Untitled 2", true, "Save…||%F|Untitled 2" },
        DestinationCase { "Component", true, "component", true,
            "Add a component in the library…|The component will be saved in current library.|%F|New component" },
        DestinationCase { "Pin", true, "Pin", false,
            "Add a pin in \"Pastilles\" folder|This component must contain only one object .|%F|New pin" },
        // Save As proposes the document's own file, in its folder.
        DestinationCase { "NotModified", true, "Board", false, "plain|%Fold.OND" },
        DestinationCase { "ModifiedWithPath", true, "Board", true, "" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NativeFile, CancelledDialogChangesNothing)
{
    // No answer is set, which the save takes as a cancel. Had the document been renamed or marked
    // as saved before the dialog returned, the checks would show it.
    FakeSaveDialog dialog;
    Class_Document doc;
    doc.NomDocument = QStringLiteral("Untitled 1");
    DocumentTestAccess::setModified(doc, true);
    EXPECT_FALSE(doc.Fichier_Enregistrer());
    EXPECT_EQ(doc.CheminFichier, QString());
    EXPECT_EQ(doc.NomDocument, QStringLiteral("Untitled 1"));
    EXPECT_TRUE(doc.Modifie());
    EXPECT_EQ(Variables::Preferences->VALRead(QStringLiteral("LastDocuments"), QStringLiteral("Last Saved Doc Path")),
        QString());
}

TEST_F(NativeFile, FailedWriteIsReportedAndKeepsTheDocumentModified)
{
    Class_Document doc;
    // The folder "missing" is not made, so the write fails. A path and a set modified flag lead
    // straight to the write, without a dialog.
    doc.CheminFichier = state.data.path() + QStringLiteral("missing/doc.OND");
    doc.NomDocument = QStringLiteral("doc.OND");
    DocumentTestAccess::setModified(doc, true);
    EXPECT_FALSE(doc.Fichier_Enregistrer());
    EXPECT_TRUE(doc.Modifie());
    EXPECT_EQ(errors.reported(),
        "2 : Error in writing file. " + doc.CheminFichier.toStdString() + " : No such file or directory\n");
    // A preview without its document would be left behind if it were written first.
    EXPECT_FALSE(Files::exists(NativeFileHeader::previewPath(doc.CheminFichier)));
}

TEST_F(NativeFile, SaveAsPinNeedsExactlyOneObject)
{
    FakeSaveDialog dialog;
    Class_Document doc;
    // Called with no objects, then with two; both calls stop before the dialog and leave the path
    // empty.
    doc.Enregistrer_Pastille();
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, false, 1, 2, 0));
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, false, 3, 4, 0));
    doc.Enregistrer_Pastille();
    EXPECT_EQ(errors.reported(),
        "3 : Sorry, but there is nothing to save\u00A0!\n"
        "3 : There can be one only object. Please associate all objects to resolve the problem.\n");
    EXPECT_TRUE(dialog.calls.isEmpty());
    EXPECT_EQ(doc.CheminFichier, QString());
}

TEST_F(NativeFile, SaveAsPinWritesInThePadFolderOrGivesThePathBack)
{
    FakeSaveDialog dialog;
    Class_Document doc;
    doc.CheminFichier = state.data.path() + QStringLiteral("board.OND");
    doc.NomDocument = QStringLiteral("board.OND");
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, false, 1, 2, 0));
    const QString pads = Variables::DossierData + QStringLiteral("Pads/");
    QStringList titles;
    FakeWindow window(titles);
    doc.MyWindow = &window;

    // With no answer set this call is cancelled. The document was named Pin for the dialog and
    // must get back the name and path it had.
    doc.Enregistrer_Pastille();
    EXPECT_EQ(dialog.calls,
        QStringList {
            "Add a pin in \"Pastilles\" folder|This component must contain only one object .|" + pads + "|New pin" });
    EXPECT_EQ(doc.CheminFichier, state.data.path() + QStringLiteral("board.OND"));
    EXPECT_EQ(doc.NomDocument, QStringLiteral("board.OND"));

    // An answer makes the second call succeed: the extension is added and the document now belongs
    // to the new pin file, no longer to board.OND.
    dialog.answer = pads + QStringLiteral("Round");
    doc.Enregistrer_Pastille();
    EXPECT_EQ(doc.CheminFichier, pads + QStringLiteral("Round.OND"));
    EXPECT_TRUE(Files::exists(pads + QStringLiteral("Round.OND")));
    EXPECT_EQ(errors.reported(), "");
    // The window's title follows every name the document takes.
    EXPECT_EQ(titles, (QStringList { "setTitle Pin", "setTitle board.OND", "setTitle Pin", "setTitle Round.OND" }));
    doc.MyWindow = nullptr;
}

QByteArray withHead(const QString& head, const QByteArray& writtenFile)
{
    ByteWriter out;
    out.writeString(head);
    // One length byte and 37 characters, the size of the current head, whatever the length of the
    // head put in its place.
    const int currentHeadBytes = 1 + 37;
    return out.bytes() + writtenFile.mid(currentHeadBytes);
}

TEST_F(NativeFile, Format3FileIsScaledAndLosesItsPath)
{
    Class_Document old;
    old.Objets.push_back(std::make_unique<PointKind>(&old, true, 1, 2, 0));
    old.Objets.push_back(std::make_unique<PointKind>(&old, false, 3, 4, 1));
    old.Objets.push_back(sampleGroup(old));
    // Schematic lengths grow by a factor of 500: this 400 by 300 page becomes 200000 by 150000,
    // and its origin 20, 10 becomes 10000, 5000. The board page is left as it is.
    old.PageL = std::make_unique<ClassPage>(400, 300, 20, 10, true, QStringLiteral("old"));
    old.PageR = std::make_unique<ClassPage>(100000, 160000, 1000, 2000, true, QStringLiteral("100x160"));

    Class_Document doc;
    doc.NomDocument = QStringLiteral("old.OND");
    doc.CheminFichier = QStringLiteral("/designs/old.OND");
    const auto result = NativeFileOpener::read(
        doc, withHead(QStringLiteral("Document ONDES format 3.0 ONDS - ONDS"), old.fileBytes()), true);
    ASSERT_EQ(result, NativeFileOpener::Result::Read);
    const auto& schematic = static_cast<const PointKind&>(*doc.Objets[0]);
    const auto& board = static_cast<const PointKind&>(*doc.Objets[1]);
    const auto& group = static_cast<const GroupKind&>(*doc.Objets[2]);
    // The same factor takes point 1, 2 to 500, 1000, while the board point keeps 3, 4. Group
    // members follow the rule one by one: the schematic one is scaled and the board one stays at
    // 9.
    EXPECT_EQ(std::pair(schematic.X, schematic.Y), std::pair(500, 1000));
    EXPECT_EQ(std::pair(board.X, board.Y), std::pair(3, 4));
    EXPECT_EQ(static_cast<const PointKind&>(*group.members[0]).X, 3500);
    EXPECT_EQ(static_cast<const PointKind&>(*group.members[1]).X, 9);
    EXPECT_EQ(doc.PageL->Export(), ClassPage(200000, 150000, 10000, 5000, true, QStringLiteral("old")).Export());
    EXPECT_EQ(doc.PageR->Export(), old.PageR->Export());
    EXPECT_EQ(doc.NomDocument, QStringLiteral("old.OND_V4"));
    // With the path gone, the next save has to ask where to write, so the converted document does
    // not replace the old file by itself.
    EXPECT_EQ(doc.CheminFichier, QString());
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(NativeFile, ScaledPageSaturatesInsteadOfOverflowing)
{
    Class_Document old;
    // 2000000000 times 500 does not fit in 32 bits. The result stops at INT32_MAX, or at its
    // negative for the origin, and not at INT32_MIN, which cannot be negated.
    old.PageL = std::make_unique<ClassPage>(2000000000, 300, -2000000000, 10, true, QStringLiteral("huge"));
    Class_Document doc;
    ASSERT_EQ(NativeFileOpener::read(
                  doc, withHead(QStringLiteral("Document ONDES format 3.0 ONDS - ONDS"), old.fileBytes()), false),
        NativeFileOpener::Result::Read);
    EXPECT_EQ(doc.PageL->SizeH, 2147483647);
    EXPECT_EQ(doc.PageL->OrigineX, -2147483647);
}

struct HeadCase {
    const char* label;
    QByteArray head; // the file's first bytes, length byte included
    NativeFileOpener::Result result;
    std::string report;
    // False when the head is refused: the document must not stay linked to a file it did not read.
    bool keepsPath;
};

class Head : public NativeFile, public ::testing::WithParamInterface<HeadCase> { };

TEST_P(Head, PicksTheVersion)
{
    const HeadCase& c = GetParam();
    Class_Document written;
    const QByteArray body = written.fileBytes().mid(38);
    Class_Document doc;
    doc.CheminFichier = QStringLiteral("/designs/file.OND");
    // The case with an empty head stands for an empty file, so the body is left off too.
    EXPECT_EQ(NativeFileOpener::read(doc, c.head.isEmpty() ? QByteArray() : c.head + body, true), c.result);
    EXPECT_EQ(errors.reported(), c.report);
    EXPECT_EQ(doc.CheminFichier.isEmpty(), !c.keepsPath);
    EXPECT_TRUE(doc.Objets.empty());
}

INSTANTIATE_TEST_SUITE_P(NativeFile, Head,
    ::testing::Values(HeadCase { "Current",
                          QByteArray("\x25"
                                     "Document ONDES format 4.0 ONDS - ONDS"),
                          NativeFileOpener::Result::Read, "", true },
        HeadCase { "CurrentInOtherCase",
            QByteArray("\x25"
                       "document ondes FORMAT 4.0 onds - ONDS"),
            NativeFileOpener::Result::Read, "", true },
        HeadCase { "Version2",
            QByteArray("\x09"
                       "ONDES_1.7"),
            NativeFileOpener::Result::Refused, "2 : Can't open V2 document /designs/file.OND\n", false },
        HeadCase { "Unknown",
            QByteArray("\x05"
                       "hello"),
            NativeFileOpener::Result::Refused,
            "2 : Bad file version\u00A0!\nFile version : hello (/designs/file.OND)\n", false },
        HeadCase { "ForeignBytes",
            QByteArray("\x08"
                       "a\rb\x01\xff\xc3\xa9\x7f"),
            NativeFileOpener::Result::Refused,
            "2 : Bad file version\u00A0!\nFile version : a?b??\u00E9? (/designs/file.OND)\n", false },
        // Bytes of no text, its first one taken as the head's length.
        HeadCase { "Garbage",
            QByteArray("\x17\xd4=\x9c\x00\x01\xfe\x80\x7f"
                       "ab\x1b[31m\xe2\x80\xaeZ\xc0\xafq\xf5",
                24),
            NativeFileOpener::Result::Refused,
            "2 : Bad file version\u00A0!\nFile version : ?=??????ab?[31m?Z??q? (/designs/file.OND)\n", false },
        HeadCase { "LongHeadIsCutShort", "\x50" + QByteArray(80, 'x'), NativeFileOpener::Result::Refused,
            "2 : Bad file version\u00A0!\nFile version : " + std::string(40, 'x') + "\u2026 (/designs/file.OND)\n",
            false },
        HeadCase { "Empty", QByteArray(), NativeFileOpener::Result::Refused,
            "2 : This file is empty : /designs/file.OND\n", false }),
    [](const auto& info) { return std::string(info.param.label); });

// A current file on disk, opened as File > Open opens it into a document
// that already holds content.
class WholeFile : public NativeFile {
protected:
    void SetUp() override
    {
        // Run first, since it sets up the preferences and folders the tests rely on.
        NativeFile::SetUp();
        std::vector<std::unique_ptr<ZeSuperObjet>> objects;
        objects.push_back(sampleGroup(written, 2));
        objects.push_back(std::make_unique<PointKind>(&written, false, 3, 4, 2));
        fillSample(written, std::move(objects));
        file = written.fileBytes();
        // One object is already in the open document, so a failed read that emptied or partly
        // filled it would show against before.
        open.Objets.push_back(std::make_unique<PointKind>(&open, true, 1, 1, 0));
        before = open.fileBytes();
    }

    NativeFileOpener::Result openFile(const QByteArray& bytes) { return openFile(bytes, open); }
    NativeFileOpener::Result openFile(const QByteArray& bytes, Class_Document& into)
    {
        // Starts from no reports, so that those found afterwards belong to this call, even when a
        // test calls it in a loop.
        errors.shown.clear();
        const QString path = state.data.file(QStringLiteral("board.OND"));
        Files::writeAtomically(path, bytes);
        QByteArray read;
        EXPECT_TRUE(Files::readAll(path, read));
        const NativeFileOpener::Result result = NativeFileOpener::read(into, read, false);
        QByteArray after;
        EXPECT_TRUE(Files::readAll(path, after));
        EXPECT_EQ(after, bytes) << "a read never changes the file";
        return result;
    }

    Class_Document written;
    QByteArray file;
    Class_Document open;
    QByteArray before;
};

// One report, so that the error window shows why: the reason and the byte
// the read stopped at.
TEST_F(WholeFile, EndingEarlyAnywhereFailsAndLeavesTheDocument)
{
    // From the head alone, 38 bytes, to one byte short of the file. ASSERT ends the loop at the
    // first bad size, and the trace names it.
    for (qsizetype size = 38; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        ASSERT_EQ(openFile(file.left(size)), NativeFileOpener::Result::Failed);
        EXPECT_EQ(open.fileBytes(), before);
        ASSERT_EQ(errors.shown.size(), 1u) << errors.reported();
        EXPECT_TRUE(errors.shown[0].first.startsWith(
            QStringLiteral("Error in reading file. Corrupted file. Call the Police. ")))
            << errors.reported();
        EXPECT_EQ(errors.shown[0].second, 2);
    }
}

TEST_F(WholeFile, DataAfterTheLastSectionIsReportedOnceAndIgnored)
{
    // A reread document is the measure, not the file itself: the sample's printer setup is written
    // but not read back, so the bytes of file would differ.
    Class_Document reference;
    ASSERT_EQ(NativeFileOpener::read(reference, file, false), NativeFileOpener::Result::Read);
    // Sizes are given because the bytes contain zeros, at which a plain C string would end. The
    // second tail looks like a one-letter tag followed by an integer.
    const QByteArray tails[] = { QByteArray(1000, '\0'), QByteArray("\x01Z\x00\x00\x00\x03", 6) };
    for (const QByteArray& tail : tails) {
        Class_Document fresh;
        ASSERT_EQ(openFile(file + tail, fresh), NativeFileOpener::Result::Read);
        EXPECT_EQ(fresh.fileBytes(), reference.fileBytes());
        EXPECT_EQ(errors.reported(),
            "2 : Data after the end of the document ignored, from byte " + std::to_string(file.size()) + "\n");
    }
}

TEST_F(WholeFile, ZeroBytesAfterTheHeadFailAtOnce)
{
    QByteArray zeros = file.left(38);
    zeros.append(QByteArray(8 << 20, '\0'));
    EXPECT_EQ(openFile(zeros), NativeFileOpener::Result::Failed);
    // The byte at offset 38 is a zero length, so an empty tag; reading it moves the stream to 39,
    // where the read stops.
    EXPECT_EQ(errors.reported(), "2 : Error in reading file. Corrupted file. Call the Police. 39\n");
    EXPECT_EQ(open.fileBytes(), before);
}

// The report gives the byte the read stopped at: the first empty tag, not
// the end of 200 MB.
TEST_F(WholeFile, TwoHundredMegabytesOfZerosStopAtTheFirstTag)
{
    QByteArray zeros = file.left(38);
    zeros.append(QByteArray(200 << 20, '\0'));
    EXPECT_EQ(NativeFileOpener::read(open, zeros, false), NativeFileOpener::Result::Failed);
    EXPECT_EQ(errors.reported(), "2 : Error in reading file. Corrupted file. Call the Police. 39\n");
}

// A tag put in a whole file just before its "Couches" section.
struct SectionTagCase {
    const char* label;
    QByteArray tag; // the String as stored: length byte and text
    bool passedOver;
};

class SectionTag : public WholeFile, public ::testing::WithParamInterface<SectionTagCase> { };

TEST_P(SectionTag, PrintableTagsArePassedOverOthersFailAtOnce)
{
    const SectionTagCase& tagCase = GetParam();
    // The length byte is part of the search, so the insertion point lies before the whole stored
    // string. The literal is split since the C of Couches is a hex digit.
    const qsizetype at = file.indexOf("\x07"
                                      "Couches");
    ASSERT_GT(at, 0);
    const QByteArray bytes = file.left(at) + tagCase.tag + file.mid(at);
    Class_Document reference;
    ASSERT_EQ(NativeFileOpener::read(reference, file, false), NativeFileOpener::Result::Read);
    errors.shown.clear();
    Class_Document fresh;
    if (tagCase.passedOver) {
        ASSERT_EQ(openFile(bytes, fresh), NativeFileOpener::Result::Read);
        EXPECT_EQ(fresh.fileBytes(), reference.fileBytes());
        EXPECT_EQ(errors.reported(), "");
    } else {
        ASSERT_EQ(openFile(bytes, fresh), NativeFileOpener::Result::Failed);
        // The stream has taken in the tag when it is refused, so the byte named is the first after
        // it: a 64-letter tag, stored in 65 bytes, gives at plus 65.
        EXPECT_EQ(errors.reported(),
            "2 : Error in reading file. Corrupted file. Call the Police. " + std::to_string(at + tagCase.tag.size())
                + "\n");
    }
}

QByteArray tagOf(const QByteArray& text)
{
    // The text must fit the single length byte, so at most 255 characters.
    return char(text.size()) + text;
}

// The limits are printable ASCII from space to tilde and 1 to 63 characters. 64 letters, an empty
// string, a control byte, 0x7f and bytes above it fail, even when they form valid UTF-8.
INSTANTIATE_TEST_SUITE_P(NativeFile, SectionTag,
    ::testing::Values(SectionTagCase { "OneLetter", tagOf("Z"), true },
        SectionTagCase { "SpacesAndSigns", tagOf(" a~b!{ }"), true },
        SectionTagCase { "SixtyThreeLetters", tagOf(QByteArray(63, 'q')), true },
        SectionTagCase { "SixtyFourLetters", tagOf(QByteArray(64, 'q')), false },
        SectionTagCase { "Empty", tagOf(QByteArray()), false },
        SectionTagCase { "ControlByte", tagOf("Zz\x01"), false }, SectionTagCase { "Delete", tagOf("Zz\x7f"), false },
        SectionTagCase { "Latin1Letter", tagOf("Z\xe9"), false },
        SectionTagCase { "Utf8Letter", tagOf("Z\xc3\xa9"), false }),
    [](const auto& info) { return std::string(info.param.label); });

// Read from its first byte, a stream with the current head is a whole file
// wherever it comes from (a pad shape here); a stream without head is not,
// and passes over every tag.
TEST_P(SectionTag, StreamsReadFromTheirFirstByte)
{
    const SectionTagCase& tagCase = GetParam();
    const qsizetype at = file.indexOf("\x07"
                                      "Couches");
    const QByteArray bytes = file.left(at) + tagCase.tag + file.mid(at);
    const QString padShape = state.data.file(QStringLiteral("pad.OND"));
    ASSERT_TRUE(Files::writeAtomically(padShape, bytes));
    Class_Document reader;
    errors.shown.clear();
    QString failure;
    // The pad shape still carries the head, so the strict rule applies and the outcome follows
    // passedOver. The failure comes back in the string; the error display gets nothing, as the
    // last check shows.
    EXPECT_EQ(reader.firstObjectOfFile(padShape, failure) != nullptr, tagCase.passedOver);
    EXPECT_EQ(failure.isEmpty(), tagCase.passedOver) << failure.toStdString();

    Class_Document reference;
    // Both streams start after the 38 head bytes, so neither shows a head, and even the empty and
    // the 64-letter tag are skipped. The reference is read the same way, to lose the same things.
    ByteReader referenceStream(file.mid(38));
    ASSERT_TRUE(reference.Fichier_LireComplet(referenceStream, false));
    Class_Document body;
    ByteReader stream(bytes.mid(38));
    EXPECT_TRUE(body.Fichier_LireComplet(stream, false));
    EXPECT_EQ(body.fileBytes(), reference.fileBytes());
    EXPECT_EQ(errors.reported(), "");
}

// A file whose head promises a document but whose body is cut or damaged.
struct DamagedBodyCase {
    const char* label;
    QByteArray body; // after the head
    // Concerns the 3.0 head; under the 4.0 head all these bodies fail, as they lack sections it
    // requires.
    bool format3Reads;
    qsizetype failsAt; // the byte the report names, from the file's start; -1 at its end
};

class DamagedBody : public NativeFile, public ::testing::WithParamInterface<DamagedBodyCase> { };

// A section with one layer, counted as last index 0. Together with an object list it is enough for
// a 3.0 body.
QByteArray layerTable()
{
    ByteWriter out;
    out.writeString(QStringLiteral("Couches"));
    out.writeInt32(0);
    writeLayer(out, 1, 2, 3, "Board", 1, 0);
    return out.bytes();
}

QByteArray emptyObjectList()
{
    ByteWriter out;
    out.writeString(QStringLiteral("NombreObjets"));
    // -1 as last index: the list is there but empty, which counts as having the section.
    out.writeInt32(-1);
    return out.bytes();
}

// A format-3.0 file needs its layers and its objects; a current one every
// section. Either is refused with one report naming the file, the reason
// and the byte, and the document stays empty.
TEST_P(DamagedBody, IsRefusedAsACutFile)
{
    const DamagedBodyCase& c = GetParam();
    // Both heads are 37 characters long, so a body starts at byte 38 and failsAt holds for either.
    for (const char* head : { "Document ONDES format 3.0 ONDS - ONDS", "Document ONDES format 4.0 ONDS - ONDS" }) {
        SCOPED_TRACE(head);
        const bool format3 = QByteArrayView(head).contains("3.0");
        ByteWriter out;
        out.writeString(QString::fromLatin1(head));
        const QByteArray bytes = out.bytes() + c.body;
        Class_Document doc;
        doc.CheminFichier = QStringLiteral("/designs/old.OND");
        errors.shown.clear();
        const auto result = NativeFileOpener::read(doc, bytes, true);
        if (format3 && c.format3Reads) {
            EXPECT_EQ(result, NativeFileOpener::Result::Read);
            EXPECT_EQ(errors.reported(), "");
            continue;
        }
        EXPECT_EQ(result, NativeFileOpener::Result::Failed);
        const qsizetype at = c.failsAt < 0 ? bytes.size() : c.failsAt;
        EXPECT_EQ(errors.reported(),
            "2 : Error in reading file. /designs/old.OND : Corrupted file. Call the Police. " + std::to_string(at)
                + "\n");
        EXPECT_TRUE(doc.Objets.empty());
    }
}

// 'L' is 76, so the junk's first tag ends at 38 + 1 + 76 = 115 and, being longer than 63
// characters, is refused there. Hello and World are short printable tags, passed over until the
// stream ends at byte 50 without the sections it needs.
INSTANTIATE_TEST_SUITE_P(NativeFile, DamagedBody,
    ::testing::Values(DamagedBodyCase { "HeadAlone", QByteArray(), false, -1 },
        DamagedBodyCase { "ZeroBytes", QByteArray(1000, '\0'), false, 39 },
        // 'L' is read as the length of a first tag of 76 characters.
        DamagedBodyCase { "PrintableJunk",
            "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore",
            false, 38 + 1 + 'L' },
        DamagedBodyCase { "PrintableTagsOnly", "\x05Hello\x05World", false, -1 },
        DamagedBodyCase { "LayersWithoutObjects", layerTable(), false, -1 },
        DamagedBodyCase { "ObjectsWithoutLayers", emptyObjectList(), false, -1 },
        DamagedBodyCase { "LayersAndObjects", layerTable() + emptyObjectList(), true, -1 }),
    [](const auto& info) { return std::string(info.param.label); });

// The board of a user's size, read back with foreign data after its object
// list: the data is reported once and the board comes back whole.
TEST_F(WholeFile, GeneratedBoardWithDataAfterItsObjectsIsReportedOnce)
{
    BoardGenerator::Options options;
    options.rowGroups = 1;
    const QByteArray board = BoardGenerator(options).build().document->fileBytes();
    Class_Document reference;
    ASSERT_EQ(NativeFileOpener::read(reference, board, false), NativeFileOpener::Result::Read);
    // Such tags would be passed over between sections. After the last section the reader no longer
    // looks for tags, so they count as foreign data like the zeros.
    QByteArray unknownTags;
    for (int i = 0; i < 100; ++i)
        unknownTags += tagOf("Unknown" + QByteArray::number(i));
    for (const QByteArray& tail : { QByteArray(100000, '\0'), unknownTags }) {
        Class_Document fresh;
        ASSERT_EQ(openFile(board + tail, fresh), NativeFileOpener::Result::Read);
        EXPECT_EQ(fresh.fileBytes(), reference.fileBytes());
        EXPECT_EQ(errors.reported(),
            "2 : Data after the end of the document ignored, from byte " + std::to_string(board.size()) + "\n");
    }
}

// An origin far outside 32 bits, in a document or a pad shape, is brought
// within +-INT32_MAX as it is read: the shift of a pad shape's object by
// minus its origins stays defined.
struct FarOriginCase {
    const char* label;
    const char* written;
    int32_t read;
};

class FarOrigin : public NativeFile, public ::testing::WithParamInterface<FarOriginCase> { };

TEST_P(FarOrigin, IsBroughtIntoRangeOnReading)
{
    const FarOriginCase& c = GetParam();
    Class_Document shape;
    // Eleven characters, as the origins the file is then given.
    shape.SetOrigine(-1111111111, -1111111111, View::Schematic);
    shape.SetOrigine(-1111111111, -1111111111, View::Board);
    shape.Objets.push_back(std::make_unique<ZeRoutageRond>(0, 0, 1000, 1000, &shape));
    QByteArray bytes = shape.fileBytes();
    // Padded on the left to the 11 characters it replaces, so "3000000000" gets one space and the
    // stored length of the page text stays true.
    const QByteArray written = QByteArray(c.written).rightJustified(11, ' ');
    // Two origins in each of two pages; a different count would mean that the replacement misses
    // one or hits something else.
    ASSERT_EQ(bytes.count("-1111111111"), 4);
    bytes.replace("-1111111111", written);

    Class_Document doc;
    ASSERT_EQ(NativeFileOpener::read(doc, bytes, false), NativeFileOpener::Result::Read);
    for (const ClassPage* page : { doc.PageL.get(), doc.PageR.get() })
        EXPECT_EQ(QPoint(page->OrigineX, page->OrigineY), QPoint(c.read, c.read));

    const QString path = state.data.file(QStringLiteral("far.OND"));
    ASSERT_TRUE(Files::writeAtomically(path, bytes));
    QString failure;
    // The reading document is a temporary that dies with this statement; the object belongs to the
    // caller and outlives it.
    const std::unique_ptr<ZeSuperObjet> object = Class_Document().firstObjectOfFile(path, failure);
    ASSERT_NE(object, nullptr) << failure.toStdString();
    const auto& pad = static_cast<const ZeRoutageRond&>(*object);
    // The circle starts at 0, 0 and is shifted by minus the origin: -2147483647 moves it to
    // 2147483647, the largest int32.
    EXPECT_EQ(QPoint(pad.X, pad.Y), QPoint(-c.read, -c.read));
    EXPECT_EQ(errors.reported(), "");
}

// The lowest int32 fits the type but is raised by one, because its negative, 2147483648, would not
// fit.
INSTANTIATE_TEST_SUITE_P(NativeFile, FarOrigin,
    ::testing::Values(FarOriginCase { "FarBelow", "-3000000000", -2147483647 },
        FarOriginCase { "FarAbove", "3000000000", 2147483647 },
        FarOriginCase { "LowestInt32", "-2147483648", -2147483647 }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NativeFileHeader, NamesAndSideFiles)
{
    // Case is ignored, and the last extension is the one that counts.
    EXPECT_TRUE(NativeFileHeader::isDocumentName(QStringLiteral("amp.ond")));
    EXPECT_FALSE(NativeFileHeader::isDocumentName(QStringLiteral("amp.ond.bak")));
    // The dot in the folder name is not taken for an extension, so .OND is added; a name with an
    // extension of its own is left alone.
    EXPECT_EQ(NativeFileHeader::withExtension(QStringLiteral("/a.b/amp")), QStringLiteral("/a.b/amp.OND"));
    EXPECT_EQ(NativeFileHeader::withExtension(QStringLiteral("/a/amp.x")), QStringLiteral("/a/amp.x"));
    // Beside the document, with a leading dot that hides it on Unix systems.
    EXPECT_EQ(NativeFileHeader::previewPath(QStringLiteral("/a/amp.OND")), QStringLiteral("/a/.amp.OND.preview.png"));
}

} // namespace
