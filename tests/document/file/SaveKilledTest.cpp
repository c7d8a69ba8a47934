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
    bool startSaving(QProcess& tool, const QStringList& options = {})
    {
        for (const QString& name : filesInFolder())
            QFile::remove(folder.filePath(name));
        if (!Files::writeAtomically(document, before) || !Files::writeAtomically(preview, QByteArray("old preview")))
            return false;
        return startTool(tool, options);
    }
    // The tool started on the folder as it is.
    bool startTool(QProcess& tool, const QStringList& options)
    {
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Killed, it has no leaks to look for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(ONDES_SAVE_TOOL), options + QStringList { document, expected });
        return waitFor(tool, "saving\n");
    }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    // How long a whole save takes, in nanoseconds; 0 when it failed.
    int64_t wholeSave(const QStringList& options = {})
    {
        QProcess whole;
        if (!startSaving(whole, options))
            return 0;
        QElapsedTimer clock;
        clock.start();
        if (!waitFor(whole, "saved\n"))
            return 0;
        const int64_t nanoseconds = clock.nsecsElapsed();
        whole.waitForFinished(60000);
        return whole.exitStatus() == QProcess::NormalExit && whole.exitCode() == 0 ? nanoseconds : 0;
    }
    // Kills the tool as soon as a hidden file of its save lies in the folder.
    void killWhenWriting(QProcess& tool)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && !tool.waitForFinished(0)) {
            const QStringList names = filesInFolder();
            if (std::any_of(names.begin(), names.end(), [](const QString& name) { return name.startsWith(".ondes-"); }))
                break;
        }
        tool.kill();
        tool.waitForFinished(60000);
    }
    static int kills() { return std::max(qEnvironmentVariableIntValue("ONDES_SAVE_KILL_RUNS"), 8); }
    // Kills the tool at the run's moment of a save that lasts that long:
    // from its start to a little after its end, closer together at the
    // start, where the document's file is written; the preview is drawn
    // after it.
    static void killAt(QProcess& tool, int run, int64_t saveNanoseconds)
    {
        const double share = double(run) * run / (double(kills()) * kills());
        std::this_thread::sleep_for(std::chrono::nanoseconds(int64_t(1.1 * share * double(saveNanoseconds))));
        tool.kill();
        tool.waitForFinished(60000);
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
    const int64_t saveNanoseconds = wholeSave();
    ASSERT_GT(saveNanoseconds, 0);
    ASSERT_EQ(outcome(), "after") << "an uninterrupted save";

    const int runs = kills();
    std::map<std::string, int> outcomes;
    for (int run = 0; run < runs; ++run) {
        QProcess tool;
        ASSERT_TRUE(startSaving(tool));
        killAt(tool, run, saveNanoseconds);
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

// Where the file system has no unnamed files, a save killed midway leaves
// its hidden file, part of the document, beside it. The next save into the
// folder clears it: the folder then holds the document, its preview and
// the tool's own file, nothing else.
TEST_F(SaveKilled, WithoutUnnamedFilesTheNextSaveClearsWhatAKilledSaveLeft)
{
    const QStringList withoutUnnamedFiles { QStringLiteral("--no-unnamed-files") };
    const int64_t saveNanoseconds = wholeSave(withoutUnnamedFiles);
    ASSERT_GT(saveNanoseconds, 0);
    const QStringList saved { QStringLiteral(".Board.OND.preview.png"), QStringLiteral("Board.OND"),
        QStringLiteral("expected") };
    ASSERT_EQ(filesInFolder(), saved);

    int leftBehind = 0;
    for (int run = 0; run < kills(); ++run) {
        QProcess killed;
        ASSERT_TRUE(startSaving(killed, withoutUnnamedFiles));
        // Every other save is killed while its hidden file is there.
        if (run % 2 == 0)
            killAt(killed, run, saveNanoseconds);
        else
            killWhenWriting(killed);
        const QByteArray file = bytesOf(document);
        EXPECT_TRUE(file == before || file == bytesOf(expected)) << "killed " << run << "/" << kills();
        leftBehind += filesInFolder().size() > saved.size() ? 1 : 0;

        QProcess next;
        ASSERT_TRUE(startTool(next, withoutUnnamedFiles));
        ASSERT_TRUE(waitFor(next, "saved\n"));
        ASSERT_TRUE(next.waitForFinished(60000));
        EXPECT_EQ(filesInFolder(), saved) << "after a save killed " << run << "/" << kills();
    }
    EXPECT_GT(leftBehind, 0) << "the saves killed while writing left nothing to clear";
    std::printf("%d kills without unnamed files left a file beside the document %d times\n", kills(), leftBehind);
}

} // namespace
