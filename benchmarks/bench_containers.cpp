// The hash map the net tables use beside other well-kept ones, on what a
// check asks of it: integer keys of nets and groups (dense sequences, as the
// document numbers them) filed, looked up one after another, counted up and
// down, and erased. Then the containers written here beside what a library
// offers for the same work. Run under the same two cores as the boards'
// benchmarks; docs/performance.md gives the comparison.

#include "core/FirstOfEach.h"
#include "core/HashMaps.h"

#include <QList>
#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>
#include <boost/container/devector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <tsl/robin_map.h>
#include <tsl/robin_set.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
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

// An ungroup lets a thousand members in at the front of a list of a 16x
// board's size, and its Undo takes them out again: a table by place follows
// both.
constexpr size_t ListSize = 336000;
constexpr uint32_t Members = 1000;

template <class Table> void BM_FrontInOut(benchmark::State& state)
{
    Table table(ListSize, 1);
    for (auto _ : state) {
        table.insert(table.begin(), Members, 0);
        table.erase(table.begin(), table.begin() + Members);
        benchmark::DoNotOptimize(table.data());
    }
}

BENCHMARK_TEMPLATE(BM_FrontInOut, boost::container::devector<uint32_t>);
BENCHMARK_TEMPLATE(BM_FrontInOut, std::vector<uint32_t>);

// The undo snapshot keeps the nets table (22,400 entries at 16x) at every
// edit; an edit that changes a net copies it, and its Undo takes the kept
// one back.
struct Net {
    int32_t number;
    int32_t group;
    int64_t name;
};
constexpr size_t NetCount = 22400;

void BM_SnapshotEdit_QList(benchmark::State& state)
{
    QList<Net> table(NetCount, Net { 1, 2, 3 });
    for (auto _ : state) {
        const QList<Net> kept = table;
        table[7].number += 1;
        table = kept;
        benchmark::DoNotOptimize(table.constData());
    }
}

BENCHMARK(BM_SnapshotEdit_QList);

// The first of each of a few thousand pairs of an Undo, one in three a
// repeat, in the order added.
std::vector<std::pair<uint64_t, uint64_t>> pairsMet(size_t count)
{
    std::mt19937 random(11);
    std::vector<std::pair<uint64_t, uint64_t>> pairs(count);
    for (auto& [key, value] : pairs) {
        key = 0x10000 + (random() % (count * 2 / 3)) * 16;
        value = random();
    }
    return pairs;
}

// The class the Undo uses: the pairs added one by one, then those met first
// kept, through a set given room for every pair.
void BM_FirstOfEach(benchmark::State& state)
{
    const auto pairs = pairsMet(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        FirstOfEach<uint64_t, uint64_t> firstOfEach;
        for (const auto& [key, value] : pairs)
            firstOfEach.add(key, value);
        const std::vector<std::pair<uint64_t, uint64_t>> first = firstOfEach.take();
        benchmark::DoNotOptimize(first.data());
    }
}

// The same without a table: the repeats marked through an order sorted by
// key, then dropped.
void BM_FirstOfEach_SortedOrder(benchmark::State& state)
{
    const auto pairs = pairsMet(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::pair<uint64_t, uint64_t>> first;
        for (const auto& pair : pairs)
            first.push_back(pair);
        std::vector<uint32_t> order(first.size());
        std::iota(order.begin(), order.end(), 0U);
        std::ranges::stable_sort(order, std::less {}, [&first](uint32_t k) { return first[k].first; });
        std::vector<char> repeated(first.size(), 0);
        for (size_t k = 1; k < order.size(); ++k)
            repeated[order[k]] = first[order[k]].first == first[order[k - 1]].first ? 1 : 0;
        size_t kept = 0;
        for (size_t k = 0; k < first.size(); ++k)
            if (repeated[k] == 0)
                first[kept++] = first[k];
        first.resize(kept);
        benchmark::DoNotOptimize(first.data());
    }
}

BENCHMARK(BM_FirstOfEach)->Arg(3000)->Arg(48000);
BENCHMARK(BM_FirstOfEach_SortedOrder)->Arg(3000)->Arg(48000);

// The distinct nets of a selection, in the order met: a few of a short
// selection, thousands of a select all at 16x.
void BM_Distinct_RobinSet(benchmark::State& state)
{
    const std::vector<int32_t> numbers = numbersMet(static_cast<size_t>(state.range(0)) * 4, state.range(0));
    for (auto _ : state) {
        tsl::robin_set<int32_t> seen;
        std::vector<int32_t> distinct;
        for (const int32_t number : numbers)
            if (seen.insert(number).second)
                distinct.push_back(number);
        benchmark::DoNotOptimize(distinct.data());
    }
}

BENCHMARK(BM_Distinct_RobinSet)->Arg(4)->Arg(22400);

} // namespace

BENCHMARK_MAIN();
