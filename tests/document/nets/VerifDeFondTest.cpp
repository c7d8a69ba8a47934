/*
 * Checks that asking a document for its electrical check only queues the work, and that the work
 * happens when the event loop next turns. Each test builds a small circuit or a generated board,
 * calls Electric_Verification, then lets events run and reads the nets, copper groups and progress
 * calls left behind. The progress display is a global hook, so the fixture installs a recorder for
 * each test and takes it out again.
 */
#include "ConnectivityDoubles.h"

#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/drawing/CanvasLayers.h"
#include "ports/VerifProgression.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The numbers are kept apart from the log, so a test can compare the show and close calls exactly,
// however many values came between them.
class ProgressionEnregistree : public VerifProgression {
public:
    void Montrer() override { log << "Montrer"; }
    void Valeur(int32_t value) override { values.push_back(value); }
    void Fermer() override { log << "Fermer"; }

    QStringList log;
    std::vector<int32_t> values;
};

// The hook points at a member of the fixture, so the destructor clears it before that member dies.
// VoirChevelu is global too and is put back so that one test's setting does not reach the next.
struct BackgroundCheck : ::testing::Test {
    BackgroundCheck() { VerifProgression::install(&progression); }
    ~BackgroundCheck() override
    {
        VerifProgression::install(nullptr);
        Variables::VoirChevelu = false;
    }
    static void letRun() { QCoreApplication::processEvents(); }

    ProgressionEnregistree progression;
};

TEST_F(BackgroundCheck, RunsLaterAndNumbersAgainFromTheStart)
{
    Circuit c;
    Terminal& pin = c.wireItem();
    Terminal& l1 = c.add(Terminal::Lien, { &pin }, {}, QString(), 0, 0);
    Terminal& l2 = c.add(Terminal::Lien, { &pin }, {}, QString(), 500, 0);
    c.copper({ &l1 });
    // Numbers far from those a fresh count gives, so any left over would show.
    for (auto& object : c.doc.Objets) {
        object->Potentiel_L = 5000;
        object->Potentiel_R = -5000;
    }
    c.doc.Electric_Potentiels.clear();
    Variables::VoirChevelu = true;
    c.doc.Electric_Verification(true, true, true);
    // Still the old number: the call has returned but the check has not run.
    EXPECT_EQ(pin.Potentiel_L, 5000);
    letRun();
    EXPECT_FALSE(c.doc.TotalVerif);
    // The links come first in the schematic list and take 1000 and 1001;
    // the pin joins them in a fresh unnamed net.
    ASSERT_EQ(c.doc.Electric_Potentiels.size(), 1u);
    EXPECT_EQ(c.doc.Electric_Potentiels[0].Numero_Potentiel, 1002);
    EXPECT_EQ(pin.Potentiel_L, 1002);
    EXPECT_EQ(l1.Potentiel_L, 1002);
    // The board list is in reverse drawing order: the track comes first.
    EXPECT_EQ(c.doc.Electric_List_Objet_Routage.front()->Potentiel_R, -1000);
    EXPECT_EQ(l1.Potentiel_R, -1000);
    EXPECT_EQ(l2.Potentiel_R, -1001);
    // Both links are on net 1002 but in copper groups -1000 and -1001, so one connection remains
    // to be routed.
    EXPECT_EQ(c.doc.Objets_Cheveux.size(), 1u);
    EXPECT_TRUE(progression.log.isEmpty());
}

TEST_F(BackgroundCheck, ACheckOfADocumentClosedFirstIsDropped)
{
    auto doc = std::make_unique<Class_Document>();
    doc->Electric_Verification(true, true, true);
    // The check is still queued here; running the events afterwards must not reach the destroyed
    // document, and getting to the end is the whole test.
    doc.reset();
    letRun();
    SUCCEED();
}

TEST_F(BackgroundCheck, WithoutResetABoardObjectWithANetKeepsItsGroup)
{
    Circuit c;
    Terminal& link = c.add(Terminal::Lien);
    link.Potentiel_R = -1234;
    c.doc.Electric_Verification(false, true, true);
    letRun();
    EXPECT_EQ(link.Potentiel_R, -1234);
}

TEST_F(BackgroundCheck, AHiddenBoardViewLeavesEveryGroupAtZero)
{
    Circuit c;
    ViewsWindow window;
    Terminal& track = c.copper();
    window.onBoard = false;
    c.doc.MyWindow = &window;
    c.doc.Electric_Verification(true, true, true);
    letRun();
    EXPECT_EQ(track.Potentiel_R, 0);
    EXPECT_EQ(window.redraws, 1);
    // The window is declared after the circuit and so is destroyed first; the document must not
    // keep its address.
    c.doc.MyWindow = nullptr;
}

// An event run while a drawing yields asks for the whole check (an edit's
// nets, a layer turned to copper): the check waits until the drawing has
// gone through the lists it would change, and then runs.
TEST_F(BackgroundCheck, ACheckQueuedWhileADrawingOfTheBoardYieldsWaitsForTheDrawingToEnd)
{
    BoardGenerator::Options fourTimes;
    fourTimes.columns *= 2;
    fourTimes.rowGroups *= 2;
    const BoardGenerator::Board board = BoardGenerator(fourTimes).build();
    Class_Document& doc = *board.document;
    CanvasLayers canvas(View::Schematic, 640, 480);
    bool queued = false;
    // Run by the drawing's first yield; the next yield, 50 ms on, runs the
    // events queued since.
    QTimer::singleShot(0, [&] {
        doc.Electric_Verification(true, true, true);
        queued = true;
        QThread::msleep(60);
    });
    // Makes the first yield due as soon as the drawing starts.
    QThread::msleep(60);
    doc.Dessiner_Objets(canvas);
    // Without a yield the check could not have been queued during the drawing, and the
    // expectations below would prove nothing.
    ASSERT_TRUE(queued) << "the drawing yielded";
    EXPECT_TRUE(progression.log.isEmpty()) << "the check ran inside the drawing";
    // The check may need more than one turn of the loop; the bound makes one that never runs fail
    // rather than hang.
    for (int pass = 0; pass < 10 && progression.log.isEmpty(); ++pass)
        letRun();
    EXPECT_EQ(progression.log, QStringList({ "Montrer", "Fermer" })) << "the check ran once the drawing ended";
}

class ProgressThreshold : public BackgroundCheck, public ::testing::WithParamInterface<int> { };

TEST_P(ProgressThreshold, ShowsFromOneHundredAndTwoSchematicEntries)
{
    Circuit c;
    for (int i = 0; i < GetParam(); ++i)
        c.wireItem();
    c.doc.Electric_Verification(true, true, true);
    letRun();
    const bool shown = GetParam() >= 102;
    EXPECT_EQ(progression.log, shown ? QStringList({ "Montrer", "Fermer" }) : QStringList());
    if (shown) {
        EXPECT_TRUE(std::ranges::is_sorted(progression.values));
        EXPECT_GE(progression.values.back(), 99);
    }
}

// The two sides of the threshold: 101 entries show nothing, 102 show and close the display.
INSTANTIATE_TEST_SUITE_P(Entries, ProgressThreshold, ::testing::Values(101, 102));

} // namespace
