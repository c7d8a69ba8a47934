#pragma once

#include <functional>
#include <vector>

// Sets globals for one test and puts the previous values back afterwards.
class GlobalsGuard {
public:
    GlobalsGuard() = default;
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;
    ~GlobalsGuard()
    {
        for (auto restore = restores.rbegin(); restore != restores.rend(); ++restore)
            (*restore)();
    }
    template <class T> void set(T& global, T value)
    {
        restores.push_back([&global, old = global] { global = old; });
        global = value;
    }

private:
    std::vector<std::function<void()>> restores;
};
