/*
 * Checks how many CPUs the process may use, from the parsing of quota texts up to the final count.
 * Literal texts exercise the parsers, a temporary folder tree stands for mounted control groups,
 * and threads with a narrowed affinity exercise the count itself. An absent optional means that no
 * quota applies, which is different from any number of CPUs.
 */
#include "platform/UsableCpus.h"

#include "NarrowedThread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

struct QuotaText {
    const char* text;
    std::optional<size_t> cpus;
};

class CpuMaxTexts : public ::testing::TestWithParam<QuotaText> { };

TEST_P(CpuMaxTexts, GiveTheCpusRoundedUp)
{
    EXPECT_EQ(UsableCpus::ofCpuMax(GetParam().text), GetParam().cpus) << GetParam().text;
}

// The first number is the quota and the second the period; the result is their quotient rounded
// up. 150000 / 100000 is 1.5 and gives 2, 5000 / 100000 gives 1, and 800000 / 50000 gives 16. A
// zero, a missing number or a word gives no limit.
INSTANTIATE_TEST_SUITE_P(Texts, CpuMaxTexts,
    ::testing::Values(QuotaText { "max 100000", std::nullopt }, QuotaText { "200000 100000", 2 },
        QuotaText { "150000 100000\n", 2 }, QuotaText { "100000 100000", 1 }, QuotaText { "5000 100000", 1 },
        QuotaText { "800000 50000", 16 }, QuotaText { "0 100000", std::nullopt },
        QuotaText { "100000 0", std::nullopt }, QuotaText { "100000", std::nullopt }, QuotaText { "", std::nullopt },
        QuotaText { "max", std::nullopt }, QuotaText { "a b", std::nullopt }));

TEST(CfsQuota, MinusOneIsNoQuotaAndOthersRoundUp)
{
    EXPECT_EQ(UsableCpus::ofCfsQuota("-1", "100000"), std::nullopt);
    // 2.5 CPUs round up to 3, and the line ends that such files carry do not disturb the reading.
    EXPECT_EQ(UsableCpus::ofCfsQuota("250000\n", "100000\n"), 3U);
    EXPECT_EQ(UsableCpus::ofCfsQuota("50000", "100000"), 1U);
    EXPECT_EQ(UsableCpus::ofCfsQuota("100000", "0"), std::nullopt);
    EXPECT_EQ(UsableCpus::ofCfsQuota("", ""), std::nullopt);
}

// One system as the kernel describes it: mount lines in the mountinfo format and the process's
// group lines. Each expected group holds its own folder, the mount point where the upward walk
// ends, and whether it is cgroup version 2.
struct Mounts {
    const char* name;
    const char* mountInfo;
    const char* cgroups;
    std::vector<UsableCpus::ControlGroup> groups;
};

class CpuControlGroups : public ::testing::TestWithParam<Mounts> { };

TEST_P(CpuControlGroups, AreTheCpuControllersFoldersOfTheProcess)
{
    EXPECT_EQ(UsableCpus::cpuControlGroups(GetParam().mountInfo, GetParam().cgroups), GetParam().groups);
}

