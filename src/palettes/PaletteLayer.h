#pragma once

#include "palettes/PaletteOndes.h"

#include "objects/Couche.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// The "Folios & Layers" palette: the sheets of the current document while
// the schematic is edited, its board layers while the board is edited.
class PaletteLayer : public PaletteOndes {
    Q_OBJECT
public:
    // The one palette, built on first use.
    static PaletteLayer* instance();
    // The palette when it is open, else nullptr.
    static PaletteLayer* existing();

    void RefaireListe(
        const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers, int32_t workingLayer);
    // 0 sheets, 1 layers.
    void setPage(int32_t page);
    // Every row deleted.
    void clearAll();

    void Event_Open() override;
    void Event_Close() override;

    QStackedWidget* PanelLayers = nullptr;
    QListWidget* ListeFeuille = nullptr;
    QListWidget* ListeCouche = nullptr;

private:
    PaletteLayer();

    void colourLayer(QListWidgetItem& item, const Couche& layer) const;
    void ListeCouche_CellClick(QListWidgetItem* item);
    void ListeCouche_CellAction(QListWidgetItem* item);
    void ListeCouche_DoubleClick(QListWidgetItem* item);
    void ListeFeuille_CellClick(QListWidgetItem* item);
    void ListeFeuille_CellAction(QListWidgetItem* item);
    void ListeFeuille_DoubleClick(QListWidgetItem* item);
};
