// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens' costs a pupil waits for: the start screen coming up, a drill
// screen coming up the first time its variant is chosen, and one answer up
// to the repainted window. Real screen classes, offscreen platform (set
// here unless QT_QPA_PLATFORM names another).
#include "app/drillscreens.h"
#include "app/menuscreen.h"
#include "core/randomsource.h"
#include "drill/drillscreen.h"
#include "drill/progresssquare.h"
#include "tests/support/expected.h"
#include "tests/support/screentesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using screen::StartScreen;

// Counts the paint events a widget receives, so a figure is known to
// include the painting it claims to.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Counts the paint events of every drill screen's widgets, for a screen
// that does not exist yet when counting starts.
class DrillPaintCounter : public QObject {
public:
    DrillPaintCounter() { qApp->installEventFilter(this); }
    ~DrillPaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<DrillScreen*>(static_cast<QWidget*>(watched)->window()))
            ++paints;
        return false;
    }
};

void openByLeftPress(MenuScreen& menu, int variant) { QTest::mousePress(menu.choice(variant), Qt::LeftButton); }

// Keeps QTest's idea of the held buttons clean for the next press.
void releaseLeft(MenuScreen& menu, int variant) { QTest::mouseRelease(menu.choice(variant), Qt::LeftButton); }

void BM_StartScreenConstructAndShow(benchmark::State& state)
{
    SeededRandom random(1);
    long paints = 0;
    for (auto _ : state) {
        auto program = std::make_unique<StartScreen>(random);
        MenuScreen* menu = &program->menu;
        PaintCounter counter(menu);
        menu->show();
        QCoreApplication::processEvents();
        paints += counter.paints;
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["window_paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartScreenConstructAndShow)->Unit(benchmark::kMillisecond);

// The left press on a choice whose drill screen does not exist yet: the
// screen is built, its first question drawn, and it is shown and painted.
// The variants are taken in turn, so every layout counts.
void BM_DrillScreenFirstOpen(benchmark::State& state)
{
    SeededRandom random(1);
    long paints = 0;
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        variant = variant % 20 + 1;
        auto program = std::make_unique<StartScreen>(random);
        MenuScreen* menu = &program->menu;
        menu->show();
        QCoreApplication::processEvents();
        DrillPaintCounter counter;
        state.ResumeTiming();

        openByLeftPress(*menu, variant);
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (!menu->drillScreen(variant) || !menu->drillScreen(variant)->isVisible())
            state.SkipWithError("the choice did not open its drill screen");
        paints += counter.paints;
        releaseLeft(*menu, variant);
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widget_paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrillScreenFirstOpen)->Unit(benchmark::kMillisecond);

// One answer by a left click on "е" up to the repainted window, three ways:
// the event loop repainting what the answer made dirty, as in the program
// (the button itself repaints at once on its press); QWidget::repaint() of
// the whole window; and grab(), which renders every control afresh. A run
// ends after 20 answers; "Повторить" and the choice start the next one
// outside the timing.
enum class Repaint { EventLoop, Repaint, Grab };

void BM_AnswerToRepaint(benchmark::State& state)
{
    const auto how = static_cast<Repaint>(state.range(0));
    SeededRandom random(1);
    StartScreen start(random);
    MenuScreen& menu = start.menu;
    menu.show();
    QCoreApplication::processEvents();
    openByLeftPress(menu, 1);
    releaseLeft(menu, 1);
    DrillScreen* screen = menu.drillScreen(1);
    QCoreApplication::processEvents();
    auto* letterE = screen->findChild<QPushButton*>(QLatin1String(expected::drillScreen::kLetterE));
    auto* repeat = screen->findChild<QPushButton*>(QLatin1String(expected::drillScreen::kRepeat));
    std::array<std::unique_ptr<PaintCounter>, 20> squareCounters;
    for (int k = 0; k < 20; ++k)
        squareCounters[std::size_t(k)] =
            std::make_unique<PaintCounter>(screen->findChild<ProgressSquare*>(expected::drillScreen::square(k)));
    DrillPaintCounter paints;

    long answers = 0;
    for (auto _ : state) {
        QTest::mouseClick(letterE, Qt::LeftButton);
        switch (how) {
        case Repaint::EventLoop: QCoreApplication::processEvents(); break;
        case Repaint::Repaint: screen->repaint(); break;
        case Repaint::Grab: benchmark::DoNotOptimize(screen->grab()); break;
        }
        ++answers;

        if (screen->state().questionNumber == 21) {
            state.PauseTiming();
            const int before = paints.paints;
            QTest::mousePress(repeat, Qt::LeftButton);
            QTest::mouseRelease(repeat, Qt::LeftButton);
            openByLeftPress(menu, 1);
            releaseLeft(menu, 1);
            QCoreApplication::processEvents();
            paints.paints = before;
            state.ResumeTiming();
        }
    }
    long squarePaints = 0;
    for (const auto& c : squareCounters)
        squarePaints += c->paints;
    state.counters["answers"] = benchmark::Counter(double(answers), benchmark::Counter::kAvgIterations);
    // Paint events the drill screen's widgets got per answer, and of those
    // the squares' (the coloured one and the neighbour it overlaps by a pixel).
    state.counters["widget_paints"] = benchmark::Counter(double(paints.paints), benchmark::Counter::kAvgIterations);
    state.counters["square_paints"] = benchmark::Counter(double(squarePaints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnswerToRepaint)
    ->ArgName("how")
    ->Arg(int(Repaint::EventLoop))
    ->Arg(int(Repaint::Repaint))
    ->Arg(int(Repaint::Grab))
    ->Unit(benchmark::kMicrosecond);

// The first start screen and the first drill screen of a process pay for
// what later ones find loaded (fonts, style, picture); measured once each,
// before anything else has run, and reported as one-iteration figures.
struct ColdFigures {
    double startScreenSeconds = 0;
    double firstDrillScreenSeconds = 0;
};

ColdFigures measureCold()
{
    ColdFigures cold;
    static SeededRandom random(1);
    QElapsedTimer clock;
    clock.start();
    auto program = std::make_unique<StartScreen>(random);
    MenuScreen* menu = &program->menu;
    menu->show();
    QCoreApplication::processEvents();
    cold.startScreenSeconds = double(clock.nsecsElapsed()) / 1e9;

    DrillPaintCounter counter;
    clock.restart();
    openByLeftPress(*menu, 1);
    QCoreApplication::processEvents();
    cold.firstDrillScreenSeconds = double(clock.nsecsElapsed()) / 1e9;
    if (counter.paints == 0)
        qFatal("the first drill screen was not painted");
    releaseLeft(*menu, 1);
    program.reset();
    QCoreApplication::processEvents();
    return cold;
}

void registerOnce(const char* name, double seconds)
{
    benchmark::RegisterBenchmark(name,
                                 [seconds](benchmark::State& state) {
                                     for (auto _ : state)
                                         state.SetIterationTime(seconds);
                                 })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ColdFigures cold = measureCold();
    registerOnce("BM_StartScreenConstructAndShow/first_in_process", cold.startScreenSeconds);
    registerOnce("BM_DrillScreenFirstOpen/first_in_process", cold.firstDrillScreenSeconds);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
