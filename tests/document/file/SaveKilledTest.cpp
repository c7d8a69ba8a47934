// A save killed at any moment leaves the document's file whole: the bytes
// saved before, or the bytes of the document as it was when the save began,
// never a mix; and its preview picture is either the one before or a whole
// new one. ond-save opens a generated board, moves every object, writes the
// bytes it is about to save beside it and saves, and is killed at moments
// spread over its save. ONDES_SAVE_KILL_RUNS and ONDES_SAVE_KILL_SCALE (4 or
// 16 times the user's board) make a longer run of it
// (scripts/save_kill.sh).

#include "board_generator/BoardGenerator.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileHeader.h"
#include "platform/Files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

QByteArray boardBytes()
{
    const int scale = qEnvironmentVariableIntValue("ONDES_SAVE_KILL_SCALE");
    BoardGenerator::Options options;
    if (scale <= 1) {
        // Big enough that a save runs a few tens of milliseconds.
        options.columns = 10;
        options.rowGroups = 2;
    } else {
        const int32_t side = scale >= 16 ? 4 : 2;
        options.columns *= side;
        options.rowGroups *= side;
    }
    return BoardGenerator(options).build().document->fileBytes();
}

QByteArray bytesOf(const QString& path)
{
    QByteArray bytes;
    Files::readAll(path, bytes);
    return bytes;
}

class SaveKilled : public ::testing::Test {
protected:
    SaveKilled()
        : document(folder.filePath(QStringLiteral("Board.OND")))
        , expected(folder.filePath(QStringLiteral("expected")))
        , preview(NativeFileHeader::previewPath(document))
        , before(boardBytes())
    {
    }

    // The document and its preview as they were saved before; the tool
    // started on it, and back once it says that it saves.
    bool startSaving(QProcess& tool)
    {
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
        if (!Files::writeAtomically(document, before) || !Files::writeAtomically(preview, QByteArray("old preview")))
            return false;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Killed, it has no leaks to look for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(ONDES_SAVE_TOOL), { document, expected });
        return waitFor(tool, "saving\n");
    }
    static bool waitFor(QProcess& tool, const char* line)
    {
        QByteArray said;
        while (!said.contains(line) && tool.waitForReadyRead(60000))
            said += tool.readAllStandardOutput();
        return said.contains(line);
    }

    // What the save left: "before" or "after", with what else it left, or
    // what is wrong.
    std::string outcome() const
    {
        const QByteArray after = bytesOf(expected);
        if (after.isEmpty() || after == before)
            return "the tool wrote no expected bytes";
        const QByteArray picture = bytesOf(preview);
        const bool oldPicture = picture == "old preview";
        if (!oldPicture && QImage::fromData(picture, "PNG").isNull())
            return "a preview that is neither the old one nor a whole picture";
        std::string beside;
        // Killed between linking the new file under a name of its own and
        // renaming it over the document, a save leaves that whole copy.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name == QStringLiteral("Board.OND") || name == QStringLiteral(".Board.OND.preview.png")
                || name == QStringLiteral("expected"))
                continue;
            const QByteArray left = bytesOf(folder.filePath(name));
            if (left != after && QImage::fromData(left, "PNG").isNull())
                return "a file beside the document that is no whole copy: " + name.toStdString();
            beside = ", a whole copy left beside";
        }
        const QByteArray file = bytesOf(document);
        if (file == before)
            return "before" + beside;
        if (file == after)
            return (oldPicture ? "after, old preview" : "after") + beside;
        return "a file of " + std::to_string(file.size()) + " bytes, neither the old nor the new one";
    }

    QTemporaryDir folder;
    const QString document;
    const QString expected;
    const QString preview;
    const QByteArray before;
};

TEST_F(SaveKilled, LeavesTheOldFileOrTheNewOne)
{
    QProcess whole;
    ASSERT_TRUE(startSaving(whole));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor(whole, "saved\n"));
    const int64_t saveNanoseconds = clock.nsecsElapsed();
    ASSERT_TRUE(whole.waitForFinished(60000));
    ASSERT_EQ(whole.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(whole.exitCode(), 0);
    ASSERT_EQ(outcome(), "after") << "an uninterrupted save";

    const int runs = std::max(qEnvironmentVariableIntValue("ONDES_SAVE_KILL_RUNS"), 8);
    std::map<std::string, int> outcomes;
    for (int run = 0; run < runs; ++run) {
        QProcess tool;
        ASSERT_TRUE(startSaving(tool));
        // From the start of the save to a little after its end, closer
        // together at the start, where the document's file is written; the
        // preview is drawn after it.
        const double share = double(run) * run / (double(runs) * runs);
        std::this_thread::sleep_for(std::chrono::nanoseconds(int64_t(1.1 * share * double(saveNanoseconds))));
        tool.kill();
        ASSERT_TRUE(tool.waitForFinished(60000));
        const std::string left = outcome();
        ++outcomes[left];
        EXPECT_TRUE(left.starts_with("before") || left.starts_with("after"))
            << left << ", killed " << run << "/" << runs << " of " << saveNanoseconds / 1000000 << " ms into the save";
    }
    std::string summary;
    for (const auto& [left, count] : outcomes)
        summary += left + ": " + std::to_string(count) + "; ";
    RecordProperty("outcomes", summary);
    std::printf("%d kills over a save of %lld ms: %s\n", runs, static_cast<long long>(saveNanoseconds / 1000000),
        summary.c_str());
}

} // namespace
