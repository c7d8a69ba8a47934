// The native file of a document: its writer, its reader and the choice of
// where a save goes.

#include "core/View.h"
#include "document/Class_Document.h"

#include "core/FileReports.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/file/DocumentPreview.h"
#include "document/file/NativeFileHeader.h"
#include "document/file/ObjectRecords.h"
#include "objects/MemberEdits.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/EventLoop.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/PrefetchAhead.h"
#include "platform/TextTools.h"
#include "ports/DocumentFileTags.h"
#include "ports/DocumentWindow.h"
#include "ports/SaveDialog.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int32_t MaxNesting = 64;
constexpr int64_t LayerRecordMinBytes = 5 * 4 + 1;

// The block a document without window writes: no frame, the views' default
// grid steps at 100 %.
QByteArray defaultViewState()
{
    ByteWriter block;
    for (int32_t value : { 0, 0, 0, 0, 500 })
        block.writeInt32(value);
    for (View side : { View::Schematic, View::Board }) {
        block.writeInt32(ViewState::defaultGridStep(side));
        block.writeInt32(0);
        block.writeInt32(0);
        block.writeInt32(100);
    }
    return block.bytes();
}

// Section names, like every text the reader compares, ignore letter case.
// They are ASCII: a tag is compared as bytes, without making a text of it,
// since a file may hold millions of tags the reader passes over.
bool is(QByteArrayView tag, const char* section)
{
    const QLatin1StringView name(section);
    return tag.size() == name.size() && QLatin1StringView(tag).compare(name, Qt::CaseInsensitive) == 0;
}

// A tag some other writer may have added: 1 to 63 printable ASCII
// characters. Anything else in a whole file is foreign data.
bool isPlausibleTag(QByteArrayView tag)
{
    constexpr qsizetype MaxTagLength = 63;
    if (tag.isEmpty() || tag.size() > MaxTagLength)
        return false;
    return std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The number of items of a list stored as its last index, or -1 when it is
// negative or more than the bytes left can hold.
int64_t listCount(ByteReader& stream, int64_t itemMinBytes)
{
    const int64_t count = int64_t { stream.readInt32() } + 1;
    if (stream.failed() || count < 0 || !stream.canRead(count, itemMinBytes)) {
        stream.fail();
        return -1;
    }
    return count;
}

} // namespace

// What a read has found so far; it enters the document only when the whole
// file was read.
struct Class_Document::FileContent {
    std::optional<std::vector<Couche>> layers;
    std::optional<QStringList> sheets;
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    std::unique_ptr<ClassPage> pageL;
    std::unique_ptr<ClassPage> pageR;
    std::optional<std::array<int32_t, 4>> nextComp;
    std::optional<QByteArray> viewState;
    std::array<int32_t, 4> legacyOrigin {}; // board X, Y, schematic X, Y
    bool printerSetup = false;
    bool objectList = false;
    bool foreignTag = false;
    // The stream started with the current head: a whole format-4.0 file,
    // which holds every section the writer writes and no foreign tag.
    bool wholeFile = false;
    // The stream started with the format-3.0 head: a whole file of that
    // format holds at least its layers and its objects, and no foreign tag.
    bool wholeFormat3 = false;

    bool complete() const
    {
        return viewState && printerSetup && pageR && pageL && nextComp && layers && sheets && objectList;
    }
    bool hasHead() const { return wholeFile || wholeFormat3; }
    bool holdsWhatItsHeadPromises() const
    {
        return (!wholeFile || complete()) && (!wholeFormat3 || (layers && objectList));
    }
};

QByteArray Class_Document::fileBytes()
{
    ByteWriter stream;
    writeFile(stream);
    return stream.bytes();
}

