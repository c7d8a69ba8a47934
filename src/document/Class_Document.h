#pragma once

#include "document/ClassPage.h"
#include "document/Couche.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class ByteReader;
class ByteWriter;
class DocumentFileTags;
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

    // Native file (Class_Document_Fichier.cpp).
    // Chooses the destination, writes the file and its preview; False when
    // cancelled or when the file could not be written.
    bool Fichier_Enregistrer();
    // Saves a document of exactly one object as a pad shape.
    void Enregistrer_Pastille();
    // Reads the sections up to the end of the stream. A bad or truncated file
    // gives False, one level-2 report, and leaves the document as it was.
    bool Fichier_LireComplet(ByteReader& stream, bool check);
    // Reads one tagged record; nullptr, with the stream failed, when the tag
    // is unknown, the record is cut or records nest too deep.
    std::unique_ptr<ZeSuperObjet> Fichier_LireObjet(ByteReader& stream);
    // The file's bytes as the writer writes them.
    QByteArray Fichier_Contenu();
    void CreerAppercu(bool showMessages);
    std::unique_ptr<ClassPage> PageL = std::make_unique<ClassPage>(20000, 10000, 10000, 5000, true, QStringLiteral("None"));
    std::unique_ptr<ClassPage> PageR = std::make_unique<ClassPage>(20000, 10000, 10000, 5000, true, QStringLiteral("None"));
    QString SettingPrint;
    int32_t X_NextComp_SCH = 0;
    int32_t Y_NextComp_SCH = 0;
    int32_t X_NextComp_PCB = 0;
    int32_t Y_NextComp_PCB = 0;
    QImage Appercu; // null until the first build
    // The window's view-state block; while no window takes it, the block
    // read is kept and written back unchanged.
    DocumentFileTags* FileTags = nullptr;
    QByteArray VueEtat;

private:
    bool badIndexReported = false;

    // Native file reading (Class_Document_Fichier.cpp).
    struct FileContent;
    bool readSection(ByteReader& stream, const QString& tag, FileContent& content);
    bool readObjects(ByteReader& stream, FileContent& content);
    void takeContent(FileContent& content);
    void reportBadIndex(int32_t index);
    void reportReadFailure(const QString& detail);
    void writeFile(ByteWriter& stream);
    QString chooseDestination();
    int32_t readDepth = 0;
    bool readFailureReported = false;
};
