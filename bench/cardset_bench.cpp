// Building the game's card sheet from a file, beside a plain memcpy of the sheet's bytes as
// the reference: a PC set should stay within 2 times of it, an Amiga hold-and-modify set
// within 5 times. Both write into memory the program already has: the game decodes a set it
// opens into the sheet it keeps, and the memcpy copies into a kept buffer. The first load at
// start-up writes fresh pages instead, on a thread of its own; its figure is given apart.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"

namespace {

std::string writeSet(const std::string& name, const fixture::Bytes& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("vadi_bench_" + name);
    fixture::writeFile(path.string(), bytes);
    return path.string();
}

const std::string& directSetPath() {
    static const std::string path = writeSet("direct.vxc", fixture::pcDirectSet(fixture::testPictures(57)));
    return path;
}

fixture::Bytes ham8Set() {
    fixture::AmigaSet set;
    set.ham = true;
    set.planes = 8;
    set.cardCount = 59;
    for (int i = 0; i < 64; ++i) set.palette.push_back(static_cast<std::uint32_t>(i * 0x040404));
    for (int n = 0; n < 59; ++n) {
        fixture::Codes codes(fixture::kPixels);
        for (int i = 0; i < fixture::kPixels; ++i) codes[i] = static_cast<std::uint8_t>((i * 7 + n * 31) & 0xFF);
        set.pictures.push_back(codes);
    }
    return fixture::amigaSet(set);
}

void BM_MemcpyOfSheet(benchmark::State& state) {
    const std::vector<std::uint32_t> source(704 * 1040, 0xFF336699u);
    std::vector<std::uint32_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void loadSheet(benchmark::State& state, const std::string& path) {
    cardset::CardSheet kept = *cardset::LoadCardSheet(path).sheet;
    for (auto _ : state) {
        auto result = cardset::LoadCardSheet(path, std::move(kept));
        kept = std::move(*result.sheet);
        benchmark::DoNotOptimize(kept.pixels.data());
    }
}

void BM_LoadCardSheetPcPaletted(benchmark::State& state) {
    static const std::string path = writeSet("paletted.vxc", fixture::pcPalettedSet(fixture::testPictures(57)));
    loadSheet(state, path);
}

void BM_LoadCardSheetPcDirect(benchmark::State& state) {
    loadSheet(state, directSetPath());
}

void BM_LoadCardSheetAmigaHam8(benchmark::State& state) {
    static const std::string path = writeSet("ham8.vexa", ham8Set());
    loadSheet(state, path);
}

// The two ways to bring a set's bytes in: read into a kept buffer, as the codec does, or
// mapped and touched page by page. Mapping is faster, but a mapped file that another program
// truncates kills the reader with SIGBUS, so the codec reads.
void BM_ReadSetFile(benchmark::State& state) {
    const int file = ::open(directSetPath().c_str(), O_RDONLY);
    const auto length = static_cast<std::size_t>(::lseek(file, 0, SEEK_END));
    std::vector<std::uint8_t> kept(length);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pread(file, kept.data(), length, 0));
        benchmark::ClobberMemory();
    }
    ::close(file);
}

void BM_MapSetFile(benchmark::State& state) {
    const int file = ::open(directSetPath().c_str(), O_RDONLY);
    const auto length = static_cast<std::size_t>(::lseek(file, 0, SEEK_END));
    for (auto _ : state) {
        const auto* bytes = static_cast<const std::uint8_t*>(::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, 0));
        std::uint64_t sum = 0;
        for (std::size_t at = 0; at < length; at += 4096) sum += bytes[at];
        benchmark::DoNotOptimize(sum);
        ::munmap(const_cast<std::uint8_t*>(bytes), length);
    }
    ::close(file);
}

// Last of all: it makes every large block a fresh mapping for the rest of the run, where the
// allocator would otherwise hand back the warm pages of the last sheet.
void BM_FirstLoadCardSheetPcDirect(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    for (auto _ : state) {
        auto result = cardset::LoadCardSheet(directSetPath());
        benchmark::DoNotOptimize(result.sheet->pixels.data());
    }
}

}  // namespace

BENCHMARK(BM_MemcpyOfSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCardSheetPcPaletted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCardSheetPcDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCardSheetAmigaHam8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSetFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSetFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstLoadCardSheetPcDirect)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