void Class_Document::writeFile(ByteWriter& stream)
{
    stream.writeString(NativeFileHeader::current());
    stream.writeString(QStringLiteral("WindowConfig"));
    if (FileTags != nullptr)
        FileTags->FileTags_Export(stream);
    else
        stream.writeRaw(viewStateBlock.size() == DocumentFileTags::BlockSize ? viewStateBlock : defaultViewState());
    stream.writeString(QStringLiteral("Config imprimante"));
    stream.writeString(SettingPrint);
    stream.writeString(QStringLiteral("TailleR"));
    stream.writeString(PageR->Export());
    stream.writeString(QStringLiteral("TailleL"));
    stream.writeString(PageL->Export());
    stream.writeString(QStringLiteral("XYNextComp"));
    for (int32_t value : { X_NextComp_SCH, Y_NextComp_SCH, X_NextComp_PCB, Y_NextComp_PCB })
        stream.writeInt32(value);
    stream.writeString(QStringLiteral("Couches"));
    stream.writeInt32(lastLayerIndex());
    for (const Couche& layer : Couches) {
        layer.Enregistrer(stream);
        EventLoop::yield();
    }
    stream.writeString(QStringLiteral("Feuilles"));
    stream.writeInt32(static_cast<int32_t>(ListeFeuilles.size()) - 1);
    for (const QString& sheet : ListeFeuilles) {
        stream.writeString(sheet);
        EventLoop::yield();
    }
    stream.writeString(QStringLiteral("NombreObjets"));
    stream.writeInt32(static_cast<int32_t>(Objets.size()) - 1);
    for (size_t i = 0; i < Objets.size(); ++i) {
        PrefetchAhead::entryAndContent(Objets, i + PrefetchAhead::Distance, i + PrefetchAhead::Distance / 2);
        Objets[i]->Enregistrer(stream);
        EventLoop::yield();
    }
    // A group cuts a field too long for the file as it writes it, without
    // showing it again on its members: the numbering's refresh would.
    numberingWatch.forget();
}

QString Class_Document::chooseDestination(SaveTarget target)
{
    const bool untitled = NomDocument.contains(LANGAGE::Langue(QStringLiteral("Untitled"), QStringLiteral("Document")));
    const bool component = TextTools::equalsIgnoreCase(
        NomDocument, LANGAGE::Langue(QStringLiteral("Component"), QStringLiteral("Document")));
    const bool pin
        = TextTools::equalsIgnoreCase(NomDocument, LANGAGE::Langue(QStringLiteral("Pin"), QStringLiteral("Document")));
    const bool ownFile = target == SaveTarget::OwnFile || (target == SaveTarget::Usual && modified);
    if (!CheminFichier.isEmpty() && ownFile && !untitled && !component && !pin)
        return CheminFichier;
    SaveDialog* dialog = SaveDialog::current();
    if (dialog == nullptr)
        return QString();
    const QString folder = CheminFichier.endsWith(u'/') ? CheminFichier : QFileInfo(CheminFichier).path() + u'/';
    QString chosen;
    if (CheminFichier.isEmpty() || !(untitled || component || pin)) {
        // The document's own file, in its folder, whatever the bytes of its name.
        QString proposed = NomDocument;
        if (!CheminFichier.isEmpty())
            proposed = CheminFichier.endsWith(u'/') ? CheminFichier + NomDocument : CheminFichier;
        chosen = dialog->askPlain(proposed);
    } else if (untitled) {
        chosen = dialog->ask(
            LANGAGE::Langue(QStringLiteral("Save…"), QStringLiteral("Document")), QString(), folder, NomDocument);
    } else if (component) {
        chosen = dialog->ask(
            LANGAGE::Langue(QStringLiteral("Add a component in the library…"), QStringLiteral("Document")),
            LANGAGE::Langue(
                QStringLiteral("The component will be saved in current library."), QStringLiteral("Document")),
            folder, LANGAGE::Langue(QStringLiteral("New component"), QStringLiteral("Document")));
    } else {
        chosen = dialog->ask(
            LANGAGE::Langue(QStringLiteral("Add a pin in \"Pastilles\" folder"), QStringLiteral("Document")),
            LANGAGE::Langue(
                QStringLiteral("This component must contain only one object ."), QStringLiteral("Document")),
            folder, LANGAGE::Langue(QStringLiteral("New pin"), QStringLiteral("Document")));
    }
    return chosen.isEmpty() ? chosen : NativeFileHeader::withExtension(chosen);
}

