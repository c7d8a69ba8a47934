#pragma once

#include "document/Couche.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class DocumentWindow;
class ZeSuperObjet;

// One open design: the objects of both views, the board layers, the sheets
// and the state the editing window shows.
class Class_Document {
public:
    // A new document: one sheet and the five default layers; no window.
    Class_Document();
    ~Class_Document();
    Class_Document(const Class_Document&) = delete;
    Class_Document& operator=(const Class_Document&) = delete;

    // The layer at index, or nullptr when there is none.
    const Couche* layerAt(int32_t index) const;
    int32_t lastLayerIndex() const { return static_cast<int32_t>(Couches.size()) - 1; }
    // Grid step of the schematic view (side True) or the board view: the
    // window's, or the view's default for a document without a window.
    int32_t gridStep(bool side) const;
    // The document's layer for a layer index stored in the file being read.
    // An index without entry becomes 0; the first such index of a read is
    // reported (resetReadReports starts a read).
    int32_t storedLayerIndex(int32_t stored);
    void resetReadReports() { badIndexReported = false; }

    int32_t NmbOBJSel() const { return static_cast<int32_t>(ObjetsSelectionnes.size()); }
    // Makes net the net shown (0 is refused) and recolours every object.
    void Chercher_Potentiel(int32_t net);
    // Display name of a net; empty while the document keeps no net table.
    QString Electric_Potentiels_TrouverNom(int32_t net) const;
    // Keeps the objects (or the selected ones) on their layers after the
    // layer list changed; marks the document modified.
    void Couches_Changer(bool insert, int32_t layer, int32_t newLayer, bool selectionOnly);

    std::vector<std::unique_ptr<ZeSuperObjet>> Objets;
    bool Modifie = false;
    QString CheminFichier;
    std::vector<Couche> Couches;
    std::vector<ZeSuperObjet*> ObjetsSelectionnes;
    std::vector<int32_t> Correspondance_Couche;
    QStringList ListeFeuilles;
    int32_t FeuilleEnCours = 0;
    int32_t Potentiel_a_Montrer = -1;
    std::vector<ZeSuperObjet*> Electric_List_Objet_Schema;
    std::vector<ZeSuperObjet*> Electric_List_Objet_Routage;
    QString NomDocument;
    DocumentWindow* MyWindow = nullptr;
    std::vector<std::unique_ptr<ZeSuperObjet>> Objets_Cheveux;
    int32_t RoutageCoucheDeTravail = 0;

    // Buses register here rather than in the schematic electrical list; the
    // bus entries read it to name their nets.
    std::vector<ZeSuperObjet*> Electric_List_Bus;

private:
    bool badIndexReported = false;
};
