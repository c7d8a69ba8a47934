#pragma once

#include "palettes/PaletteOndes.h"

class BoutonAvecIcone;
class NetsListModel;
class QListView;
class QModelIndex;

// The "Electric levels" palette: the nets of the current document, bold when
// short-circuited and italic when the board does not finish them, and the
// buttons of the check, the ratsnest, the show-net mode and the name filter.
class PalettePotentiels : public PaletteOndes {
    Q_OBJECT
public:
    static PalettePotentiels* instance();
    static PalettePotentiels* existing();

    // Rebuilds the list from the current document's nets; never yields.
    void GenererLIste();

    void Event_Open() override;
    void Event_Close() override;

    QListView* ListeP = nullptr;
    NetsListModel* ListeModel = nullptr;
    BoutonAvecIcone* BoutonVerifElectrique = nullptr;
    BoutonAvecIcone* BoutonChevelu = nullptr;
    BoutonAvecIcone* Bouton_CherchePotentiel = nullptr;
    BoutonAvecIcone* Bouton_FiltrerNoms = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PalettePotentiels();

    BoutonAvecIcone* bouton(const char* name, int32_t left, bool toggle, int32_t picture, const char* description);
    void ListeP_DoubleClick(const QModelIndex& index);
    void BoutonVerifElectrique_Sup_Action();
};