bool Class_Document::Fichier_Enregistrer(SaveTarget target)
{
    const QString destination = chooseDestination(target);
    if (destination.isEmpty())
        return false;
    // The document takes the new path and name only once the file is
    // written: a failed save leaves it where it was saved last.
    const QString path = FileNames::absolutePath(destination);
    QString reason;
    if (!Files::writeAtomically(path, fileBytes(), &reason)) {
        FileReports::writeFailed(path, reason);
        return false;
    }
    CheminFichier = path;
    // The settings file is text: a name that is not cannot be stored there.
    if (Variables::Preferences && !Files::hasForeignBytes(path))
        Variables::Preferences->Val_Write(QLatin1String(Variables::LastDocumentsChapter),
            QLatin1String(Variables::LastSavedDocPathKey), CheminFichier);
    SetName(Files::shownName(path.section(u'/', -1)));
    modified = false;
    CreerAppercu(false);
    if (!Appercu.isNull())
        DocumentPreview::store(Appercu, CheminFichier);
    return true;
}

void Class_Document::Enregistrer_Pastille()
{
    if (Objets.size() >= 2) {
        MethodesGlobales::Erreur(
            QStringLiteral("There can be one only object. Please associate all objects to resolve the problem."),
            QString(), 3);
        return;
    }
    if (Objets.empty()) {
        MethodesGlobales::Erreur(QStringLiteral("Sorry, but there is nothing to save\u00A0!"), QString(), 3);
        return;
    }
    const QString keptPath = CheminFichier;
    const QString keptName = NomDocument;
    CheminFichier = Files::childPath(Variables::DossierData, QStringLiteral("Pads")) + u'/';
    SetName(LANGAGE::Langue(QStringLiteral("Pin"), QStringLiteral("Document")));
    const QString padsFolder = CheminFichier;
    // A cancelled dialog leaves the pad-shape folder as the path.
    if (!Fichier_Enregistrer() && CheminFichier == padsFolder) {
        CheminFichier = keptPath;
        SetName(keptName);
    }
}

void Class_Document::CreerAppercu(bool showMessages)
{
    Appercu = DocumentPreview::build(*this, showMessages);
}

// Several files may be read one after the other: each report names its own.
QString Class_Document::inFile(const QString& detail) const
{
    return CheminFichier.isEmpty() ? detail : detail + QStringLiteral(" (") + CheminFichier + u')';
}

void Class_Document::reportReadFailure(const QString& message, const QString& detail)
{
    if (readFailureReported)
        return;
    readFailureReported = true;
    if (heldReadFailure != nullptr)
        *heldReadFailure = MethodesGlobales::errorText(message, detail);
    else
        MethodesGlobales::Erreur(message, inFile(detail), 2);
}

void Class_Document::reportBadIndex(const QString& message, int32_t index)
{
    if (badIndexReported)
        return;
    badIndexReported = true;
    MethodesGlobales::Erreur(message, inFile(QString::number(index)), 2);
}

bool Class_Document::Fichier_LireComplet(ByteReader& stream, bool check, QString* failure)
{
    resetReadReports();
    readDepth = 0;
    readFailureReported = false;
    heldReadFailure = failure;
    bool read = false;
    {
        // The drawing indexes do not hear of each object read (a view drawn
        // while the read yields builds one): they are built anew when next
        // asked.
        const MemberEdits reading(this);
        read = readWholeStream(stream, check);
    }
    drawingIndex = DrawingIndex(View::Board);
    schematicIndex = DrawingIndex(View::Schematic);
    heldReadFailure = nullptr;
    return read;
}

