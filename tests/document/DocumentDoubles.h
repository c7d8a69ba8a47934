#pragma once

// Stand-ins for the window, the palettes and the connectivity code, and a
// small object kind, all writing what they are asked into one shared log so
// that the order of the calls shows.

#include "SettingsSnapshot.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/nets/DocumentConnectivity.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "ports/DocumentChange.h"
#include "ports/DocumentPalettes.h"
#include "ports/DocumentWindow.h"
#include "ports/DocumentWindowFactory.h"
#include "ports/Redraw.h"

#include <QStringList>

#include <utility>

// How the window doubles log a redraw the document asks for.
inline QString redrawEntry(Redraws layers, View side)
{
    return QStringLiteral("Dessiner %1 %2 %3 %4")
        .arg(layers.testFlag(Redraw::Background))
        .arg(layers.testFlag(Redraw::Document))
        .arg(layers.testFlag(Redraw::Temporary))
        .arg(side == View::Schematic);
}

// How the doubles log an edit's announcement: "changed" with its kinds and
// its views, "Objects+Nets in 01" for objects and nets on the board alone.
inline QString changeEntry(const DocumentChange& change)
{
    static const std::pair<DocumentChange::Kind, const char*> names[] = { { DocumentChange::Objects, "Objects" },
        { DocumentChange::SelectedObjects, "SelectedObjects" }, { DocumentChange::Selection, "Selection" },
        { DocumentChange::Nets, "Nets" }, { DocumentChange::SheetsAndLayers, "SheetsAndLayers" },
        { DocumentChange::Page, "Page" }, { DocumentChange::Highlights, "Highlights" } };
    QStringList kinds;
    for (const auto& [kind, name] : names)
        if (change.has(kind))
            kinds << QString::fromLatin1(name);
    return QStringLiteral("changed %1 in %2%3")
        .arg(kinds.join(u'+'))
        .arg(change.shows(View::Schematic))
        .arg(change.shows(View::Board));
}

class FakeWindow : public DocumentWindow {
public:
    explicit FakeWindow(QStringList& log)
        : log(log)
    {
    }
    int32_t Get_PasGrille(View side) const override { return side == View::Schematic ? 500 : 635; }
    void activer_Document() override { log << "activer_Document"; }
    void setTitle(const QString& title) override { log << "setTitle " + title; }
    void setCanvasPage(View side, ClassPage* page) override
    {
        (side == View::Schematic ? pageL : pageR) = page;
        log << QStringLiteral("setCanvasPage %1").arg(side == View::Schematic);
    }
    void Close() override { log << "Close"; }

    QStringList& log;
    ClassPage* pageL = nullptr;
    ClassPage* pageR = nullptr;
};

class RecordingPalettes : public DocumentPalettes {
public:
    explicit RecordingPalettes(QStringList& log)
        : log(log)
    {
        DocumentPalettes::install(this);
    }
    ~RecordingPalettes() override { DocumentPalettes::install(nullptr); }
    void RefaireListe(const QStringList& sheets, int32_t currentSheet, const std::vector<Couche>& layers,
        int32_t workingLayer) override
    {
        log << QStringLiteral("RefaireListe %1 sheets, sheet %2, %3 layers, layer %4")
                   .arg(sheets.size())
                   .arg(currentSheet)
                   .arg(layers.size())
                   .arg(workingLayer);
    }
    void GenererLIste() override { log << "GenererLIste"; }
    void documentChanged(Class_Document&, const DocumentChange& change) override { log << changeEntry(change); }
    void currentDocumentChanged() override { log << "currentDocumentChanged"; }

    QStringList& log;
};

// Objects are named by their Couleur's red component in this log.
class RecordingConnectivity : public DocumentConnectivity {
public:
    explicit RecordingConnectivity(QStringList& log)
        : log(log)
    {
    }
    void Electric_Verif_ObjetL(Class_Document&, ZeSuperObjet& object) override
    {
        log << QStringLiteral("Verif_L %1").arg(object.Couleur.red());
    }
    void Electric_Verif_ObjetR(Class_Document&, ZeSuperObjet& object) override
    {
        log << QStringLiteral("Verif_R %1").arg(object.Couleur.red());
    }
    void Electric_Potentiel_Selection_L(Class_Document&) override { log << "Selection_L"; }

    QStringList& log;
};

