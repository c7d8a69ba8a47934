/*
 * Checks the numbers handed out for new nets, counted up from 1000, and for new copper groups,
 * counted down from -1000, against two plain rescans that serve as the reference. The same
 * document calls are compared twice, first on bare random tables, then while a NetTables object
 * lives over the document and numbers are taken and given back in turn. Fixed seeds make each run
 * repeat the same tables. A last test pins the rule down by hand.
 */
#include "ConnectivityDoubles.h"

#include "document/nets/NetTables.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The numbering as first written: rescan from the start for each number in use.
int32_t netLitteral(const QList<ObjetPotentiel>& table)
{
    int32_t number = 1000;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table[i].Numero_Potentiel == number) {
            ++number;
            // The cast value becomes -1 in the signed index, and the loop's increment brings it
            // back to 0. The restart matters as the table is unsorted: with 1001 before 1000,
            // going on from 1000 would return 1001, which is taken.
            i = static_cast<size_t>(-1);
        }
    }
    return number;
}

int32_t literalGroup(const QList<int32_t>& groups)
{
    int32_t number = -1000;
    while (std::ranges::find(groups, number) != groups.end())
        --number;
    return number;
}

TEST(NumberAllocation, TheLowestFreeNumbersMatchTheRescanOnRandomTables)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        Class_Document doc;
        std::uniform_int_distribution<int32_t> count(0, 30);
        std::uniform_int_distribution<int32_t> offset(-3, 40);
        for (int i = count(random); i > 0; --i) {
            // Offsets run from -3 to 40, so the table may hold numbers below 1000, which must not
            // count, as well as duplicates and gaps.
            doc.Electric_Potentiels.emplace_back(1000 + offset(random), QString());
            doc.Electric_Groupes_Pistes.push_back(-1000 - offset(random));
        }
        const int32_t net = netLitteral(doc.Electric_Potentiels);
        // Both expected numbers are worked out before the calls, since asking for a new group also
        // appends it to the list being scanned.
        const int32_t group = literalGroup(doc.Electric_Groupes_Pistes);
        ASSERT_EQ(doc.Electric_Potentiel_Nouveau_L(QString()), net);
        ASSERT_EQ(doc.Electric_Potentiel_Nouveau_R(), group);
    }
}

// During a run of checks the free numbers come from intervals kept as
// numbers are taken and given back.
TEST(NumberAllocation, TheLookupTablesTakeAndGiveBackLikeTheRescan)
{
    std::mt19937 random(777);
    for (int round = 0; round < 100; ++round) {
        Class_Document doc;
        std::uniform_int_distribution<int32_t> offset(-3, 40);
        for (int i = std::uniform_int_distribution<int32_t>(0, 30)(random); i > 0; --i) {
            doc.Electric_Potentiels.emplace_back(1000 + offset(random), QString());
            doc.Electric_Groupes_Pistes.push_back(-1000 - offset(random));
        }
        // A copy kept in step by hand for the reference scan. The document's own list is compared
        // with it at the end, once the inner scope has destroyed the tables.
        QList<int32_t> groups = doc.Electric_Groupes_Pistes;
        {
            NetTables index(doc);
            for (int step = 0; step < 40; ++step) {
                const int32_t net = netLitteral(doc.Electric_Potentiels);
                ASSERT_EQ(doc.Electric_Potentiel_Nouveau_L(QString()), net);
                const int32_t group = literalGroup(groups);
                ASSERT_EQ(doc.Electric_Potentiel_Nouveau_R(), group);
                groups.push_back(group);
                for (int k = std::uniform_int_distribution<int32_t>(0, 2)(random); k > 0; --k) {
                    doc.Electric_Potentiel_Supprimer(1000 + offset(random));
                    const int32_t gone = -1000 - offset(random);
                    // Duplicates are possible, so every copy goes; the number drawn may also be
                    // absent, and then nothing may change.
                    groups.removeAll(gone);
                    index.groupRemoved(gone);
                }
            }
        }
        ASSERT_EQ(doc.Electric_Groupes_Pistes, groups);
    }
}

TEST(NumberAllocation, TheSpecifiedExamples)
{
    Class_Document doc;
    doc.Electric_Potentiels.emplace_back(1000, QString());
    doc.Electric_Potentiels.emplace_back(1002, QString());
    EXPECT_EQ(doc.Electric_Potentiel_Nouveau_L(QString()), 1001);
    doc.Electric_Groupes_Pistes = { -1000, -1002 };
    EXPECT_EQ(doc.Electric_Potentiel_Nouveau_R(), -1001);
    EXPECT_EQ(doc.Electric_Groupes_Pistes.back(), -1001);
}

} // namespace
