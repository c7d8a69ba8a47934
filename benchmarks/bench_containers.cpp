// The hash map the net tables use beside other well-kept ones, on what a
// check asks of it: integer keys of nets and groups (dense sequences, as the
// document numbers them) filed, looked up one after another, counted up and
// down, and erased. Run under the same two cores as the boards' benchmarks;
// docs/performance.md gives the comparison.

#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>
#include <boost/unordered/unordered_flat_map.hpp>
#include <tsl/robin_map.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// What each map offers, in the words of the net tables' uses.
template <class Map> struct Use {
    static int32_t* find(Map& map, int32_t key)
    {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found.value();
    }
    static int32_t& at(Map& map, int32_t key) { return map[key]; }
    static void erase(Map& map, int32_t key) { map.erase(key); }
};

template <class Map> struct StdUse {
    static int32_t* find(Map& map, int32_t key)
    {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    static int32_t& at(Map& map, int32_t key) { return map[key]; }
    static void erase(Map& map, int32_t key) { map.erase(key); }
};

using Boost = boost::unordered_flat_map<int32_t, int32_t>;
using Absl = absl::flat_hash_map<int32_t, int32_t>;
using Std = std::unordered_map<int32_t, int32_t>;
template <> struct Use<Boost> : StdUse<Boost> {
};
template <> struct Use<Absl> : StdUse<Absl> {
};
template <> struct Use<Std> : StdUse<Std> {
};

// The numbers of a board's nets, from 1000 on, in the order a check meets
// them: each net's members lie together in the lists, so runs of one number.
std::vector<int32_t> numbersMet(size_t count, size_t distinct)
{
    std::mt19937 random(7);
    std::vector<int32_t> numbers;
    numbers.reserve(count);
    while (numbers.size() < count) {
        const auto net = static_cast<int32_t>(1000 + random() % distinct);
        for (size_t run = 1 + random() % 6; run > 0 && numbers.size() < count; --run)
            numbers.push_back(net);
    }
    return numbers;
}

// Counting the members of each number: a lookup and a change per entry,
// then every number counted down and erased, as a delete of all would.
template <class Map> void BM_CountMembers(benchmark::State& state)
{
    const auto distinct = static_cast<size_t>(state.range(0));
    const std::vector<int32_t> numbers = numbersMet(distinct * 8, distinct);
    for (auto _ : state) {
        Map map;
        map.reserve(distinct);
        for (const int32_t net : numbers)
            ++Use<Map>::at(map, net);
        for (const int32_t net : numbers)
            if (int32_t* count = Use<Map>::find(map, net); count != nullptr && --*count == 0)
                Use<Map>::erase(map, net);
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * numbers.size() * 2));
}

// Lookups alone, hits and misses mixed, in a table filed once.
template <class Map> void BM_LookUp(benchmark::State& state)
{
    const auto distinct = static_cast<size_t>(state.range(0));
    Map map;
    for (size_t k = 0; k < distinct; ++k)
        Use<Map>::at(map, static_cast<int32_t>(1000 + k)) = static_cast<int32_t>(k);
    const std::vector<int32_t> numbers = numbersMet(distinct * 8, distinct * 2);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const int32_t net : numbers)
            if (const int32_t* found = Use<Map>::find(map, net))
                sum += *found;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * numbers.size()));
}

// A small board's nets (about 1,400), and the 16-times board's (about 22,000).
#define ONDES_MAPS(BENCH)                                                                                              \
    BENCHMARK_TEMPLATE(BENCH, Boost)->Arg(1400)->Arg(22400);                                                           \
    BENCHMARK_TEMPLATE(BENCH, Absl)->Arg(1400)->Arg(22400);                                                            \
    BENCHMARK_TEMPLATE(BENCH, tsl::robin_map<int32_t, int32_t>)->Arg(1400)->Arg(22400);                                \
    BENCHMARK_TEMPLATE(BENCH, Std)->Arg(1400)->Arg(22400)

ONDES_MAPS(BM_CountMembers);
ONDES_MAPS(BM_LookUp);

} // namespace

BENCHMARK_MAIN();
