#pragma once

// What the editing and text tests share: known settings, a document with a
// window stand-in, builders of real schematic and board objects, and the
// invariant every edit must keep on the nets.

#include "CoreTestState.h"
#include "DocumentDoubles.h"
#include "GlobalsGuard.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeObjt_MultiPts.h"
#include "ports/Redraw.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueTexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Every net and copper-group number that an entry of the electrical lists
// carries names an entry of the document's net table or group list (0 is
// none). Reading each entry also shows, under the address checker, that no
// list keeps an object the document no longer has.
inline ::testing::AssertionResult netsConsistent(const Class_Document& doc)
{
    const auto hasNet
        = [&doc](int32_t net) { return net == 0 || doc.Electric_Potentiels_trouver_Index(QString(), net) >= 0; };
    const auto hasGroup
        = [&doc](int32_t group) { return group == 0 || std::ranges::count(doc.Electric_Groupes_Pistes, group) > 0; };
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Schema) {
        if (!hasNet(entry->Potentiel_L))
            return ::testing::AssertionFailure()
                << "schematic entry on net " << entry->Potentiel_L << ", not in the table";
    }
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Routage) {
        if (!hasNet(entry->Potentiel_L))
            return ::testing::AssertionFailure() << "board entry on net " << entry->Potentiel_L << ", not in the table";
        if (!hasGroup(entry->Potentiel_R))
            return ::testing::AssertionFailure()
                << "board entry in group " << entry->Potentiel_R << ", not in the list";
    }
    return ::testing::AssertionSuccess();
}

// Records the redraws the document asks of its window.
class RedrawLogWindow : public FakeWindow {
public:
    RedrawLogWindow()
        : FakeWindow(log)
    {
    }
    void Dessiner(Redraws layers, View side) override { log << redrawEntry(layers, side); }

    QStringList log;
};

// A new document on the copper layer 2, with a window whose grid steps are
// 500 (schematic) and 635 (board). Every setting the edits read is known.
class EditingTest : public ::testing::Test {
public:
    using Points = std::vector<std::pair<int32_t, int32_t>>;

protected:
    EditingTest()
    {
        settings.set(Variables::DupliqueADroite, false);
        settings.set(Variables::DupliqueEnBas, false);
        settings.set(Variables::PasBiseau, 1270);
        settings.set(Variables::EpaisseurRoute, 500);
        settings.set(Variables::Orthogonalite, false);
        settings.set(Variables::Biseautomatique, false);
        settings.set(Variables::PastilleLargeur, 400);
        settings.set(Variables::PastilleHauteur, 400);
        settings.set(Variables::PastilleTrou, 200);
        settings.set(Variables::VoirChevelu, false);
        settings.set(Variables::MontrerPotentiel, false);
        settings.set(Variables::SelectionCoucheSeulement, false);
        doc.MyWindow = &window;
        doc.RoutageCoucheDeTravail = 2;
    }
    ~EditingTest() override { Variables::ObjetsCopier.clear(); }

    template <class Kind> Kind& add(std::unique_ptr<Kind> object)
    {
        return static_cast<Kind&>(*doc.Objet_Ajouter(std::move(object), true));
    }
    ZeLogiqueCourbe& wire(const Points& vertices)
    {
        auto w = std::make_unique<ZeLogiqueCourbe>(vertices[0].first, vertices[0].second, 1, &doc);
        for (size_t i = 1; i < vertices.size(); ++i)
            w->AjouterPoint(vertices[i].first, vertices[i].second, -1);
        return add(std::move(w));
    }
    ZeRoutageCourbe& track(const Points& vertices)
    {
        auto t = std::make_unique<ZeRoutageCourbe>(&doc);
        for (const auto& [x, y] : vertices)
            t->AjouterPoint(x, y, -1);
        return add(std::move(t));
    }
    ZeRoutagePastille& pad(int32_t x, int32_t y) { return add(std::make_unique<ZeRoutagePastille>(x, y, &doc)); }
    ZeLien& link(int32_t xSchem, int32_t ySchem, int32_t xRout, int32_t yRout)
    {
        return add(std::make_unique<ZeLien>(xSchem, ySchem, xRout, yRout, &doc));
    }
    ZeLogiqueTexte& text(const QString& texte) { return add(std::make_unique<ZeLogiqueTexte>(texte, 10, 0, 0, &doc)); }
    void select(std::initializer_list<ZeSuperObjet*> objects)
    {
        for (ZeSuperObjet* object : objects)
            doc.Selectionner_InvEtat(object);
    }
    bool inDocument(const ZeSuperObjet& object) const
    {
        return std::ranges::any_of(doc.Objets, [&object](const auto& held) { return held.get() == &object; });
    }
    static Points points(const ZeObjt_MultiPts& object)
    {
        Points result;
        for (size_t i = 0; i < object.X.size(); ++i)
            result.emplace_back(object.X[i], object.Y[i]);
        return result;
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    GlobalsGuard settings;
    DocumentGlobalsGuard globals;
    RedrawLogWindow window;
    Class_Document doc;
};
