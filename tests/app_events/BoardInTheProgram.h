#pragma once

#include "AppTestState.h"

#include "board_generator/BoardGenerator.h"
#include "palettes/NetRows.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// A generated board of 32 nets, none named, open in its window, its check
// run, beside the tool palette and the nets palette, its name filter on or
// off, the ratsnest shown or hidden.
class BoardInTheProgram : public ::testing::Test {
protected:
    BoardInTheProgram(bool filter, bool ratsnest)
    {
        App::installPalettes();
        globals.set(Variables::Voir_Fen_Potentiel, true);
        globals.set(Variables::Filtrer_NomPotentiel, filter);
        globals.set(Variables::VoirChevelu, ratsnest);
        AppHooks::get().showToolPalette();
        AppHooks::get().showNetsPalette();
        BoardGenerator::Options options;
        options.columns = 8;
        options.rowGroups = 1;
        app.core.data.write(QStringLiteral("board.OND"), BoardGenerator(options).build().document->fileBytes());
        App::OuvrirDocument(app.core.data.file(QStringLiteral("board.OND")), nullptr, true);
    }
    ~BoardInTheProgram() override
    {
        delete PalettePotentiels::existing();
        delete Palette::existing();
    }

    static Class_Document& document() { return *OpenDocuments::current(); }

    // The board's window in front, its nets computed; null when it did not come.
    static DocumentMainWindow* windowInFront()
    {
        if (!QTest::qWaitFor([] { return OpenDocuments::count() == 1 && !document().Electric_Potentiels.empty(); }))
            return nullptr;
        DocumentMainWindow* window = DocumentWindows::of(document());
        if (window == nullptr)
            return nullptr;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return paletteSettled() ? window : nullptr;
    }

    // The open's check and the refills it asks run after the nets are read:
    // the list is settled once a while passes without a rebuild.
    static bool paletteSettled()
    {
        QSignalSpy rebuilds(PalettePotentiels::existing()->ListeModel, &QAbstractItemModel::modelReset);
        for (int round = 0; round < 20; ++round) {
            rebuilds.clear();
            QTest::qWait(250);
            if (rebuilds.isEmpty())
                return true;
        }
        return false;
    }

    // The rows the palette shows, and those the document's nets make.
    static QStringList shown()
    {
        QStringList rows;
        const NetsListModel& model = *PalettePotentiels::existing()->ListeModel;
        for (int i = 0; i < model.rowCount(); ++i)
            rows << model.text(i);
        return rows;
    }
    static QStringList wanted()
    {
        QStringList rows;
        for (const NetRow& row : NetRows::GenererLIste(&document(), Variables::Filtrer_NomPotentiel).rows)
            rows << row.text;
        return rows;
    }

    AppTestState app;
    DocumentWindows windows;
    GlobalsGuard globals;
};
