// Reading and writing a 1 MB property list in both forms, against libplist alone on the same
// bytes (parse and free). Our reader adds validation and the conversion into Values; the ratio
// ReadOurs / ReadLibplist is the cost of that layer.
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"

#include <benchmark/benchmark.h>
#include <plist/plist.h>

namespace {
using Format = PropertyList::Format;

// Level-like content: many small dictionaries of mixed values, about 1 MB in the given form.
Value makeList(Format format) {
    auto items = Array::create();
    // XML spells out tags and writes data as base64, so it needs far fewer items than the binary
    // form to reach the same size.
    int count = format == Format::Binary ? 6400 : 1900;
    for (int i = 0; i < count; ++i) {
        // The values vary with `i` to exercise different encodings: `height` is too large for 16
        // bits, `pixels` runs from 8 to 23 bytes, and thirds give reals with long decimal forms.
        items->add(Value(Dictionary::create({
            {"name", "tower-" + std::to_string(i)},
            {"x", i * 3.25},
            {"y", (i % 97) * -1.5},
            {"width", i % 400},
            {"height", int64_t{100000} + i},
            {"visible", i % 2 == 0},
            {"frame", "{{" + std::to_string(i) + ",4},{10,20}}"},
            {"tags", Array::create({Value(i % 7), Value("coin"), Value(static_cast<double>(i) / 3)})},
            {"pixels", Data(static_cast<std::size_t>(8 + i % 16), static_cast<uint8_t>(i))},
        })));
    }
    return Value(Dictionary::create({{"version", 3}, {"items", items}}));
}

const Data& listBytes(Format format) {
    // Both lists are built on the first call for their own format or the other. Callers fetch the
    // bytes before their timing loop, so this cost is never measured, and the references stay good
    // until the process ends.
    static const Data binary = *PropertyList::write(makeList(Format::Binary), Format::Binary);
    static const Data xml = *PropertyList::write(makeList(Format::XML), Format::XML);
    return format == Format::Binary ? binary : xml;
}

void ReadOurs(benchmark::State& state, Format format) {
    const Data& bytes = listBytes(format);
    for (auto _ : state) {
        // The value is destroyed at the end of each pass, so freeing the tree is timed here just
        // as `plist_free` is in the libplist loop.
        std::optional<Value> value = PropertyList::read(bytes);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void ReadLibplist(benchmark::State& state, Format format) {
    const Data& bytes = listBytes(format);
    const char* text = reinterpret_cast<const char*>(bytes.data());
    auto size = static_cast<uint32_t>(bytes.size());
    for (auto _ : state) {
        // Reset on each pass, since the parser hands back a new tree that must be freed before the
        // next.
        plist_t root = nullptr;
        if (format == Format::Binary) {
            plist_from_bin(text, size, &root);
        } else {
            plist_from_xml(text, size, &root);
        }
        benchmark::DoNotOptimize(root);
        plist_free(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void WriteOurs(benchmark::State& state, Format format) {
    // Parsed once outside the loop, so that only the writing and the release of its output are
    // timed.
    Value value = *PropertyList::read(listBytes(format));
    for (auto _ : state) {
        std::optional<Data> bytes = PropertyList::write(value, format);
        benchmark::DoNotOptimize(bytes);
    }
}
} // namespace

// The capture name becomes part of the benchmark's name, as in `ReadOurs/Binary`, and the last
// argument is passed on as `format`.
BENCHMARK_CAPTURE(ReadOurs, Binary, Format::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadLibplist, Binary, Format::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOurs, XML, Format::XML)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadLibplist, XML, Format::XML)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteOurs, Binary, Format::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteOurs, XML, Format::XML)->Unit(benchmark::kMillisecond);
