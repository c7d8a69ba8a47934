#pragma once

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
class Borne : public ZeSuperObjet {
public:
    enum Genre { Schematique, Cuivre, Lien };

    Borne(ObjectDocument* document, Genre genre, int32_t x = 0, int32_t y = 0)
        : ZeSuperObjet(document)
        , genre(genre)
    {
        Schema = genre != Cuivre;
        Routage = genre != Schematique;
        XRMax = x;
        YRMax = y;
    }
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return std::make_unique<Borne>(MonDoc, genre); }
    bool Purger() override { return false; }
    void CalcMinMax() override { }

    Genre genre;
    QString nom;
    std::vector<ZeSuperObjet*> toucheL;
    std::vector<ZeSuperObjet*> toucheR;

protected:
    bool Event_Electric_Touche_L_E(ZeSuperObjet& other) override { return std::ranges::count(toucheL, &other) > 0; }
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override { return std::ranges::count(toucheR, &other) > 0; }
    QString Event_Electric_Nommer_Potentiel_E() override { return nom; }
    void Event_Electric_extraireObjet_E() override
    {
        Electric = true;
        if (genre != Schematique)
            MonDoc->Electric_List_Objet_Routage.push_back(this);
        if (genre != Cuivre)
            MonDoc->Electric_List_Objet_Schema.push_back(this);
    }
};

// Builds documents of Bornes; each object added checks its own entries.
struct Circuit {
    Class_Document doc;

    Borne& ajouter(Borne::Genre genre, std::vector<Borne*> toucheL = {}, std::vector<Borne*> toucheR = {},
        const QString& nom = QString(), int32_t x = 0, int32_t y = 0)
    {
        auto piece = std::make_unique<Borne>(&doc, genre, x, y);
        piece->nom = nom;
        for (Borne* other : toucheL)
            piece->toucheL.push_back(other);
        for (Borne* other : toucheR)
            piece->toucheR.push_back(other);
        return static_cast<Borne&>(*doc.Objet_Ajouter(std::move(piece), true));
    }
    Borne& fil(std::vector<Borne*> touche = {}, const QString& nom = QString())
    {
        return ajouter(Borne::Schematique, touche, {}, nom);
    }
    Borne& cuivre(std::vector<Borne*> touche = {}) { return ajouter(Borne::Cuivre, {}, touche); }
    const ObjetPotentiel* net(int32_t number) const
    {
        const int32_t index = doc.Electric_Potentiels_trouver_Index(QString(), number);
        return index < 0 ? nullptr : &doc.Electric_Potentiels[static_cast<size_t>(index)];
    }
    std::vector<int32_t> numeros() const
    {
        std::vector<int32_t> numbers;
        for (const ObjetPotentiel& entry : doc.Electric_Potentiels)
            numbers.push_back(entry.Numero_Potentiel);
        return numbers;
    }
};

// A window whose views can be hidden; counts the board redraws.
class FenetreVues : public DocumentWindow {
public:
    int32_t Get_PasGrille(bool) const override { return 500; }
    void activer_Document() override { }
    bool Onglet_Visible(bool side) const override { return side ? schematique : routage; }
    void RedessinerRoutage() override { ++redessins; }

    bool schematique = true;
    bool routage = true;
    int redessins = 0;
};
