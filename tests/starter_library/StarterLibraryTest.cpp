// The shipped starter library is what its generator writes: a change to the
// generator that is not run again, or a hand edit of a shipped file, fails.

#include "CoreTestState.h"

#include "document/Class_Document.h"
#include "document/file/DocumentPreview.h"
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

} // namespace
