#include "palettes/ToolPaletteModel.h"

#include "core/Variables.h"
#include "document/file/NativeFileHeader.h"
#include "platform/Files.h"

#include <stdexcept>

namespace {

constexpr char Chapitre[] = "Windows";
constexpr char CleHaut[] = "Main Floatting Top";
constexpr char CleGauche[] = "Main Floatting Left";
constexpr int32_t HautMinimum = 22;

} // namespace

const std::vector<ToolButtonSpec>& ToolPaletteModel::buttons()
{
    static const std::vector<ToolButtonSpec> table {
        { "BoutonScrollerMain", 0, -1, true, false, ToolCode::HandScroll, 231,
            "Scroll sheet by dragging with the mouse." },
        { "Boutonfleche", 31, -1, false, false, ToolCode::CancelTool, 199, "Stop current action = Esc key" },
        { "BoutonPipette", 65, -1, false, false, ToolCode::Pipette, 220,
            "Eyedropper. Pick up the properties of the clicked object." },
        { "boutonrefaire1", 96, -1, false, false, ToolCode::Measure, 232, "Measuring Tool. To measure !" },
        { "boutonrefaire", 130, -1, false, false, ToolCode::RepeatLast, 200, "Repeat last action = space key" },
        { "BoutLogicLien", 161, -1, false, false, ToolCode::Link, 191, "Schematic/PCB link" },
        { "FormePleineBTN", 516, -1, true, false, ToolCode::None, 228,
            "Press this button to create fill polygons. Select color below." },
        { "BoutonChoisirCouleur", 547, -1, false, false, ToolCode::None, 0, "Fill polygons colors." },
        { "Bouton_Orthogonal", 578, -1, true, false, ToolCode::None, 230,
            "orthogonality : make lines, roads and polygones ortogonal" },
        { "BoutLLiaison", 192, 0, false, false, ToolCode::Wire, 187, "Electric wire" },
        { "BoutLNoeud", 223, 0, false, false, ToolCode::Junction, 192, "Knot tool" },
        { "BoutonBus", 254, 0, true, false, ToolCode::Bus, 226, "BUS, to draw data bus." },
        { "BoutonBusIO", 285, 0, true, true, ToolCode::BusEntrySlash, 227,
            "BUS I/O. Used to create a linck between an object to BUS." },
        { "BoutonLogiqueLigne", 321, 0, false, false, ToolCode::SchematicLine, 193, "Lines tool" },
        { "BoutLogicRectangle", 352, 0, false, false, ToolCode::SchematicRectangle, 189, "Rectangle tool" },
        { "BoutLogicPolygone", 383, 0, false, false, ToolCode::SchematicPolygon, 228, "Polygon tool" },
        { "BoutonLOval", 414, 0, false, false, ToolCode::SchematicOval, 186, "Oval tool" },
        { "BoutLogicTexte", 445, 0, false, false, ToolCode::SchematicText, 225, "Text tool" },
        { "BoutLogicCorps", 480, 0, false, true, ToolCode::None, 0, "Text size" },
        { "BoutRoutPiste", 192, 1, false, false, ToolCode::Track, 190, "Road or line according to the working layer." },
        { "BoutRoutPastille", 223, 1, false, false, ToolCode::Pad, 188, "Pin" },
        { "BoutRoutRectangle", 254, 1, false, false, ToolCode::BoardRectangle, 189, "Rectangle tool" },
        { "BoutRoutPolygone", 285, 1, false, false, ToolCode::BoardPolygon, 228, "Polygon tool" },
        { "BoutRoutOval", 314, 1, false, false, ToolCode::BoardOval, 186, "Oval tool" },
        { "BoutonRoutTexte", 345, 1, false, false, ToolCode::BoardText, 225, "Text tool" },
        { "BoutonBiseauter", 381, 1, false, false, ToolCode::None, 212, "Bevel selected road" },
        { "BoutonBiseauter2", 412, 1, false, false, ToolCode::BevelCorner, 222, "Bevel corner road with mouse." },
        { "MenuTypePastilles", 485, 1, true, true, ToolCode::None, 188, "Wide pins menu." },
    };
    return table;
}

