// The viewer over a folder of 200 card sets of every variant. Stepping with Page Down
// should show each set within 2 times of what LoadCardStrip alone needs for it (the
// worst_ratio counter, best of the runs for each set); listing the folder and showing
// the selected set's facts should read its 40 header bytes and one preview, never whole
// files (the bytes_read counter, from the kernel's count of this process's reads).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"
#include "viewer/window/kaart_sets.h"
#include "viewer/window/viewer_window.h"

namespace {

constexpr int kSets = 200;
constexpr int kWorkArea = 1044;
constexpr std::uint32_t kStripColour = 8405008;

// The machine is shared, so time is this thread's CPU time (its own work and the kernel's
// on its behalf, such as page faults), not the wall clock, which counts other programs.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

fixture::Bytes amigaSet(bool ham, int seed) {
    fixture::AmigaSet set;
    set.ham = ham;
    for (int i = 0; i < fixture::amigaPaletteSize(8, ham); ++i) set.palette.push_back(i * 0x030507u);
    for (int n = 0; n < set.cardCount; ++n) {
        fixture::Codes codes(fixture::kPixels);
        for (int i = 0; i < fixture::kPixels; ++i) codes[i] = static_cast<std::uint8_t>(i * 7 + n * 31 + seed);
        set.pictures.push_back(codes);
    }
    return fixture::amigaSet(set);
}

// Made once: a quarter each of PC paletted, PC direct colour, Amiga planar and HAM8 sets.
const std::filesystem::path& setFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "vadi_bench_200_sets";
        std::filesystem::create_directories(path);
        const auto pictures = fixture::testPictures(57);
        const fixture::Bytes variants[] = {fixture::pcPalettedSet(pictures), fixture::pcDirectSet(pictures),
                                           amigaSet(false, 0), amigaSet(true, 0)};
        for (int i = 0; i < kSets; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "set%03d.%s", i, i % 4 < 2 ? "vxc" : "vexa");
            const auto file = path / name;
            if (!std::filesystem::exists(file)) fixture::writeFile(file.string(), variants[i % 4]);
        }
        return path;
    }();
    return folder;
}

double secondsSince(double start) {
    return threadSeconds() - start;
}

// Bytes this process has read from files so far.
std::uint64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

void BM_PageDownThroughTheFolder(benchmark::State& state) {
    QDir::setCurrent(QString::fromStdString(setFolder().string()));
    std::vector<double> alone(kSets, std::numeric_limits<double>::max());
    std::vector<double> shown(kSets, std::numeric_limits<double>::max());
    for (auto _ : state) {
        // Started on the first set, as from the converter: the first paint belongs to the start.
        viewer::ViewerWindow window({"set000.vxc"}, kWorkArea);
        window.show();
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 200) QApplication::processEvents();
        const auto& catalog = window.catalog();
        double pass = 0;
        for (int i = 1; i < kSets; ++i) {
            const std::string name = catalog.entryName(i);
            double start = threadSeconds();
            {
                auto strip = cardset::LoadCardStrip(name, kWorkArea, kStripColour, false);
                benchmark::DoNotOptimize(strip.sheet->pixels.data());
            }
            alone[i] = std::min(alone[i], secondsSince(start));

            start = threadSeconds();
            window.FormKeyDown(Qt::Key_PageDown);
            // Paints what the step invalidated, as the event loop would.
            QApplication::processEvents();
            const double took = secondsSince(start);
            shown[i] = std::min(shown[i], took);
            pass += took;
        }
        state.SetIterationTime(pass);
    }
    double worst = 0;
    double aloneTotal = 0;
    double shownTotal = 0;
    for (int i = 1; i < kSets; ++i) {
        worst = std::max(worst, shown[i] / alone[i]);
        aloneTotal += alone[i];
        shownTotal += shown[i];
    }
    state.counters["strip_alone_ms"] = aloneTotal / (kSets - 1) * 1e3;
    state.counters["page_down_ms"] = shownTotal / (kSets - 1) * 1e3;
    state.counters["worst_ratio"] = worst;
}

void BM_ListTheFolderAndShowFacts(benchmark::State& state) {
    QDir::setCurrent(QString::fromStdString(setFolder().string()));
    viewer::KaartSets catalog;
    std::uint64_t read = 0;
    for (auto _ : state) {
        const std::uint64_t before = bytesRead();
        catalog.ListCardSets("set100.vxc");
        catalog.SetsClick();
        read += bytesRead() - before;
    }
    std::uint64_t folderBytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(setFolder())) folderBytes += entry.file_size();
    state.counters["bytes_read"] = static_cast<double>(read) / static_cast<double>(state.iterations());
    state.counters["folder_bytes"] = static_cast<double>(folderBytes);
}

}  // namespace

BENCHMARK(BM_PageDownThroughTheFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListTheFolderAndShowFacts)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
