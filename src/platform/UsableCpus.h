#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The CPUs this process may use at once, which sizes its thread pools: the
// processor's count says nothing of a narrower affinity mask (taskset, a
// container's cpuset) or a CPU quota of its control groups.
namespace UsableCpus {

// The CPUs of the calling thread's affinity mask, fewer under a CPU quota,
// at least 1. The quota is read once; the mask at every call.
size_t count();

// The CPUs a quota of a cgroup v2 "cpu.max" text allows ("150000 100000"
// gives 2, "max 100000" none); none for a text that is not a quota.
std::optional<size_t> ofCpuMax(const QByteArray& text);
// The same for cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us texts
// (a quota of -1: none).
std::optional<size_t> ofCfsQuota(const QByteArray& quota, const QByteArray& period);

// A control group folder whose CPU quota, or that of a folder above it up to
// the hierarchy's mount point, limits the process.
struct ControlGroup {
    QString folder; // ends with "/"
    QString mountPoint; // ends with "/"
    bool version2 = false;

    bool operator==(const ControlGroup&) const = default;
};
// The folders of the CPU controller, from the texts of /proc/self/mountinfo
// and /proc/self/cgroup.
std::vector<ControlGroup> cpuControlGroups(const QByteArray& mountInfo, const QByteArray& cgroups);
// The lowest quota of those folders and the folders above them; none.
std::optional<size_t> ofControlGroups(const std::vector<ControlGroup>& groups);

} // namespace UsableCpus