// A folder is the mount point followed by the group's path, less the part that is already the
// mount's root. With root /docker/abc and group /docker/abc nothing remains, so the folder is the
// mount point itself. Only the first two colons of a group line separate fields, which keeps
// "/work:1" whole.
INSTANTIATE_TEST_SUITE_P(Systems, CpuControlGroups,
    ::testing::Values(
        Mounts { "unified",
            "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            "30 23 0:26 / /sys/fs/cgroup rw,nosuid,nodev shared:4 - cgroup2 cgroup2 rw,nsdelegate\n",
            "0::/user.slice/app.scope\n", { { "/sys/fs/cgroup/user.slice/app.scope/", "/sys/fs/cgroup/", true } } },
        Mounts { "v1_cpu_and_cpuacct_together",
            "34 31 0:31 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n"
            "35 31 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n",
            "5:cpuset:/\n4:cpu,cpuacct:/docker/abc\n",
            { { "/sys/fs/cgroup/cpu,cpuacct/docker/abc/", "/sys/fs/cgroup/cpu,cpuacct/", false } } },
        Mounts { "container_sees_its_group_at_the_root",
            "40 35 0:30 /docker/abc /sys/fs/cgroup/cpu ro,nosuid master:12 - cgroup cgroup rw,cpu\n",
            "3:cpu:/docker/abc\n", { { "/sys/fs/cgroup/cpu/", "/sys/fs/cgroup/cpu/", false } } },
        Mounts { "hybrid_v1_and_v2",
            "32 31 0:29 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n"
            "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n",
            "2:cpuacct:/\n1:cpu:/work:1\n0::/\n",
            { { "/sys/fs/cgroup/cpu/work:1/", "/sys/fs/cgroup/cpu/", false },
                { "/sys/fs/cgroup/unified/", "/sys/fs/cgroup/unified/", true } } },
        Mounts { "no_cgroup_mounted", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n", "0::/\n", {} },
        Mounts { "cut_lines", "30 23 0:26 / /sys/fs/cgroup - cgroup2\n1 2\n", "0::/a\n", {} }),
    [](const ::testing::TestParamInfo<Mounts>& info) { return std::string(info.param.name); });

// A quota anywhere above the process's group limits it; the lowest counts.
TEST(ControlGroupQuotas, TheLowestAlongTheFoldersUpToTheMountPointCounts)
{
    QTemporaryDir root;
    const QString mount = root.path() + QStringLiteral("/mount/");
    ASSERT_TRUE(QDir().mkpath(mount + QStringLiteral("a/b")));
    const auto write = [&mount](const QString& relative, const QByteArray& text) {
        QFile file(mount + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("cpu.max"), "100000 100000\n");
    write(QStringLiteral("a/cpu.max"), "300000 100000\n");
    write(QStringLiteral("a/b/cpu.max"), "max 100000\n");
    const UsableCpus::ControlGroup below { mount + QStringLiteral("a/b/"), mount, true };
    EXPECT_EQ(UsableCpus::ofControlGroups({ below }), 1U) << "the mount point's own quota";
    write(QStringLiteral("cpu.max"), "max 100000\n");
    // The group itself has "max" and so does the mount point now, which leaves the middle folder's
    // 300000 / 100000.
    EXPECT_EQ(UsableCpus::ofControlGroups({ below }), 3U) << "the parent's";

    write(QStringLiteral("a/b/cpu.cfs_quota_us"), "150000\n");
    write(QStringLiteral("a/b/cpu.cfs_period_us"), "100000\n");
    const UsableCpus::ControlGroup version1 { mount + QStringLiteral("a/b/"), mount, false };
    EXPECT_EQ(UsableCpus::ofControlGroups({ version1 }), 2U);
    // Of several groups the lowest quota wins: 3 from the first, 2 from the second.
    EXPECT_EQ(UsableCpus::ofControlGroups({ below, version1 }), 2U);
    // A folder that does not exist counts as having no quota.
    EXPECT_EQ(UsableCpus::ofControlGroups({ { mount + QStringLiteral("gone/"), mount, false } }), std::nullopt);
    EXPECT_EQ(UsableCpus::ofControlGroups({}), std::nullopt);
}

// The count of a thread whose affinity allows only some of the CPUs.
size_t countOnCpus(int wanted)
{
    // Stays 0 if the work never runs, a value no check below accepts. The work writes to this
    // local, so it must have finished when onNarrowedThread returns.
    size_t counted = 0;
    onNarrowedThread(wanted, [&] { counted = UsableCpus::count(); });
    return counted;
}

TEST(UsableCpus, FollowTheAffinityMaskWithinTheQuota)
{
    const size_t all = UsableCpus::count();
    ASSERT_GE(all, 1U);
    EXPECT_LE(all, std::thread::hardware_concurrency());
    EXPECT_EQ(countOnCpus(1), 1U);
    // Two CPUs can only be asked for where the process may use at least two.
    if (all >= 2)
        EXPECT_EQ(countOnCpus(2), 2U);
    EXPECT_EQ(UsableCpus::count(), all) << "the other thread's mask is its own";
}

} // namespace