bool Class_Document::readWholeStream(ByteReader& stream, bool check)
{
    const std::vector<int32_t> keptMapping = Correspondance_Couche;
    // Records met before any "Couches" section name the document's own layers.
    if (Correspondance_Couche.empty()) {
        for (int32_t index = 0; index <= lastLayerIndex(); ++index)
            Correspondance_Couche.push_back(index);
    }
    FileContent content;
    bool read = true;
    int64_t sections = 0;
    for (bool first = true; read && !stream.atEnd() && !(content.wholeFile && content.complete()); first = false) {
        const QByteArrayView tag = stream.readStringBytes();
        const auto head
            = first ? NativeFileHeader::classify(QString::fromUtf8(tag)) : NativeFileHeader::Version::Unknown;
        if (head == NativeFileHeader::Version::Current)
            content.wholeFile = true;
        else if (head == NativeFileHeader::Version::Format3)
            content.wholeFormat3 = true;
        else
            read = readSection(stream, tag, content) && !stream.failed();
        // Zero bytes or any other foreign data stop a whole file at once.
        read = read && !(content.hasHead() && content.foreignTag);
        // An unknown tag is passed over in a few nanoseconds, less than a
        // look at the clock: millions of them yield now and then only.
        if (++sections % 4096 == 0)
            EventLoop::yield();
    }
    read = read && content.holdsWhatItsHeadPromises();
    QStringList sheets = ListeFeuilles;
    if (read && content.sheets) {
        if (!sheets.isEmpty())
            sheets.removeFirst();
        sheets += *content.sheets;
    }
    // A document needs a sheet and a layer.
    read = read && !sheets.isEmpty() && !(content.layers && content.layers->empty());
    if (!read) {
        reportReadFailure(QStringLiteral("Corrupted file. Call the Police."), QString::number(stream.position()));
        Correspondance_Couche = keptMapping;
        return false;
    }
    if (!stream.atEnd())
        MethodesGlobales::Erreur(QStringLiteral("Data after the end of the document ignored, from byte "),
            inFile(QString::number(stream.position())), 2);
    ListeFeuilles = sheets;
    takeContent(content);
    if (check)
        Electric_Verification(true, true, true);
    modified = false;
    return true;
}

void Class_Document::takeContent(FileContent& content)
{
    if (content.layers)
        Couches = std::move(*content.layers);
    for (Couche& layer : Couches) {
        if (layer.Couche_Miroire < 0 || layer.Couche_Miroire > lastLayerIndex()) {
            reportBadIndex(QStringLiteral("This mirror layer does not exist : "), layer.Couche_Miroire);
            layer.Couche_Miroire = 0;
        }
    }
    if (content.pageL)
        PageL = std::move(content.pageL);
    if (content.pageR)
        PageR = std::move(content.pageR);
    // The canvases show the pages read, not the ones just freed.
    if (MyWindow != nullptr) {
        MyWindow->setCanvasPage(View::Schematic, PageL.get());
        MyWindow->setCanvasPage(View::Board, PageR.get());
    }
    if (content.nextComp) {
        X_NextComp_SCH = (*content.nextComp)[0];
        Y_NextComp_SCH = (*content.nextComp)[1];
        X_NextComp_PCB = (*content.nextComp)[2];
        Y_NextComp_PCB = (*content.nextComp)[3];
    }
    if (content.viewState) {
        viewStateBlock = *content.viewState;
        if (FileTags != nullptr) {
            ByteReader block(viewStateBlock);
            FileTags->FileTags_Import(block);
        }
    }
    for (auto& object : content.objects) {
        object->forEachPart([this](ZeSuperObjet& part) {
            if (part.Couche_L < 0 || part.Couche_L > lastSheetIndex()) {
                reportBadIndex(QStringLiteral("This sheet does not exist : "), part.Couche_L);
                part.Couche_L = 0;
            }
        });
        Objets.push_back(std::move(object));
    }
    forgetChanges();
    orphansNone = false;
    boxChanged();
    Objets_Cheveux.everyNetChanged();
}

