#pragma once

class Class_Document;
class ZeSuperObjet;

// The net and copper-group computations the document runs after its own
// edits. Each does nothing here; the connectivity code replaces them, and
// tests put a recording one in a document's Connectivite.
class DocumentConnectivity {
public:
    virtual ~DocumentConnectivity() = default;

    // Gives one entry of the schematic electrical list its net.
    virtual void Electric_Verif_ObjetL(Class_Document&, ZeSuperObjet&) { }
    // Gives one entry of the board electrical list its copper group.
    virtual void Electric_Verif_ObjetR(Class_Document&, ZeSuperObjet&) { }
    // Recomputes every net that holds a selected object.
    virtual void Electric_Potentiel_Selection_L(Class_Document&) { }
};
