// The undo snapshot of an edit of the selection, which copies only the
// selection, against what the whole-document snapshot gives back: after
// deletes, moves, turns and mirrors of random selections of a generated
// board, with the nets recomputed, and after an Undo repeated.

#include "DocumentDoubles.h"

#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/VerifDeFond.h"
#include "objects/ZeEnsemble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// An object's selection, nets and groups, its members' after it.
void decrire(const ZeSuperObjet& object, bool selection, std::ostringstream& out)
{
    if (selection)
        out << object.IsSelected << ':';
    out << object.Potentiel_L << '/' << object.Potentiel_R << ' ';
    if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object)) {
        out << '(';
        for (const auto& member : group->SousObjets)
            decrire(*member, selection, out);
        out << ')';
    }
}

// Everything Undo gives back: the saved content, the nets of every object,
// the nets table, the groups and the electrical lists; and the selection,
// which the copies of the whole-document snapshot do not keep.
std::string etat(Class_Document& doc, bool selection = true)
{
    std::ostringstream out;
    out << doc.Fichier_Contenu().toHex().toStdString() << "\nobjects:";
    for (const auto& object : doc.Objets)
        decrire(*object, selection, out);
    if (selection) {
        out << "\nselection:";
        for (size_t i = 0; i < doc.Objets.size(); ++i)
            if (std::ranges::find(doc.ObjetsSelectionnes, doc.Objets[i].get()) != doc.ObjetsSelectionnes.end())
                out << ' ' << i;
    }
    out << "\nnets:";
    for (const ObjetPotentiel& net : doc.Electric_Potentiels)
        out << ' ' << net.Numero_Potentiel << '[' << net.Names.join(',').toStdString() << ']' << net.CourtCircuit
            << net.Finished;
    out << "\ngroups:";
    for (const int32_t group : doc.Electric_Groupes_Pistes)
        out << ' ' << group;
    out << "\nlists: " << doc.Electric_List_Objet_Schema.size() << ' ' << doc.Electric_List_Objet_Routage.size() << ' '
        << doc.Electric_List_Bus.size();
    return out.str();
}

enum class Edition { Supprimer, DeplacerCarte, DeplacerSchema, Tourner, Miroir };

struct Cas {
    Edition edition;
    uint32_t seed;
};

void editer(Class_Document& doc, Edition edition, bool full)
{
    switch (edition) {
    case Edition::Supprimer:
        // The delete takes its own snapshot: the whole-document one is taken
        // by the reference before, and then stands for it.
        doc.Selection_Supprimer();
        return;
    case Edition::DeplacerCarte:
    case Edition::DeplacerSchema:
        if (full)
            doc.Annuler_Sauver();
        else
            doc.Annuler_SauverSelection();
        doc.Selection_Translater(1270, -2540, edition == Edition::DeplacerSchema);
        return;
    case Edition::Tourner:
        doc.Selection_Tourner(10000, 10000, 90, false);
        return;
    case Edition::Miroir:
        doc.Selection_Miroir(10000, 10000, true, false);
        return;
    }
}

class UndoSelection : public ::testing::TestWithParam<Cas> {
protected:
    UndoSelection() { Variables::VoirChevelu = false; }

    static std::unique_ptr<Class_Document> checkedBoard(uint32_t seed)
    {
        BoardGenerator::Board board = BoardGenerator({ seed, 4, 1 }).build();
        VerifDeFond(*board.document, true, true, true).Event_Run();
        return std::move(board.document);
    }

    DocumentGlobalsGuard globals;
};

// The move, the turn and the mirror are also run on a twin board under the
// whole-document snapshot; every edit is undone twice.
TEST_P(UndoSelection, UndoGivesBackTheStateBeforeTheEdit)
{
    const Cas cas = GetParam();
    auto doc = checkedBoard(cas.seed);
    auto twin = checkedBoard(cas.seed);
    std::mt19937 random(cas.seed);
    for (int32_t round = 0; round < 3; ++round) {
        for (Class_Document* d : { doc.get(), twin.get() })
            d->Selection_Desselectionner();
        std::uniform_int_distribution<size_t> pick(0, doc->Objets.size() - 1);
        for (int32_t k = 0; k < 1 + round * 4; ++k) {
            const size_t index = pick(random);
            for (Class_Document* d : { doc.get(), twin.get() })
                if (!d->Objets[index]->IsSelected)
                    d->Selectionner_InvEtat(d->Objets[index].get());
        }
        const std::string before = etat(*doc, false);
        ASSERT_TRUE(before == etat(*twin, false));
        for (int32_t repeat = 0; repeat < 2; ++repeat) {
            editer(*doc, cas.edition, false);
            editer(*twin, cas.edition, true);
            EXPECT_TRUE(etat(*doc) == etat(*twin)) << "edit, round " << round;
            doc->Annuler();
            twin->Annuler();
            ASSERT_TRUE(etat(*doc) == etat(*twin)) << "as the whole-document snapshot, round " << round;
            ASSERT_TRUE(etat(*doc, false) == before) << "round " << round << ", undo " << repeat;
            doc->Annuler();
            ASSERT_TRUE(etat(*doc, false) == before) << "the snapshot serves again, round " << round;
        }
    }
}

std::vector<Cas> cas()
{
    std::vector<Cas> all;
    for (const Edition edition :
        { Edition::Supprimer, Edition::DeplacerCarte, Edition::DeplacerSchema, Edition::Tourner, Edition::Miroir })
        for (uint32_t seed = 1; seed <= 3; ++seed)
            all.push_back({ edition, seed });
    return all;
}

INSTANTIATE_TEST_SUITE_P(Editions, UndoSelection, ::testing::ValuesIn(cas()));

} // namespace
