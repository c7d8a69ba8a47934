// Writes the generated board of one state and size as a document file, with
// the program's own writer, for measuring the program as a user meets it
// (scripts/measure_in_program.sh). The sizes are those of the benchmarks:
// 1x is the user's board, 4x and 16x double or quadruple its columns and
// row groups.
//
// Usage: make_board STATE SCALE OUT.OND
// STATE: finished, half-routed, unrouted, board-first or big-net; SCALE: 1, 4 or 16.

#include "board/Polices.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, BoardGenerator::State>, 5> States = { {
    { "finished", BoardGenerator::State::Finished },
    { "half-routed", BoardGenerator::State::HalfRouted },
    { "unrouted", BoardGenerator::State::Unrouted },
    { "board-first", BoardGenerator::State::BoardFirst },
    { "big-net", BoardGenerator::State::BigNet },
} };

std::optional<BoardGenerator::State> stateNamed(const QString& name)
{
    for (const auto& [known, state] : States)
        if (name == QLatin1String(known))
            return state;
    return std::nullopt;
}

// How many times the columns and the row groups are taken: the area grows by its square.
int32_t sideFor(const QString& scale)
{
    if (scale == u"1")
        return 1;
    if (scale == u"4")
        return 2;
    if (scale == u"16")
        return 4;
    return 0;
}

int usage()
{
    std::fprintf(stderr,
        "Usage: make_board STATE SCALE OUT.OND\n"
        "STATE: finished, half-routed, unrouted, board-first or big-net; SCALE: 1, 4 or 16\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = FileNames::arguments(argc, argv);
    if (arguments.size() != 3)
        return usage();
    const std::optional<BoardGenerator::State> state = stateNamed(arguments[0]);
    const int32_t side = sideFor(arguments[1]);
    if (!state || side == 0)
        return usage();
    // The board texts are laid out in the stroke font, as in the benchmarks.
    Variables::DossierData = Files::dataFolder() + QStringLiteral("English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    if (Polices::glyphFor('A') == nullptr)
        std::fprintf(
            stderr, "No stroke font in %s: the board texts have no strokes.\n", qPrintable(Variables::DossierData));

    BoardGenerator::Options options;
    options.columns *= side;
    options.rowGroups *= side;
    options.state = *state;
    const BoardGenerator::Board board = BoardGenerator(options).build();
    QString error;
    if (Files::writeAtomically(arguments[2], board.document->fileBytes(), &error))
        return 0;
    std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[2]), qPrintable(error));
    return 1;
}
