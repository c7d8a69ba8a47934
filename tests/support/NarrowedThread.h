#pragma once

#include <sched.h>

#include <thread>

// Runs what on a thread of its own whose affinity mask holds only the first
// cpus CPUs of the caller's (fewer where the caller has fewer), so that a
// test sees what a process on that many CPUs sees, whatever the machine.
// False when the mask could not be set.
template <class What> bool onNarrowedThread(int cpus, const What& what)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return false;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    bool narrowed = false;
    std::thread([&] {
        narrowed = sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
        if (narrowed)
            what();
    }).join();
    return narrowed;
}
