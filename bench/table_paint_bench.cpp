// What a drag costs: moving the dragged cards repaints only the strips they leave and
// cover, against repainting the whole table. Offscreen, on our own card set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

#include "game/engine/engine.h"
#include "game/window/main_window.h"
#include "game/window/table_view.h"

namespace {

// Each benchmark builds its own window over a temporary copy of the data files. Members are
// destroyed in reverse order, so the window is gone before its folder is removed.
struct Table {
    QTemporaryDir folder;
    std::unique_ptr<game::MainWindow> window;

    Table() {
        QFile::copy(VADI_DATA_DIR "/harrow.vxc", folder.filePath("harrow.vxc"));
        QFile::copy(VADI_DATA_DIR "/Vadi.ini", folder.filePath("Vadi.ini"));
        // Changed before the window is built, so relative paths opened during construction resolve
        // to the copies.
        QDir::setCurrent(folder.path());
        game::Environment environment;
        environment.workArea = QRect(0, 0, 1024, 740);
        environment.now = [] { return std::time_t{1000000000}; };
        window = std::make_unique<game::MainWindow>(environment);
        window->resize(700, 700);
        window->show();
        QApplication::processEvents();
    }
    game::TableView& table() { return *window->table(); }
};

// The move names no button of its own but reports the left one as held, which is how Qt describes
// a drag. sendEvent returns only after the handler has run.
void sendMove(QWidget& widget, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &move);
}

void BM_FullTableRepaint(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        // update() only queues a paint; processEvents() carries it out within the timed iteration.
        t.table().update();
        QApplication::processEvents();
    }
}

void BM_DragMove(benchmark::State& state) {
    Table t;
    const QPoint start = t.table().slotRect(6, 6).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), t.table().mapToGlobal(QPointF(start)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(&t.table(), &press);
    if (!t.table().dragging()) {
        state.SkipWithError("no drag started");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Offsets run from (0, 0) through (-3, 2) to (-117, 78), then step 40 jumps back to the
        // start, so one move in forty covers a long distance.
        sendMove(t.table(), start + QPoint(-(step % 40) * 3, (step % 40) * 2));
        QApplication::processEvents();
        ++step;
    }
}

}  // namespace

// The painting alone, without the event loop: the whole table against the area one drag
// step repaints (the picture's old and new places).
void BM_PaintWholeTable(benchmark::State& state) {
    Table t;
    QImage target(t.table().size(), QImage::Format_RGB32);
    for (auto _ : state) t.table().render(&target);
}

void BM_PaintDragStep(benchmark::State& state) {
    Table t;
    QImage target(t.table().size(), QImage::Format_RGB32);
    const QRect before = t.table().slotRect(6, 6);
    // One drag step moves by (-3, 2), so a w x h slot gives an area of (w + 3) x (h + 2).
    const QRect step = before.united(before.translated(-3, 2));
    for (auto _ : state) t.table().render(&target, step.topLeft(), QRegion(step));
}

BENCHMARK(BM_FullTableRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWholeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // QApplication chooses its platform plugin when constructed, so this must come first; a value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
