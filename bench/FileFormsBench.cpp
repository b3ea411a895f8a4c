// Writing and reading a tree of a thousand named items in each stored form. Compare the forms
// with each other (ratios), not with absolute times.
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "platform/rtl/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace verdane;

// The names run from "Paddock 0" to "Paddock 999". The cast relies on the list being made with
// TStoreObject::Info.
std::unique_ptr<TStoreList> makeList() {
    auto list = std::make_unique<TStoreList>(nullptr, &TStoreObject::Info);
    for (int i = 0; i < 1000; ++i)
        static_cast<TStoreObject*>(list->AddItem())->SetName("Paddock " + std::to_string(i));
    return list;
}

void BM_WriteTagged(benchmark::State& state) {
    auto list = makeList();
    for (auto _ : state) {
        // A new stream each pass makes every write start from empty; making and destroying it is
        // timed too.
        MemoryStream s;
        list->WriteStream2(s);
        benchmark::DoNotOptimize(s.Size());
    }
}
BENCHMARK(BM_WriteTagged);

void BM_WriteZippedTagged(benchmark::State& state) {
    auto list = makeList();
    for (auto _ : state) {
        MemoryStream s;
        list->WriteStreamZipped2(s);
        benchmark::DoNotOptimize(s.Size());
    }
}
BENCHMARK(BM_WriteZippedTagged);

void BM_WriteJSON(benchmark::State& state) {
    auto list = makeList();
    for (auto _ : state) benchmark::DoNotOptimize(list->ToJSON().size());
}
BENCHMARK(BM_WriteJSON);

// The tagged form is written once, before the timed loop, so a pass covers the rewind, the read
// and the life of a new list.
void BM_ReadTagged(benchmark::State& state) {
    auto list = makeList();
    MemoryStream s;
    list->WriteStream2(s);
    for (auto _ : state) {
        TStoreList copy(nullptr, &TStoreObject::Info);
        // The write before the loop and each earlier read move the position.
        s.Seek(0);
        copy.ReadStream2(s);
        benchmark::DoNotOptimize(copy.Count());
    }
}
BENCHMARK(BM_ReadTagged);

void BM_ReadJSON(benchmark::State& state) {
    auto list = makeList();
    std::string json;
    list->WriteJSON(json, "items", 0, "", {});
    MemoryStream s("{" + json + "}");
    for (auto _ : state) {
        TStoreList copy(nullptr, &TStoreObject::Info);
        // The brace put in front shifts the colon by one, and one more steps over it: a colon at
        // index 7 of json gives a seek to 9.
        s.Seek(1 + json.find(':') + 1);  // just past the key
        copy.ReadJSON(s);
        benchmark::DoNotOptimize(copy.Count());
    }
}
BENCHMARK(BM_ReadJSON);

}  // namespace