const ToolButtonSpec& ToolPaletteModel::bouton(const QString& name)
{
    for (const ToolButtonSpec& spec : buttons())
        if (name == QLatin1String(spec.name))
            return spec;
    throw std::out_of_range("no tool palette button " + name.toStdString());
}

const QStringList& ToolPaletteModel::buttonsToRelease()
{
    static const QStringList names { "Boutonfleche", "BoutLLiaison", "BoutonBus", "BoutonBusIO", "BoutLNoeud",
        "BoutLogicLien", "BoutonLogiqueLigne", "BoutLogicPolygone", "BoutLogicRectangle", "BoutonLOval",
        "BoutLogicTexte", "BoutRoutPiste", "BoutRoutPastille", "BoutRoutPolygone", "BoutRoutRectangle", "BoutRoutOval",
        "BoutonRoutTexte" };
    return names;
}

const QStringList& ToolPaletteModel::textSizes()
{
    static const QStringList sizes { "6", "7", "8", "9", "10", "12", "14", "18", "24", "36", "42", "72" };
    return sizes;
}

int32_t ToolPaletteModel::textSize(const QString& caption)
{
    bool ok = false;
    const int32_t size = caption.toInt(&ok);
    return ok && size > 0 ? size : TailleInitiale.toInt();
}

ToolCode ToolPaletteModel::codeBusIO(int32_t row, ToolCode code)
{
    if (row == 0)
        return ToolCode::BusEntrySlash;
    if (row == 1)
        return ToolCode::BusEntryBackslash;
    return code;
}

ToolPaletteModel::Frame ToolPaletteModel::placeAt(int32_t screenWidth, int32_t screenHeight)
{
    Frame frameRect;
    if (screenWidth > 1023) {
        frameRect.band = true;
        frameRect.height = 32;
        frameRect.width = 1030;
    }
    const int32_t centre = screenWidth / 2 - frameRect.width / 2;
    frameRect.top = HautMinimum;
    frameRect.left = centre;
    if (const Classe_Preference* prefs = Variables::Preferences.get()) {
        frameRect.top = prefs->Val_Read(Chapitre, CleHaut, HautMinimum);
        frameRect.left = prefs->Val_Read(Chapitre, CleGauche, centre);
    }
    // A place above or left of every screen is as lost as one beyond it.
    if (frameRect.top > screenHeight - frameRect.height || frameRect.top < 0)
        frameRect.top = 0;
    if (frameRect.left > screenWidth - frameRect.width || frameRect.left + frameRect.width < 0)
        frameRect.left = centre;
    return frameRect;
}

int32_t ToolPaletteModel::moveTo(int32_t top, int32_t left)
{
    top = std::max(top, HautMinimum);
    if (Classe_Preference* prefs = Variables::Preferences.get()) {
        prefs->Val_Write(Chapitre, CleHaut, top);
        prefs->Val_Write(Chapitre, CleGauche, left);
    }
    return top;
}

std::optional<QStringList> ToolPaletteModel::listPads(const QString& folder)
{
    if (!Files::isFolder(folder))
        return std::nullopt;
    QStringList rows;
    for (const QString& name : Files::listFolder(folder)) {
        const QString path = Files::childPath(folder, name);
        if (NativeFileHeader::isDocumentName(name) && !Files::isFolder(path))
            rows << name;
    }
    return rows;
}

QString ToolPaletteModel::padPath(bool down, const QString& folder, const QStringList& rows, int32_t& row)
{
    if (!down || rows.isEmpty())
        return {};
    if (row < 0 || row >= rows.size())
        row = 0;
    return Files::childPath(folder, rows[row]);
}
