/*
 * Test doubles that let connectivity code run on contacts chosen by the test instead of geometry.
 * Circuit builds Terminals, fills their contact lists and hands them to its Class_Document; the
 * document then questions them through the Event_Electric overrides, and the resulting potentials
 * are read back with net and numeros. ViewsWindow stands in for the window, with switchable view
 * visibility and a redraw counter.
 */
#pragma once

#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "ports/DocumentWindow.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

// An electrical object whose contacts are told, not computed: it touches in
// the schematic (or on the board) exactly the objects listed. A link is in
// both lists, a schematic piece in the schematic list, a copper piece in the
// board list.
class Terminal : public ZeSuperObjet {
public:
    enum NetKind { SchematicKind, CopperKind, Lien };

    Terminal(ObjectDocument* document, NetKind kind, int32_t x = 0, int32_t y = 0)
        : ZeSuperObjet(document)
        , kind(kind)
    {
        // Each flag excludes only the opposite kind, so a Lien passes both tests and gets Schema
        // and Routage true, while SchematicKind gets true and false.
        Schema = kind != CopperKind;
        Routage = kind != SchematicKind;
        XRMax = x;
        YRMax = y;
    }
    // The copy keeps only the document and kind: position returns to 0, 0, and the name and
    // contact lists start empty.
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return std::make_unique<Terminal>(MonDoc, kind); }
    bool Purger() override { return false; }
    void CalcMinMax() override { }

    NetKind kind;
    QString nameText;
    // Non-owning pointers, compared by address only. Contact is one-way: listing B in A does not
    // make B report A, unless B lists A too.
    std::vector<ZeSuperObjet*> touchesLeft;
    std::vector<ZeSuperObjet*> touchesRight;

protected:
    bool Event_Electric_Touche_L_E(ZeSuperObjet& other) override { return std::ranges::count(touchesLeft, &other) > 0; }
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override { return std::ranges::count(touchesRight, &other) > 0; }
    QString Event_Electric_Nommer_Potentiel_E() override { return nameText; }
    void Event_Electric_extraireObjet_E() override
    {
        Electric = true;
        // Same exclusion as in the constructor, so a Lien registers itself in both lists.
        if (kind != SchematicKind)
            MonDoc->Electric_List_Objet_Routage.push_back(this);
        if (kind != CopperKind)
            MonDoc->Electric_List_Objet_Schema.push_back(this);
    }
};

// Builds documents of Bornes; each object added checks its own entries.
struct Circuit {
    Class_Document doc;

    Terminal& add(Terminal::NetKind kind, std::vector<Terminal*> touchesLeft = {}, std::vector<Terminal*> touchesRight = {},
        const QString& nameText = QString(), int32_t x = 0, int32_t y = 0)
    {
        // Name and contacts must be set before the move below, which leaves piece empty;
        // afterwards the object is reached through the returned reference.
        auto piece = std::make_unique<Terminal>(&doc, kind, x, y);
        piece->nameText = nameText;
        for (Terminal* other : touchesLeft)
            piece->touchesLeft.push_back(other);
        for (Terminal* other : touchesRight)
            piece->touchesRight.push_back(other);
        return static_cast<Terminal&>(*doc.Objet_Ajouter(std::move(piece), true));
    }
    Terminal& wireItem(std::vector<Terminal*> touches = {}, const QString& nameText = QString())
    {
        return add(Terminal::SchematicKind, touches, {}, nameText);
    }
    Terminal& copper(std::vector<Terminal*> touches = {}) { return add(Terminal::CopperKind, {}, touches); }
    const ObjetPotentiel* net(int32_t number) const
    {
        // A negative index means no such potential and becomes nullptr. Otherwise the pointer
        // refers to the document's own entry, so don't keep it across changes to the list.
        const int32_t index = doc.Electric_Potentiels_trouver_Index(QString(), number);
        return index < 0 ? nullptr : &doc.Electric_Potentiels[static_cast<size_t>(index)];
    }
    std::vector<int32_t> numeros() const
    {
        // Keeps the order of the document's list and any duplicates, so comparisons depend on
        // both.
        std::vector<int32_t> numbers;
        for (const ObjetPotentiel& entry : doc.Electric_Potentiels)
            numbers.push_back(entry.Numero_Potentiel);
        return numbers;
    }
};

// A window whose views can be hidden; counts the redraws of the board's
// objects.
class ViewsWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 500; }
    void activer_Document() override { }
    // Any side other than Schematic is answered by onBoard.
    bool Onglet_Visible(View side) const override { return side == View::Schematic ? schematic : onBoard; }
    void Dessiner(Redraws layers, View side) override
    {
        // Counts calls, not objects: one call with the Document flag on the board adds 1, whatever
        // other layers it carries.
        if (side == View::Board && layers.testFlag(Redraw::Document))
            ++redraws;
    }

    bool schematic = true;
    bool onBoard = true;
    int redraws = 0;
};
