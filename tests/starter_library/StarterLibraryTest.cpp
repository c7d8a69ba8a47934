// The shipped starter library is what its generator writes: a change to the
// generator that is not run again, or a hand edit of a shipped file, fails.

#include "CoreTestState.h"

#include "core/ClassPage.h"
#include "document/Class_Document.h"
#include "document/file/DocumentPreview.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "starter_library/StarterLibrary.h"

#include <gtest/gtest.h>

namespace {

const QString libraryFolder = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/Lib/");

TEST(StarterLibrary, TheShippedFilesAreWhatTheGeneratorWritesWithTheirPreviews)
{
    CoreTestState state;
    RecordingErrorDisplay errors;
    std::vector<StarterLibrary::Component> components = StarterLibrary::build();
    ASSERT_FALSE(components.empty());
    for (StarterLibrary::Component& component : components) {
        const QString path = libraryFolder + component.category + u'/' + component.fileName;
        SCOPED_TRACE(path.toStdString());
        QByteArray shipped;
        ASSERT_TRUE(Files::readAll(path, shipped)) << "run make_starter_library";
        EXPECT_TRUE(shipped == component.document->fileBytes()) << "run make_starter_library";
        const QImage preview = DocumentPreview::load(path);
        EXPECT_EQ(preview.size(), QSize(DocumentPreview::Size, DocumentPreview::Size));
    }
    EXPECT_EQ(errors.reported(), "");
}

// Opened as a document itself, a component has its page origin and every
// pin end on the schematic's default grid, and its page origin, pad 1, on
// the board's.
TEST(StarterLibrary, EachComponentOpenedByItselfLiesOnTheDefaultGrids)
{
    CoreTestState state;
    constexpr int32_t schematicGrid = ViewState::PasSchemaDefaut;
    constexpr int32_t boardGrid = ViewState::PasRoutageDefaut;
    for (const StarterLibrary::Component& component : StarterLibrary::build()) {
        SCOPED_TRACE(component.fileName.toStdString());
        const Class_Document& doc = *component.document;
        EXPECT_EQ(doc.PageL->OrigineX % schematicGrid, 0);
        EXPECT_EQ(doc.PageL->OrigineY % schematicGrid, 0);
        EXPECT_EQ(doc.PageR->OrigineX % boardGrid, 0);
        EXPECT_EQ(doc.PageR->OrigineY % boardGrid, 0);
        ASSERT_EQ(doc.Objets.size(), 1u);
        const auto& group = dynamic_cast<const ZeEnsemble&>(*doc.Objets.front());
        bool pinOne = false;
        for (const auto& member : group.SousObjets) {
            const auto* link = dynamic_cast<const ZeLien*>(member.get());
            if (link == nullptr)
                continue;
            EXPECT_EQ(link->XSchem % schematicGrid, 0) << link->XSchem;
            EXPECT_EQ(link->YSchem % schematicGrid, 0) << link->YSchem;
            pinOne = pinOne || (link->XRout == doc.PageR->OrigineX && link->YRout == doc.PageR->OrigineY);
        }
        EXPECT_TRUE(pinOne) << "pad 1 at the board origin";
    }
}

} // namespace