// A kind that logs its hooks under its id (kept in the red of Couleur, so
// copies keep it), draws one pixel at x = id in the picture it is given and
// registers in the lists it is told to.
class Element : public ZeSuperObjet {
public:
    Element(ObjectDocument* document, int id, bool schema, bool onBoard)
        : ZeSuperObjet(document)
    {
        Couleur = QColor(id, 0, 0);
        Schema = schema;
        Routage = onBoard;
    }

    int id() const { return Couleur.red(); }

    std::unique_ptr<ZeSuperObjet> Cloner() const override
    {
        auto copy = std::make_unique<Element>(MonDoc, id(), Schema, Routage);
        copyFieldsTo(*copy);
        return copy;
    }
    bool Purger() override { return ZeSuperObjet::Purger() || degenerate; }
    bool isToolObject() const override { return tool; }
    void CalcMinMax() override { ++boxComputations; }

    bool inSchemaList = false;
    bool inBoardList = false;
    bool degenerate = false;
    bool tool = false;
    QString row;
    QStringList* log = nullptr;
    int boxComputations = 0;

protected:
    void copyFieldsTo(Element& copy) const
    {
        copy.Couche_L = Couche_L;
        copy.Couche_R = Couche_R;
        copy.inSchemaList = inSchemaList;
        copy.inBoardList = inBoardList;
        copy.row = row;
        copy.log = log;
    }
    void write(const QString& what) const
    {
        if (log != nullptr)
            *log << QStringLiteral("%1 %2").arg(what).arg(id());
    }
    void Event_Trace(const ViewState& canvas, View) override
    {
        write("Trace");
        canvas.ActualPicture->ForeColor = QColor(255, 255, 255);
        canvas.ActualPicture->FillRect(id(), 0, 1, 1);
    }
    void Event_Imprime(int32_t layer, Graphics&, View) override { write(QStringLiteral("Imprime %1").arg(layer)); }
    QString Event_Export_Nomenclature() override { return row; }
    void Event_Electric_extraireObjet_E() override
    {
        if (inBoardList)
            MonDoc->Electric_List_Objet_Routage.push_back(this);
        if (inSchemaList)
            MonDoc->Electric_List_Objet_Schema.push_back(this);
    }
};

// A group as a placed component: its members register in member order and
// a copy carries the members' nets at every depth.
class PlainGroup : public Element {
public:
    PlainGroup(ObjectDocument* document, int id)
        : Element(document, id, true, true)
    {
    }
    std::unique_ptr<ZeSuperObjet> Cloner() const override
    {
        auto copy = std::make_unique<PlainGroup>(MonDoc, id());
        copyFieldsTo(*copy);
        for (const auto& member : members)
            copy->members.push_back(member->Cloner());
        return copy;
    }
    void copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept = nullptr) const override
    {
        ZeSuperObjet::copyNetsTo(copy, kept);
        auto& group = static_cast<PlainGroup&>(copy);
        for (size_t i = 0; i < members.size(); ++i)
            members[i]->copyNetsTo(*group.members[i], kept);
    }
    Element& member(size_t i) const { return static_cast<Element&>(*members[i]); }

    std::vector<std::unique_ptr<ZeSuperObjet>> members;

protected:
    bool isGroup() const override { return true; }
    void Event_Electric_extraireObjet_E() override
    {
        for (const auto& m : members)
            m->Electric_ExtraireObjet();
    }
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override
    {
        for (const auto& m : members)
            m->ChangeCouche(insert, layer, newLayer);
    }
    void Event_ChangeFeuille(int32_t sheet) override
    {
        for (auto m = members.rbegin(); m != members.rend(); ++m)
            (*m)->Changer_Feuille(sheet);
    }
};

// The globals a document reads, as a new run has them, and the window maker
// removed; all put back afterwards.
class DocumentGlobalsGuard {
public:
    DocumentGlobalsGuard()
    {
        Variables::Voir_Fen_Layer = false;
        Variables::Voir_Fen_Potentiel = false;
        Variables::PageL_Default.clear();
        Variables::PageR_Default.clear();
        Variables::AfficherPointVert = false;
        Variables::PagesList.swap(savedPages);
        DocumentWindowFactory::install(nullptr);
    }
    ~DocumentGlobalsGuard()
    {
        Variables::PagesList.swap(savedPages);
        DocumentWindowFactory::install(nullptr);
    }

private:
    SettingsSnapshot saved;
    std::vector<std::unique_ptr<ClassPage>> savedPages;
};
