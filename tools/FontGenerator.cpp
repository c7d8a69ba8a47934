// Writes the board font document from Hershey stroke data (Debian package
// hershey-fonts-data, public domain): codes 32 to 126 from the font's lines,
// and the Latin-1 letters with accents as a base letter plus accent strokes.
// Rebuild the shipped font with:
//   build-check/bin/ondes_font_generator /usr/share/hershey-fonts/rowmans.jhf "data/Ondes Datas/English/Font/default"

#include "board/Polices.h"
#include "board/ZeRoutageCourbe.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Stroke = std::vector<std::pair<int, int>>;
using GlyphStrokes = std::vector<Stroke>; // strokes in font units, y downward, about the glyph's centre

// Across, 20 units hold the strokes of the widest letters (M, W) in the 4 mm
// that a character slot stands for. Down, a capital fills the cell: its top
// (-12) on the cell's top edge, its baseline (9) on the bottom edge, so that
// a text's capitals are as high as the text.
constexpr int MicronsParUniteX = 200;
constexpr int HautMajuscule = -12;
constexpr int BaseMajuscule = 9;
constexpr int PremierCode = 32;
constexpr int Colonnes = 16;
constexpr int HautAccentMajuscule = -14;
constexpr int HautAccentMinuscule = -7;

// One glyph line: number, vertex count, margins, then coordinate pairs.
bool readGlyph(const QByteArray& line, GlyphStrokes& drawing)
{
    if (line.size() < 10)
        return false;
    const int count = line.mid(5, 3).trimmed().toInt();
    if (line.size() < 8 + 2 * count)
        return false;
    const int left = line[8] - 'R';
    const int droite = line[9] - 'R';
    const int centre = (left + droite) / 2;
    Stroke stroke;
    for (int i = 1; i < count; ++i) {
        const char cx = line[8 + 2 * i];
        const char cy = line[9 + 2 * i];
        if (cx == ' ' && cy == 'R') {
            if (stroke.size() > 1)
                drawing.push_back(stroke);
            stroke.clear();
            continue;
        }
        stroke.emplace_back(cx - 'R' - centre, cy - 'R');
    }
    if (stroke.size() > 1)
        drawing.push_back(stroke);
    return true;
}

GlyphStrokes accent(char kind, int t)
{
    switch (kind) {
    case '`':
        return { { { -2, t - 3 }, { 1, t } } };
    case '\'':
        return { { { 2, t - 3 }, { -1, t } } };
    case '^':
        return { { { -3, t }, { 0, t - 3 }, { 3, t } } };
    case '~':
        return { { { -3, t - 1 }, { -1, t - 3 }, { 1, t - 1 }, { 3, t - 3 } } };
    case ':':
        return { { { -2, t - 1 }, { -2, t } }, { { 2, t - 1 }, { 2, t } } };
    case 'o':
        return { { { 0, t - 4 }, { 2, t - 2 }, { 0, t }, { -2, t - 2 }, { 0, t - 4 } } };
    default:
        return { { { 0, 9 }, { 0, 11 }, { 2, 12 }, { 0, 14 }, { -1, 14 } } }; // cedilla
    }
}

// Latin-1 letters: code, base letter, accent.
struct AccentedLetter {
    int code;
    char base;
    char accent;
};

std::vector<AccentedLetter> lettresAccentuees()
{
    std::vector<AccentedLetter> list;
    const char* const accents = "`'^~:o";
    for (int i = 0; i < 6; ++i) {
        list.push_back({ 0xC0 + i, 'A', accents[i] });
        list.push_back({ 0xE0 + i, 'a', accents[i] });
        if (i != 5) {
            list.push_back({ 0xD2 + i, 'O', accents[i] });
            list.push_back({ 0xF2 + i, 'o', accents[i] });
        }
    }
    const char* const four = "`'^:";
    for (int i = 0; i < 4; ++i) {
        for (const auto& [code, base] : { std::pair { 0xC8, 'E' }, { 0xCC, 'I' }, { 0xD9, 'U' } }) {
            list.push_back({ code + i, base, four[i] });
            list.push_back({ code + 0x20 + i, static_cast<char>(base + 32), four[i] });
        }
    }
    list.push_back({ 0xC7, 'C', ',' });
    list.push_back({ 0xE7, 'c', ',' });
    list.push_back({ 0xD1, 'N', '~' });
    list.push_back({ 0xF1, 'n', '~' });
    list.push_back({ 0xDD, 'Y', '\'' });
    list.push_back({ 0xFD, 'y', '\'' });
    list.push_back({ 0xFF, 'y', ':' });
    return list;
}

// Font units down from the reference point to micrometres of the cell.
int drawingY(int y)
{
    const double fraction = static_cast<double>(y - HautMajuscule) / (BaseMajuscule - HautMajuscule);
    return static_cast<int>(std::lround(fraction * Polices::HauteurCellule)) - Polices::ReferenceY;
}

std::unique_ptr<ZeEnsemble> groupItem(int code, const GlyphStrokes& drawing, Class_Document& doc)
{
    const int refX = (code % Colonnes) * Polices::LargeurCellule + Polices::ReferenceX;
    const int refY = (code / Colonnes) * Polices::HauteurCellule + Polices::ReferenceY;
    auto glyph = std::make_unique<ZeEnsemble>(&doc);
    for (const Stroke& stroke : drawing) {
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        for (const auto& [x, y] : stroke)
            track->NouveauPoint(refX + x * MicronsParUniteX, refY + drawingY(y), track->pointCount());
        glyph->SousObjets.push_back(std::move(track));
    }
    glyph->Descri_Infos << QStringLiteral("ascii");
    glyph->Infos << QString::number(code);
    glyph->CalcMinMax();
    return glyph;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ondes_font_generator rowmans.jhf output\n");
        return 2;
    }
    const QStringList paths = FileNames::arguments(argc, argv);
    QByteArray source;
    if (!Files::readAll(paths[0], source)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<int, GlyphStrokes> dessins;
    int code = PremierCode;
    for (const QByteArray& line : source.split('\n')) {
        GlyphStrokes drawing;
        if (code < 127 && readGlyph(line, drawing))
            dessins[code++] = drawing;
    }
    for (const AccentedLetter& c : lettresAccentuees()) {
        GlyphStrokes drawing = dessins[c.base];
        const bool majuscule = c.base >= 'A' && c.base <= 'Z';
        const GlyphStrokes mark = accent(c.accent, majuscule ? HautAccentMajuscule : HautAccentMinuscule);
        drawing.insert(drawing.end(), mark.begin(), mark.end());
        dessins[c.code] = drawing;
    }
    Class_Document doc(false);
    doc.RoutageCoucheDeTravail = 0;
    for (const auto& [glyphCode, drawing] : dessins)
        doc.Objet_Ajouter(groupItem(glyphCode, drawing, doc), false);
    QString error;
    if (!Files::writeAtomically(paths[1], doc.fileBytes(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%zu glyphs\n", dessins.size());
    return 0;
}
