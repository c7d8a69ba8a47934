#pragma once

#include "core/ClassPage.h"
#include "core/View.h"
#include "objects/Couche.h"

#include <QString>
#include <QStringList>

#include <boost/container/devector.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class ByteReader;
class ZeSuperObjet;

// An electrical list. An ungroup lets the members in at its front: the list
// moves its start rather than every entry of a big board.
using ElectricList = boost::container::devector<ZeSuperObjet*>;

// The document as its objects see it: all that an object may read or ask of
// the document it belongs to (its MonDoc). The document implements it; the
// objects never see the rest of the document, so that they sit below it.
class ObjectDocument {
public:
    ObjectDocument(const ObjectDocument&) = delete;
    ObjectDocument& operator=(const ObjectDocument&) = delete;

    // --- What the objects read: the views' state ---

    // The layer at index, or nullptr when there is none.
    // Inline: every object drawn asks for its layer.
    const Couche* layerAt(int32_t index) const
    {
        if (index < 0 || index >= static_cast<int32_t>(Couches.size()))
            return nullptr;
        return &Couches[static_cast<size_t>(index)];
    }
    int32_t lastLayerIndex() const { return static_cast<int32_t>(Couches.size()) - 1; }

    std::vector<Couche> Couches;
    QStringList ListeFeuilles;
    int32_t FeuilleEnCours = 0;
    int32_t RoutageCoucheDeTravail = 0;
    int32_t Potentiel_a_Montrer = -1;
    // The distance, in micrometres, within which the snap in progress
    // (Attirance_Detecter_Obj) takes a point: the pointer's snapping
    // distance at the zoom of its view.
    int32_t snapRadius = 0;
    // The page frames of the schematic (L) and board (R) views.
    std::unique_ptr<ClassPage> PageL;
    std::unique_ptr<ClassPage> PageR;

    // --- Where the objects register for a connectivity pass ---

    ElectricList Electric_List_Objet_Schema;
    ElectricList Electric_List_Objet_Routage;
    ElectricList Electric_List_Bus;
    // No entry of the lists lacks its net or copper group: a count found
    // none, and no number was cleared since. Inline: a whole check clears
    // every object's numbers.
    bool orphansNone = false;
    void numberCleared()
    {
        if (orphansNone)
            orphansNone = false;
    }

    // Objects moved to a layer of another kind, which may change what they
    // register without the lists following: the lists are as a rebuild
    // gives them only while the count stays as the rebuild left it.
    uint64_t layerKindChanges = 0;
    void layerChanged(int32_t before, int32_t after)
    {
        const Couche* from = layerAt(before);
        const Couche* to = layerAt(after);
        if (before != after && (from == nullptr || to == nullptr || from->Type != to->Type))
            ++layerKindChanges;
    }

    // --- What the objects ask ---

    // Grid step of the schematic view or the board view.
    virtual int32_t gridStep(View side) const = 0;
    // The document's layer for a layer index stored in the file being read.
    virtual int32_t storedLayerIndex(int32_t stored) = 0;
    virtual int32_t NmbOBJSel() const = 0;
    // Makes net the net shown and recolours every object.
    virtual void Chercher_Potentiel(int32_t net) = 0;
    // Display name of a net.
    virtual QString Electric_Potentiels_TrouverNom(int32_t net) const = 0;
    // Number of objects of the asked views whose text search reports text.
    virtual int32_t Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, bool highlight) = 0;
    // Takes objects in order, checked (a dissolved group's members); the
    // objects kept.
    virtual std::vector<ZeSuperObjet*> Objets_Ajouter(std::vector<std::unique_ptr<ZeSuperObjet>> objects) = 0;
    // Reads one tagged record (a group's member); nullptr, with the stream
    // failed, when it cannot be read.
    virtual std::unique_ptr<ZeSuperObjet> Fichier_LireObjet(ByteReader& stream) = 0;
    // The first object of the document file at path, its page origins moved
    // to (0, 0), in no document; nullptr when the file cannot be read or
    // holds no object, with failure set to why the file could not be read
    // (translated, for the caller's report).
    virtual std::unique_ptr<ZeSuperObjet> firstObjectOfFile(const QString& path, QString& failure) = 0;
    // The undo snapshot keeps the part's net numbers before they change.
    virtual void keepNetsForUndo(ZeSuperObjet& part) = 0;
    // A link of the net changed its net, its copper group or its board
    // point: the net's ratsnest lines are to be made again.
    virtual void linkChanged(int32_t net) = 0;
    // A part destroyed by an edit: the undo snapshot keeps it alive.
    virtual void keepAliveForUndo(std::unique_ptr<ZeSuperObjet> part) = 0;
    // The object's box changed: the drawing index and the lookup tables follow.
    virtual void boxChanged(const ZeSuperObjet& object) = 0;
    // A group starts (1) or ends (-1) editing its members (MemberEdits).
    virtual void memberEdits(int step) = 0;

protected:
    ObjectDocument() = default;
    ~ObjectDocument() = default;
};
