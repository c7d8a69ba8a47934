/*
 * Works out how many CPUs the process may keep busy, from the affinity mask and the control group
 * quotas that Linux shows under /proc and the cgroup mounts. count has the mount and group texts
 * turned into folders by cpuControlGroups, and ofControlGroups reads the quota files there and in
 * the folders above. A quota text that cannot be read or parsed counts as no quota; with none
 * found, the mask alone decides.
 */
#include "platform/UsableCpus.h"

#include <QFile>

#include <algorithm>
#include <thread>

#include <sched.h>

namespace UsableCpus {

namespace {

QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

std::optional<size_t> cpusOf(int64_t quota, int64_t period)
{
    if (quota <= 0 || period <= 0)
        return std::nullopt;
    // Rounds up, so that a part of a CPU counts as one: 50000 of each 100000 gives 149999 / 100000
    // = 1, not 0.
    return static_cast<size_t>((quota + period - 1) / period);
}

std::optional<int64_t> number(const QByteArray& text)
{
    bool ok = false;
    // The "max" of cpu.max fails to convert and so means no quota.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

// The folder of the process's group under a hierarchy mounted at mountPoint
// from the hierarchy's folder root; groups outside it (another namespace's)
// are read at the mount point.
QString folderOf(const QString& mountPoint, const QString& root, const QString& path)
{
    // The closing slashes keep "/a" from matching "/ab". With root "/", path "/user/x" and mount
    // point "/sys/fs/cgroup/" the result is "/sys/fs/cgroup/user/x/".
    const QString rootFolder = root.endsWith(u'/') ? root : root + u'/';
    const QString pathFolder = path.endsWith(u'/') ? path : path + u'/';
    if (!pathFolder.startsWith(rootFolder))
        return mountPoint;
    return mountPoint + pathFolder.mid(rootFolder.size());
}

// The group path of the CPU controller in /proc/self/cgroup: that of the
// v2 line "0::path", or of the v1 line whose controllers include "cpu".
std::optional<QString> groupPath(const QByteArray& cgroups, bool version2)
{
    for (const QByteArray& line : cgroups.split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3)
            continue;
        // Cut from the line, not taken from fields[2], since a path may itself hold colons.
        const QByteArray path = line.mid(fields[0].size() + fields[1].size() + 2);
        // Whole names are compared, so "cpuset" does not pass for "cpu".
        const bool match = version2 ? fields[0] == "0" && fields[1].isEmpty() : fields[1].split(',').contains("cpu");
        if (match)
            return QString::fromUtf8(path);
    }
    return std::nullopt;
}

std::optional<size_t> quotaIn(const ControlGroup& group, const QString& folder)
{
    if (group.version2)
        return ofCpuMax(readText(folder + QStringLiteral("cpu.max")));
    return ofCfsQuota(
        readText(folder + QStringLiteral("cpu.cfs_quota_us")), readText(folder + QStringLiteral("cpu.cfs_period_us")));
}

size_t affinityCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // This can fail where the kernel's mask is wider than cpu_set_t; hardware_concurrency may in
    // turn answer 0 for unknown, hence the floor of 1.
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return std::max(std::thread::hardware_concurrency(), 1U);
    return static_cast<size_t>(std::max(CPU_COUNT(&set), 1));
}

} // namespace

std::optional<size_t> ofCpuMax(const QByteArray& text)
{
    const QList<QByteArray> fields = text.simplified().split(' ');
    if (fields.size() != 2)
        return std::nullopt;
    const std::optional<int64_t> quota = number(fields[0]);
    const std::optional<int64_t> period = number(fields[1]);
    return quota && period ? cpusOf(*quota, *period) : std::nullopt;
}

std::optional<size_t> ofCfsQuota(const QByteArray& quota, const QByteArray& period)
{
    const std::optional<int64_t> microseconds = number(quota);
    const std::optional<int64_t> every = number(period);
    return microseconds && every ? cpusOf(*microseconds, *every) : std::nullopt;
}

// A mountinfo line: id, parent, device, root, mount point, options, optional
// fields, "-", file system type, source, super options.
std::vector<ControlGroup> cpuControlGroups(const QByteArray& mountInfo, const QByteArray& cgroups)
{
    std::vector<ControlGroup> groups;
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        // The optional fields vary in number, so the places after them are counted from the dash;
        // six fixed fields come before it and three follow.
        if (dash < 6 || dash + 3 >= fields.size())
            continue;
        const QByteArray& type = fields[dash + 1];
        const bool version2 = type == "cgroup2";
        // A v1 hierarchy names its controllers in the super options, such as "rw,cpu,cpuacct"; a
        // v2 mount is taken without that test.
        if (!version2 && (type != "cgroup" || !fields[dash + 3].split(',').contains("cpu")))
            continue;
        const std::optional<QString> path = groupPath(cgroups, version2);
        if (!path)
            continue;
        const QString mountPoint = QString::fromUtf8(fields[4]) + u'/';
        const QString cleanMount = mountPoint == QStringLiteral("//") ? QStringLiteral("/") : mountPoint;
        groups.push_back({ folderOf(cleanMount, QString::fromUtf8(fields[3]), *path), cleanMount, version2 });
    }
    return groups;
}

std::optional<size_t> ofControlGroups(const std::vector<ControlGroup>& groups)
{
    std::optional<size_t> lowest;
    for (const ControlGroup& group : groups) {
        QString folder = group.folder;
        while (folder.startsWith(group.mountPoint)) {
            const std::optional<size_t> cpus = quotaIn(group, folder);
            if (cpus && (!lowest || *cpus < *lowest))
                lowest = cpus;
            if (folder == group.mountPoint)
                break;
            // Goes to the parent, searching from before the closing slash: "/sys/fs/cgroup/a/b/"
            // becomes "/sys/fs/cgroup/a/". A quota there limits the groups below it too, so the
            // lowest counts.
            folder = folder.left(folder.lastIndexOf(u'/', folder.size() - 2) + 1);
        }
    }
    return lowest;
}

size_t count()
{
    static const std::optional<size_t> quota = ofControlGroups(cpuControlGroups(
        readText(QStringLiteral("/proc/self/mountinfo")), readText(QStringLiteral("/proc/self/cgroup"))));
    const size_t cpus = affinityCpus();
    // cpus is at least 1, as clamp needs its bounds in order.
    return quota ? std::clamp<size_t>(*quota, 1, cpus) : cpus;
}

} // namespace UsableCpus