bool Class_Document::readSection(ByteReader& stream, QByteArrayView tag, FileContent& content)
{
    if (is(tag, "WindowConfig")) {
        content.viewState = stream.readRaw(DocumentFileTags::BlockSize);
    } else if (is(tag, "TailleR")) {
        content.pageR = std::make_unique<ClassPage>(stream.readString());
    } else if (is(tag, "TailleL")) {
        content.pageL = std::make_unique<ClassPage>(stream.readString());
    } else if (is(tag, "Origine")) {
        for (int32_t& value : content.legacyOrigin)
            value = stream.readInt32();
    } else if (is(tag, "Taille")) {
        const int32_t a = stream.readInt32();
        const int32_t b = stream.readInt32();
        const int32_t c = stream.readInt32();
        const int32_t d = stream.readInt32();
        const auto& origin = content.legacyOrigin;
        content.pageL = std::make_unique<ClassPage>(b, a, origin[2], origin[3], true, QString());
        content.pageR = std::make_unique<ClassPage>(d, c, origin[0], origin[1], true, QString());
    } else if (is(tag, "XYNextComp")) {
        std::array<int32_t, 4> values {};
        for (int32_t& value : values)
            value = stream.readInt32();
        content.nextComp = values;
    } else if (is(tag, "Feuilles")) {
        const int64_t count = listCount(stream, 1);
        QStringList sheets;
        for (int64_t i = 0; i < count && !stream.failed(); ++i) {
            sheets << stream.readString();
            EventLoop::yield();
        }
        content.sheets = sheets;
    } else if (is(tag, "Couches")) {
        const int64_t count = listCount(stream, LayerRecordMinBytes);
        std::vector<Couche> layers;
        Correspondance_Couche.clear();
        for (int64_t i = 0; i < count && !stream.failed(); ++i) {
            layers.emplace_back(stream);
            Correspondance_Couche.push_back(static_cast<int32_t>(i));
            EventLoop::yield();
        }
        content.layers = std::move(layers);
    } else if (is(tag, "Config imprimante")) {
        // The printer setup is not restored; its text is passed over.
        stream.readString();
        content.printerSetup = true;
    } else if (is(tag, "NombreObjets")) {
        content.objectList = readObjects(stream, content);
        return content.objectList;
    } else {
        // An unknown tag is passed over with nothing read for it.
        content.foreignTag = content.foreignTag || !isPlausibleTag(tag);
    }
    return true;
}

bool Class_Document::readObjects(ByteReader& stream, FileContent& content)
{
    const int64_t count = listCount(stream, 1);
    for (int64_t i = 0; i < count; ++i) {
        if (stream.atEnd())
            return false;
        std::unique_ptr<ZeSuperObjet> object = Fichier_LireObjet(stream);
        if (object == nullptr || stream.failed())
            return false;
        content.objects.push_back(std::move(object));
        EventLoop::yield();
    }
    return count >= 0;
}

std::unique_ptr<ZeSuperObjet> Class_Document::firstObjectOfFile(const QString& path, QString& failure)
{
    QByteArray bytes;
    if (!Files::readAll(path, bytes, nullptr, &failure))
        return nullptr;
    Class_Document source;
    ByteReader stream(bytes);
    if (!source.Fichier_LireComplet(stream, false, &failure) || source.Objets.empty())
        return nullptr;
    std::unique_ptr<ZeSuperObjet> object = std::move(source.Objets.front());
    source.Objets.erase(source.Objets.begin());
    object->Translater(-source.PageL->OrigineX, -source.PageL->OrigineY, View::Schematic);
    object->Translater(-source.PageR->OrigineX, -source.PageR->OrigineY, View::Board);
    return object;
}

std::unique_ptr<ZeSuperObjet> Class_Document::Fichier_LireObjet(ByteReader& stream)
{
    if (readDepth == 0)
        readFailureReported = false;
    const qsizetype start = stream.position();
    if (readDepth >= MaxNesting) {
        reportReadFailure(QStringLiteral("Corrupted file. Call the Police."), QString::number(start));
        stream.fail();
        return nullptr;
    }
    const QByteArrayView tag = stream.readStringBytes();
    const ObjectRecords::Entry* entry = stream.failed() ? nullptr : ObjectRecords::find(tag);
    if (entry == nullptr && !stream.failed()) {
        reportReadFailure(QStringLiteral("Unknown family object : "), QString::fromUtf8(tag));
        stream.fail();
    }
    std::unique_ptr<ZeSuperObjet> object;
    if (entry != nullptr) {
        ++readDepth;
        object = entry->read(stream, this, entry->version);
        --readDepth;
    }
    if (stream.failed()) {
        // The innermost record that failed reports; the records around it stay quiet.
        reportReadFailure(QStringLiteral("Corrupted file. Call the Police."), QString::number(start));
        return nullptr;
    }
    return object;
}
