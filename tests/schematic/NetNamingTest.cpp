/*
 * Checks the numbers and names that nets receive when objects are added with checking on, after an
 * undo, and after a read whose check waits for the event loop. Net numbers start at 1000, and
 * objects far apart share a net when their names agree.
 */
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "platform/ByteReader.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The document owns the node, so the reference lasts only as long as the document keeps that
// object. The result is used without a null check, so the add has to succeed.
ZeLogiqueNoeud& nodeItem(Class_Document& doc, int32_t x, const QString& name, bool check)
{
    auto node = std::make_unique<ZeLogiqueNoeud>(x, 0, &doc);
    node->Nom_Potentiel = name;
    return static_cast<ZeLogiqueNoeud&>(*doc.Objet_Ajouter(std::move(node), check));
}

TEST(NetNaming, JunctionNodesNameTheirNetsAndShareThemByName)
{
    Class_Document doc;
    ZeLogiqueNoeud& gnd = nodeItem(doc, 0, "GND", true);
    // 100000 units from the first node, so only the name can join them, and case does not count.
    // The net shows the first spelling, GND.
    ZeLogiqueNoeud& other = nodeItem(doc, 100000, "gnd", true);
    // Without a name the node gets the next number, 1001, and a label made from it.
    ZeLogiqueNoeud& free = nodeItem(doc, 200000, QString(), true);
    EXPECT_EQ(gnd.Potentiel_L, 1000);
    EXPECT_EQ(other.Potentiel_L, 1000);
    EXPECT_EQ(free.Potentiel_L, 1001);
    EXPECT_EQ(doc.Electric_Potentiels_TrouverNom(1000), "GND");
    EXPECT_EQ(doc.Electric_Potentiels_TrouverNom(1001), QStringLiteral("\u25CA 1001"));
    doc.Chercher_Potentiel(1001);
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1001);
}

// A node keeps the name it was given when its component was ungrouped; the
// copy Undo gives back names the net as the node did, though a clone does not.
TEST(NetNaming, AJunctionMovedThenPutBackStillNamesItsNet)
{
    Class_Document doc;
    doc.Selectionner_InvEtat(&nodeItem(doc, 0, "GND", true));
    nodeItem(doc, 100000, "GND", true);
    // The state is saved before the move, so that Annuler has something to return to.
    doc.Annuler_Sauver();
    doc.Selection_Translater(2540, 0, View::Schematic);
    doc.Annuler();
    VerifDeFond(doc, true, true, true).Event_Run();
    // Objects are reached through the document here, since undo may have replaced those added
    // above.
    const int32_t net = doc.Objets[1]->Potentiel_L;
    EXPECT_EQ(doc.Objets[0]->Potentiel_L, net);
    EXPECT_EQ(doc.Electric_Potentiels_TrouverNom(net), "GND");
}

TEST(NetNaming, BusEntriesNameTheirNetAfterTheBusAndTheirMember)
{
    Class_Document doc;
    auto bus = std::make_unique<ZeLogiqueBus>(0, 0, "DATA", &doc);
    bus->AjouterPoint(1000000, 0, -1);
    bus->CalcMinMax();
    ASSERT_NE(doc.Objet_Ajouter(std::move(bus), true), nullptr);
    // Both entries lie on the bus, which runs from 0 to 1000000, and carry the same member name;
    // that alone puts them on one net.
    ZeSuperObjet* first = doc.Objet_Ajouter(std::make_unique<ZeLogiqueIOBus>(100000, 0, "D0", 0, &doc), true);
    ZeSuperObjet* second = doc.Objet_Ajouter(std::make_unique<ZeLogiqueIOBus>(900000, 0, "D0", 0, &doc), true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(doc.Electric_Potentiels_TrouverNom(first->Potentiel_L), "DATA-D0");
    EXPECT_EQ(second->Potentiel_L, first->Potentiel_L);
}

TEST(NetNaming, AReadWithCheckGetsItsNetsOnceTheEventLoopTurns)
{
    Class_Document doc;
    // Added without a check, and unnamed, so each needs a net of its own later.
    nodeItem(doc, 0, QString(), false);
    nodeItem(doc, 100000, QString(), false);
    const QByteArray bytes = doc.fileBytes();
    Class_Document back;
    ByteReader stream(bytes);
    ASSERT_TRUE(back.Fichier_LireComplet(stream, true));
    // The read only schedules its check; the nets appear once the events are processed.
    EXPECT_TRUE(back.Electric_Potentiels.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(back.Electric_Potentiels.size(), 2u);
    // Checked in reverse drawing order.
    EXPECT_EQ(back.Objets[1]->Potentiel_L, 1000);
    EXPECT_EQ(back.Objets[0]->Potentiel_L, 1001);
    EXPECT_FALSE(back.TotalVerif);
}

} // namespace
