// The cost of the object model in the collections: the dictionary against std::map and the
// array list against std::vector, on the same 100,000 keys.
#include "collections/ArrayListImpl.h"
#include "collections/Dictionary.h"
#include "text/Box.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr LONG keyCount = 100000;

// The keys 0 to keyCount - 1 in a fixed shuffled order.
const std::vector<LONG>& ShuffledKeys() {
    // Built on the first call and shared by reference afterwards. The fixed seed repeats the same
    // sequence in each run of one build, so the timings of different runs compare like with like.
    static const std::vector<LONG> keys = [] {
        std::vector<LONG> values(keyCount);
        for (LONG i = 0; i < keyCount; ++i) {
            values[i] = i;
        }
        std::shuffle(values.begin(), values.end(), std::mt19937(42));
        return values;
    }();
    return keys;
}

// The same keys boxed once, so that the dictionary benchmarks measure the map, not boxing.
const std::vector<InterfacePtr<Int32>>& BoxedKeys() {
    // The boxes follow the order of ShuffledKeys, so index i means the same key in both vectors
    // and each pair of benchmarks works through the same sequence.
    static const std::vector<InterfacePtr<Int32>> keys = [] {
        std::vector<InterfacePtr<Int32>> boxed;
        for (LONG key : ShuffledKeys()) {
            boxed.push_back(Box(key));
        }
        return boxed;
    }();
    return keys;
}

// Each box serves as both key and value, so filling allocates no further boxes here. The keys are
// distinct, so no Add meets a key that is already present.
InterfacePtr<IDictionary> FilledDictionary() {
    InterfacePtr<IDictionary> dictionary = Dictionary::Create();
    for (const InterfacePtr<Int32>& key : BoxedKeys()) {
        dictionary->Add(key, key);
    }
    return dictionary;
}

// The shuffled order makes the insertions land all over the tree instead of at its right edge, as
// ascending keys would.
std::map<LONG, LONG> FilledMap() {
    std::map<LONG, LONG> map;
    for (LONG key : ShuffledKeys()) {
        map.emplace(key, key);
    }
    return map;
}

void DictionaryInsert(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilledDictionary());
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(DictionaryInsert)->Unit(benchmark::kMillisecond);

// The temporary map dies at the end of its statement, so an iteration times freeing the nodes as
// well as inserting them.
void MapInsert(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FilledMap());
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(MapInsert)->Unit(benchmark::kMillisecond);

// Filled once before the loop, so only the lookups are timed. The probes repeat the insertion
// order and each one finds its key; the cost of a miss is not measured.
void DictionaryLookup(benchmark::State& state) {
    InterfacePtr<IDictionary> dictionary = FilledDictionary();
    for (auto _ : state) {
        for (const InterfacePtr<Int32>& key : BoxedKeys()) {
            benchmark::DoNotOptimize(dictionary->Item(key));
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(DictionaryLookup)->Unit(benchmark::kMillisecond);

void MapLookup(benchmark::State& state) {
    std::map<LONG, LONG> map = FilledMap();
    for (auto _ : state) {
        for (LONG key : ShuffledKeys()) {
            benchmark::DoNotOptimize(map.find(key));
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(MapLookup)->Unit(benchmark::kMillisecond);

// Each iteration fills outside the timing and then removes every key.
void DictionaryRemove(benchmark::State& state) {
    for (auto _ : state) {
        // Removal leaves nothing for the next iteration, so a full dictionary is needed each time,
        // and the paused clock keeps its filling out of the figure.
        state.PauseTiming();
        InterfacePtr<IDictionary> dictionary = FilledDictionary();
        state.ResumeTiming();
        for (const InterfacePtr<Int32>& key : BoxedKeys()) {
            dictionary->Remove(key);
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(DictionaryRemove)->Unit(benchmark::kMillisecond);

// The map is destroyed with the clock running, but by then the loop has erased every key, so no
// nodes are left to free.
void MapRemove(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::map<LONG, LONG> map = FilledMap();
        state.ResumeTiming();
        for (LONG key : ShuffledKeys()) {
            map.erase(key);
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(MapRemove)->Unit(benchmark::kMillisecond);

void ListAdd(benchmark::State& state) {
    for (auto _ : state) {
        InterfacePtr<ArrayList> list = ArrayListImpl::Create();
        for (const InterfacePtr<Int32>& key : BoxedKeys()) {
            list->Add(key);
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(ListAdd)->Unit(benchmark::kMillisecond);

// No capacity is reserved, so the time includes the repeated reallocation and copying as the
// vector grows.
void VectorAdd(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<LONG> vector;
        for (LONG key : ShuffledKeys()) {
            vector.push_back(key);
        }
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(VectorAdd)->Unit(benchmark::kMillisecond);

// Insertion at the front moves every item: the quadratic case, on a tenth of the keys.
constexpr LONG insertCount = keyCount / 10;

void ListInsertAtFront(benchmark::State& state) {
    for (auto _ : state) {
        InterfacePtr<ArrayList> list = ArrayListImpl::Create();
        for (LONG i = 0; i < insertCount; ++i) {
            list->Insert(0, BoxedKeys()[i]);
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * insertCount);
}
BENCHMARK(ListInsertAtFront)->Unit(benchmark::kMillisecond);

// Insertion number i shifts the i items already there, so 10,000 insertions move 0 + 1 + ... +
// 9,999 = 49,995,000 items. With all 100,000 keys it would be about a hundred times as many.
void VectorInsertAtFront(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<LONG> vector;
        for (LONG i = 0; i < insertCount; ++i) {
            vector.insert(vector.begin(), ShuffledKeys()[i]);
        }
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * insertCount);
}
BENCHMARK(VectorInsertAtFront)->Unit(benchmark::kMillisecond);

// The list is filled before the loop, so the figure holds only the reads, made in ascending index
// order.
void ListIndex(benchmark::State& state) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    for (const InterfacePtr<Int32>& key : BoxedKeys()) {
        list->Add(key);
    }
    for (auto _ : state) {
        for (LONG i = 0; i < keyCount; ++i) {
            benchmark::DoNotOptimize(list->Item(i));
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(ListIndex)->Unit(benchmark::kMillisecond);

void VectorIndex(benchmark::State& state) {
    std::vector<LONG> vector(ShuffledKeys());
    for (auto _ : state) {
        for (LONG i = 0; i < keyCount; ++i) {
            // Unlike operator[], at compares the index with the size on each call, and that check
            // is part of the measured cost.
            benchmark::DoNotOptimize(vector.at(static_cast<std::size_t>(i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(VectorIndex)->Unit(benchmark::kMillisecond);

} // namespace
