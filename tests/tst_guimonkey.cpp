// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey over the real screens: tens of thousands of random mouse, key,
// timer and close events from a fixed seed, sent through the platform layer
// to whichever window is on display, with the run invariants and, where the
// outcome of an event is certain, its effect checked after every event.
//
// Ending the program is let run in full: "Выход", closing a window and a
// QCloseEvent all go through the screens' own handlers, which hide every
// window, stop every timer and leave the event loop (a no-op here, as none
// runs). The monkey knows the program ended when an event leaves none of its
// windows shown, checks that nothing else is shown or counting either, then
// shows the window that was on display again and goes on, so one run covers
// many endings.
//
// Ticks come only from the monkey: a filter on each screen's timer drops the
// ones the event dispatcher would deliver, so a seed replays the same way on
// a slow (sanitized) build.
#include "drillscreen.h"
#include "drillscreens.h"
#include "expected.h"
#include "menuscreen.h"
#include "progresssquare.h"
#include "qtext.h"
#include "scriptedrandom.h"
#include "variantbank.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cmath>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// Every warning Qt or the screens print while the monkey runs.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Swallows the ticks that the event dispatcher delivers to a screen's timer
// and lets through only the one the monkey sends.
class TickGate : public QObject {
public:
    bool open = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer && !open; }
};

struct ScreenControls {
    DrillScreen* screen = nullptr;
    const DrillVariant* variant = nullptr;
    QLabel* prompt = nullptr;
    QLabel* scoreCaption = nullptr;
    QLabel* scoreValue = nullptr;
    QLabel* grade = nullptr;
    QLabel* timeCaption = nullptr;
    QLabel* seconds = nullptr;
    QPushButton* letterE = nullptr;
    QPushButton* letterI = nullptr;
    QPushButton* repeat = nullptr;
    QPushButton* exit = nullptr;
    std::array<ProgressSquare*, kSquareCount> squares{};
    QTimer* timer = nullptr;
    // What the score label last showed: -1 until the screen's first answer.
    int scoreShown = -1;
    double skill = 0.5;
};

// The parts of a run the effect checks compare.
struct RunSnapshot {
    int questionNumber = 0;
    int answeredCount = 0;
    int correctCount = 0;
    int currentIndex = 0;
    std::u16string currentAnswer;
    std::array<bool, kItemsPerVariant> drawn{};
    std::int64_t elapsedSeconds = 0;
    bool timerActive = false;
    friend bool operator==(const RunSnapshot&, const RunSnapshot&) = default;
};

struct Snapshot {
    QWidget* shown = nullptr;
    std::map<int, RunSnapshot> runs;
    int endings = 0;
    int seeds = 0;
};

QString describe(const RunSnapshot& r)
{
    QString drawn;
    for (bool d : r.drawn)
        drawn += d ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("q=%1 answered=%2 correct=%3 index=%4 drawn=%5 seconds=%6 timer=%7")
        .arg(r.questionNumber)
        .arg(r.answeredCount)
        .arg(r.correctCount)
        .arg(r.currentIndex)
        .arg(drawn)
        .arg(r.elapsedSeconds)
        .arg(r.timerActive ? "on" : "off");
}

// What an event must do, where that is certain from the state before it.
struct Effect {
    enum Kind { Unknown, Nothing, Opens, Repeats, Answers, Ticks, Ends } kind = Unknown;
    int variant = 0;
    bool letterE = false;
};

enum class CloseKind { WidgetClose, WindowClose, CloseEvent };

class Monkey {
public:
    Monkey(std::uint64_t seed) : rng_(seed), random_(seed ^ 0x9e3779b97f4a7c15ULL)
    {
        drillScreens_ = std::make_unique<DrillScreens>(random_);
        menu_ = std::make_unique<MenuScreen>(*drillScreens_);
        menu_->show();
        shownBefore_ = menu_.get();
    }

    ~Monkey()
    {
        // Buttons left down would reach the next row's windows.
        releaseEverything();
    }

    // Runs until at least count events were sent; the first failure, with
    // the events that led to it, or an empty string.
    QString run(int count);

    // What the run covered, so a seed that drifts into a corner is noticed.
    std::set<int> opened;
    std::set<QString> gradesSeen;
    std::map<QString, int> covered;
    int events = 0;

private:
    // --- sending events ---
    QWidget* shownWindow() const;
    QWindow* shownHandle() const { return shownWindow()->windowHandle(); }
    void press(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void release(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void move(QPoint pos);
    void doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void key(QTest::KeyAction action, Qt::Key k, Qt::KeyboardModifiers mods);
    void tick(ScreenControls& c);
    void close(CloseKind kind);
    void releaseEverything();

    // --- choosing events ---
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    Qt::MouseButton someButton(double leftShare);
    // Mostly a button that is down, as a release follows its press.
    Qt::MouseButton buttonToRelease(Qt::MouseButton otherwise);
    void releaseSomethingHeld();
    Qt::KeyboardModifiers someModifiers(double share);
    QPoint pointIn(const QWidget* control, int margin);
    QPoint anyPoint();
    void step();
    void mouseOn(QWidget* target, int margin, double leftShare);
    void mouseAnywhere();
    void keys();
    void feedGenerator();

    // --- checking ---
    void adoptNewScreens();
    Snapshot snapshot();
    void afterEvent(const QString& what);
    void checkInvariants();
    void checkScreen(ScreenControls& c);
    void checkEffect(const Effect& effect, const Snapshot& before);
    void expect(bool condition, const QString& what)
    {
        if (!condition && failure_.isEmpty())
            failure_ = what;
    }
    ScreenControls* screenOf(const QWidget* window);
    Effect predictClick(const QWidget* window, const QWidget* target, Qt::MouseButton button);
    Effect predictPress(const QWidget* window, const QWidget* target, Qt::MouseButton button);
    bool nothingHeld() const { return heldButtons_ == Qt::NoButton && heldKeys_.empty(); }

    std::mt19937_64 rng_;
    // The screens' generator: uniform draws from the row's seed, now and then
    // a value at the edge of what a generator may hand out, and now and then
    // a run of one value repeated, as a broken generator gives.
    ScriptedRandom random_;
    std::unique_ptr<DrillScreens> drillScreens_;
    std::unique_ptr<MenuScreen> menu_;
    std::map<int, ScreenControls> screens_;
    std::map<int, std::unique_ptr<TickGate>> gates_;
    Qt::MouseButtons heldButtons_;
    std::set<int> heldKeys_;
    int endings_ = 0;
    // The window on display when the latest event was sent.
    QWidget* shownBefore_ = nullptr;
    std::map<QWidget*, bool> timerOnAtEnd_;
    std::deque<QString> trail_;
    QString failure_;
};

QWidget* Monkey::shownWindow() const
{
    if (menu_->isVisible())
        return menu_.get();
    for (int n = 1; n <= kVariantCount; ++n)
        if (DrillScreen* d = menu_->drillScreen(n); d && d->isVisible())
            return d;
    return nullptr;
}

void Monkey::press(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    QWindow* w = shownHandle();
    // The event may hide the screen and so free its native window.
    const QString title = w->title();
    heldButtons_ |= button;
    QTest::mousePress(w, button, mods, pos);
    afterEvent(QStringLiteral("press %1 %2 at %3,%4 on %5")
                   .arg(int(button))
                   .arg(int(mods), 0, 16)
                   .arg(pos.x())
                   .arg(pos.y())
                   .arg(title));
}

void Monkey::release(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    QWindow* w = shownHandle();
    // The event may hide the screen and so free its native window.
    const QString title = w->title();
    heldButtons_ &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(w, button, mods, pos);
    afterEvent(QStringLiteral("release %1 %2 at %3,%4 on %5")
                   .arg(int(button))
                   .arg(int(mods), 0, 16)
                   .arg(pos.x())
                   .arg(pos.y())
                   .arg(title));
}

void Monkey::move(QPoint pos)
{
    QWindow* w = shownHandle();
    // The event may hide the screen and so free its native window.
    const QString title = w->title();
    QTest::mouseMove(w, pos);
    afterEvent(QStringLiteral("move to %1,%2 on %3").arg(pos.x()).arg(pos.y()).arg(title));
}

void Monkey::doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    // Press, release, press (which Qt also reports as a double click) and
    // release, all at one point; counted as four events.
    QWindow* w = shownHandle();
    // The event may hide the screen and so free its native window.
    const QString title = w->title();
    // Sent one by one: a press may hide the screen, and its native window
    // goes soon after, so each later part goes to the window then shown.
    QPointer<QWindow> target = w;
    QTest::mousePress(w, button, mods, pos);
    if (target)
        QTest::mouseRelease(target, button, mods, pos);
    if (target)
        QTest::mousePress(target, button, mods, pos);
    if (target)
        QTest::mouseRelease(target, button, mods, pos);
    events += 3;
    afterEvent(QStringLiteral("double click %1 %2 at %3,%4 on %5")
                   .arg(int(button))
                   .arg(int(mods), 0, 16)
                   .arg(pos.x())
                   .arg(pos.y())
                   .arg(title));
}

// One key event with the modifiers' state in it. QTest's own key functions
// also send the modifier keys, to the same window pointer, after the key:
// by then the key may have hidden the screen and its native window be gone.
static void sendKey(QWindow* window, bool press, Qt::Key k, Qt::KeyboardModifiers mods)
{
    const char ascii = QTest::keyToAscii(k);
    QString text = ascii ? QString(QLatin1Char(ascii)) : QString();
    if (mods & Qt::ShiftModifier)
        text = text.toUpper();
    QTest::simulateEvent(window, press, k, mods, text, false);
}

void Monkey::key(QTest::KeyAction action, Qt::Key k, Qt::KeyboardModifiers mods)
{
    QPointer<QWindow> w = shownHandle();
    const QWidget* focus = shownWindow()->focusWidget();
    const QString target = focus ? focus->objectName() : QStringLiteral("window");
    switch (action) {
    case QTest::Press:
        heldKeys_.insert(k);
        sendKey(w, true, k, mods);
        afterEvent(QStringLiteral("key press %1 %2 to %3").arg(k, 0, 16).arg(int(mods), 0, 16).arg(target));
        break;
    case QTest::Release:
        heldKeys_.erase(k);
        sendKey(w, false, k, mods);
        afterEvent(QStringLiteral("key release %1 %2 to %3").arg(k, 0, 16).arg(int(mods), 0, 16).arg(target));
        break;
    default:
        sendKey(w, true, k, mods);
        if (w)
            sendKey(w, false, k, mods);
        ++events;
        afterEvent(QStringLiteral("key click %1 %2 to %3").arg(k, 0, 16).arg(int(mods), 0, 16).arg(target));
        break;
    }
}

void Monkey::tick(ScreenControls& c)
{
    TickGate& gate = *gates_.at(c.variant->number);
    gate.open = true;
    QTimerEvent event(c.timer->timerId());
    QCoreApplication::sendEvent(c.timer, &event);
    gate.open = false;
    afterEvent(QStringLiteral("tick on variant %1").arg(c.variant->number));
}

void Monkey::close(CloseKind kind)
{
    QWidget* w = shownWindow();
    switch (kind) {
    case CloseKind::WidgetClose:
        w->close();
        afterEvent(QStringLiteral("close() of %1").arg(w->objectName()));
        break;
    case CloseKind::WindowClose:
        // As the window manager's close button arrives.
        w->windowHandle()->close();
        afterEvent(QStringLiteral("QWindow::close() of %1").arg(w->objectName()));
        break;
    case CloseKind::CloseEvent: {
        QCloseEvent event;
        QCoreApplication::sendEvent(w, &event);
        afterEvent(QStringLiteral("QCloseEvent to %1").arg(w->objectName()));
        break;
    }
    }
}

void Monkey::releaseEverything()
{
    QWidget* w = shownWindow();
    if (!w)
        return;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (heldButtons_ & b)
            QTest::mouseRelease(w->windowHandle(), b, Qt::NoModifier, QPoint(1, 1));
    for (int k : heldKeys_)
        QTest::keyRelease(w->windowHandle(), Qt::Key(k));
    heldButtons_ = Qt::NoButton;
    heldKeys_.clear();
}

Qt::MouseButton Monkey::someButton(double leftShare)
{
    if (chance(leftShare))
        return Qt::LeftButton;
    return chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
}

Qt::MouseButton Monkey::buttonToRelease(Qt::MouseButton otherwise)
{
    if (heldButtons_ == Qt::NoButton || chance(0.15))
        return otherwise;
    for (;;) {
        const Qt::MouseButton b = someButton(0.34);
        if (heldButtons_ & b)
            return b;
    }
}

void Monkey::releaseSomethingHeld()
{
    if (!heldKeys_.empty() && chance(0.5)) {
        auto k = heldKeys_.begin();
        std::advance(k, pick(int(heldKeys_.size())));
        key(QTest::Release, Qt::Key(*k), someModifiers(0.15));
    } else if (heldButtons_ != Qt::NoButton) {
        release(buttonToRelease(Qt::LeftButton), someModifiers(0.3), anyPoint());
    }
}

Qt::KeyboardModifiers Monkey::someModifiers(double share)
{
    Qt::KeyboardModifiers mods;
    if (!chance(share))
        return mods;
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        if (chance(0.5))
            mods |= m;
    return mods;
}

QPoint Monkey::pointIn(const QWidget* control, int margin)
{
    const QRect r = control->geometry().adjusted(margin, margin, -margin, -margin);
    return {r.left() + pick(r.width()), r.top() + pick(r.height())};
}

QPoint Monkey::anyPoint()
{
    const QWidget* w = shownWindow();
    return {pick(w->width()), pick(w->height())};
}

ScreenControls* Monkey::screenOf(const QWidget* window)
{
    for (auto& [n, c] : screens_)
        if (c.screen == window)
            return &c;
    return nullptr;
}

Effect Monkey::predictPress(const QWidget* window, const QWidget* target, Qt::MouseButton button)
{
    if (!nothingHeld())
        return {};
    if (window == menu_.get()) {
        for (int n = 1; n <= kVariantCount; ++n)
            if (target == menu_->choice(n) && button == Qt::LeftButton)
                return {Effect::Opens, n};
        return {Effect::Nothing};
    }
    const ScreenControls* c = screenOf(window);
    if (target == c->repeat && button == Qt::LeftButton)
        return {Effect::Repeats, c->variant->number};
    return {Effect::Nothing};
}

Effect Monkey::predictClick(const QWidget* window, const QWidget* target, Qt::MouseButton button)
{
    // The press decides first; a click only adds what the release does on
    // the same window.
    const Effect onPress = predictPress(window, target, button);
    if (onPress.kind != Effect::Nothing)
        return onPress;
    if (window == menu_.get() || button != Qt::LeftButton)
        return onPress;
    const ScreenControls* c = screenOf(window);
    if (target == c->letterE || target == c->letterI)
        return {Effect::Answers, c->variant->number, target == c->letterE};
    if (target == c->exit)
        return {Effect::Ends};
    return onPress;
}

// A mouse event on one control: a press, a click, a release alone or a
// double click, at a point inside it.
void Monkey::mouseOn(QWidget* target, int margin, double leftShare)
{
    const QWidget* window = shownWindow();
    const Qt::MouseButton button = someButton(leftShare);
    const Qt::KeyboardModifiers mods = someModifiers(0.3);
    const QPoint pos = pointIn(target, margin);
    const Snapshot before = snapshot();
    const int way = pick(10);
    Effect effect;
    if (way < 6) {
        effect = predictClick(window, target, button);
        press(button, mods, pos);
        // The release goes wherever the pointer now is: to the window the
        // press may have brought up.
        release(button, mods, pos);
    } else if (way < 8) {
        effect = predictPress(window, target, button);
        press(button, mods, pos);
    } else if (way < 9) {
        effect = nothingHeld() ? Effect{Effect::Nothing} : Effect{};
        release(buttonToRelease(button), mods, pos);
    } else {
        // A double click whose first press changes windows would send the
        // rest to a hidden window, which no pointer can do.
        const ScreenControls* c = screenOf(window);
        if (predictPress(window, target, button).kind != Effect::Nothing || (c && target == c->exit))
            return;
        doubleClick(button, mods, pos);
    }
    checkEffect(effect, before);
}

void Monkey::mouseAnywhere()
{
    QWidget* window = shownWindow();
    const QPoint pos = anyPoint();
    const Qt::MouseButton button = someButton(0.6);
    const Qt::KeyboardModifiers mods = someModifiers(0.3);
    QWidget* target = window->childAt(pos);
    // Near the edge of a push button the style's bevel decides whether the
    // point hits it; the effect there is left unchecked.
    const bool edgeOfButton =
        qobject_cast<QPushButton*>(target) && !target->geometry().adjusted(4, 4, -4, -4).contains(pos);
    const Snapshot before = snapshot();
    const int way = pick(10);
    Effect effect;
    if (way < 3) {
        effect = edgeOfButton ? Effect{} : predictPress(window, target, button);
        press(button, mods, pos);
    } else if (way < 6) {
        effect = nothingHeld() ? Effect{Effect::Nothing} : Effect{};
        release(buttonToRelease(button), mods, pos);
    } else if (way < 8) {
        effect = edgeOfButton ? Effect{} : predictClick(window, target, button);
        press(button, mods, pos);
        release(button, mods, pos);
    } else {
        effect = nothingHeld() ? Effect{Effect::Nothing} : Effect{};
        move(pos);
    }
    checkEffect(effect, before);
}

void Monkey::keys()
{
    static const Qt::Key kKeys[] = {Qt::Key_Space,  Qt::Key_Space, Qt::Key_Space,  Qt::Key_Tab,  Qt::Key_Backtab,
                                    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right,
                                    Qt::Key_Up,     Qt::Key_Down,  Qt::Key_A,      Qt::Key_E,    Qt::Key_I,
                                    Qt::Key_Q,      Qt::Key_1,     Qt::Key_F4};
    const Qt::Key k = kKeys[pick(std::size(kKeys))];
    const Qt::KeyboardModifiers mods = someModifiers(0.15);
    const QWidget* window = shownWindow();
    const QWidget* focus = window->focusWidget();
    const Snapshot before = snapshot();
    Effect effect;
    const int way = pick(10);
    if (way < 8) {
        if (nothingHeld()) {
            if (window == menu_.get()) {
                // The keyboard moves between and checks the choices, but
                // never opens a variant.
                effect = {Effect::Nothing};
            } else if (k == Qt::Key_Space && mods == Qt::NoModifier) {
                const ScreenControls* c = screenOf(window);
                if (focus == c->letterE || focus == c->letterI)
                    effect = {Effect::Answers, c->variant->number, focus == c->letterE};
                else if (focus == c->exit)
                    effect = {Effect::Ends};
                else
                    effect = {Effect::Nothing};
            }
        }
        key(QTest::Click, k, mods);
    } else if (way < 9) {
        key(QTest::Press, k, mods);
    } else {
        key(QTest::Release, k, mods);
    }
    checkEffect(effect, before);
}

// Now and then the next draw comes from the edge of the generator's range,
// or the generator sticks on one value for long enough that a draw must
// give up on it.
void Monkey::feedGenerator()
{
    const int roll = pick(1000);
    if (roll < 20) {
        static const double kEdges[] = {
            0.0, std::nextafter(1.0, 0.0), 1.0, -0.25, std::numeric_limits<double>::quiet_NaN(), 1e300};
        random_.script.push_back(kEdges[pick(std::size(kEdges))]);
        ++covered[QStringLiteral("edge draw")];
    } else if (roll < 22) {
        random_.repeat(pick(2) ? 0.0 : 0.99, 10000 + pick(3000));
        ++covered[QStringLiteral("stuck generator")];
    }
}

void Monkey::step()
{
    QWidget* window = shownWindow();
    const int roll = pick(1000);
    feedGenerator();
    if (!nothingHeld() && chance(0.5)) {
        releaseSomethingHeld();
        return;
    }

    if (window == menu_.get()) {
        if (roll < 350) {
            mouseOn(menu_->choice(1 + pick(kVariantCount)), 0, 0.7);
        } else if (roll < 650) {
            mouseAnywhere();
        } else if (roll < 980) {
            keys();
        } else {
            const Snapshot before = snapshot();
            const CloseKind kind = CloseKind(pick(3));
            close(kind);
            checkEffect({Effect::Ends}, before);
            ++covered[QStringLiteral("close %1").arg(int(kind))];
        }
        return;
    }

    ScreenControls& c = *screenOf(window);
    const DrillState& s = c.screen->state();
    if (s.questionNumber == 1 && s.answeredCount == 0 && s.elapsedSeconds == 0) {
        static const double kSkills[] = {0.5, 0.85, 0.95, 1.0, 1.0};
        c.skill = kSkills[pick(std::size(kSkills))];
    }
    if (roll < 420) {
        // A pupil answering, mostly right as far as the run's skill goes.
        const bool isE = s.currentAnswer == kLetterE;
        const bool right = chance(c.skill);
        mouseOn(isE == right ? c.letterE : c.letterI, 4, 0.93);
    } else if (roll < 445) {
        mouseOn(c.repeat, 4, 0.8);
    } else if (roll < 460) {
        mouseOn(c.exit, 4, 0.9);
    } else if (roll < 640) {
        mouseAnywhere();
    } else if (roll < 820) {
        keys();
    } else if (roll < 990) {
        if (!c.timer->isActive())
            return;
        const Snapshot before = snapshot();
        tick(c);
        checkEffect({Effect::Ticks, c.variant->number}, before);
    } else {
        const Snapshot before = snapshot();
        const CloseKind kind = CloseKind(pick(3));
        close(kind);
        checkEffect({Effect::Ends}, before);
        ++covered[QStringLiteral("close %1").arg(int(kind))];
    }
}

QString Monkey::run(int count)
{
    afterEvent(QStringLiteral("start screen shown"));
    while (events < count && failure_.isEmpty())
        step();
    if (failure_.isEmpty())
        return {};
    QString report = QStringLiteral("%1\nafter %2 events; the last ones, oldest first:\n").arg(failure_).arg(events);
    for (const QString& line : trail_)
        report += QStringLiteral("  ") + line + QLatin1Char('\n');
    return report;
}

void Monkey::adoptNewScreens()
{
    namespace names = expected::drillScreen;
    for (int n = 1; n <= kVariantCount; ++n) {
        DrillScreen* d = menu_->drillScreen(n);
        if (!d || screens_.count(n))
            continue;
        ScreenControls c;
        c.screen = d;
        c.variant = VariantBank::find(n);
        c.prompt = d->findChild<QLabel*>(QLatin1String(names::kPrompt));
        c.scoreCaption = d->findChild<QLabel*>(QLatin1String(names::kScoreCaption));
        c.seconds = d->findChild<QLabel*>(QLatin1String(names::kSeconds));
        c.timeCaption = d->findChild<QLabel*>(QLatin1String(names::kTimeCaption));
        c.scoreValue = d->findChild<QLabel*>(QLatin1String(names::kScoreValue));
        c.grade = d->findChild<QLabel*>(QLatin1String(names::kGrade));
        c.letterE = d->findChild<QPushButton*>(QLatin1String(names::kLetterE));
        c.letterI = d->findChild<QPushButton*>(QLatin1String(names::kLetterI));
        c.exit = d->findChild<QPushButton*>(QLatin1String(names::kExit));
        c.repeat = d->findChild<QPushButton*>(QLatin1String(names::kRepeat));
        for (int k = 0; k < kSquareCount; ++k)
            c.squares[static_cast<std::size_t>(k)] = d->findChild<ProgressSquare*>(names::square(k));
        c.timer = d->findChild<QTimer*>(QLatin1String(names::kTimer));
        if (!c.prompt || !c.scoreCaption || !c.seconds || !c.timeCaption || !c.scoreValue || !c.grade || !c.letterE ||
            !c.letterI || !c.exit || !c.repeat || !c.timer ||
            std::count(c.squares.begin(), c.squares.end(), nullptr) != 0) {
            expect(false, QStringLiteral("drill screen %1 lacks a named control").arg(n));
            return;
        }
        auto gate = std::make_unique<TickGate>();
        c.timer->installEventFilter(gate.get());
        gates_[n] = std::move(gate);
        screens_[n] = c;
        opened.insert(n);
    }
}

Snapshot Monkey::snapshot()
{
    Snapshot s;
    s.shown = shownWindow();
    s.endings = endings_;
    s.seeds = random_.seeds;
    for (auto& [n, c] : screens_) {
        const DrillState& st = c.screen->state();
        s.runs[n] = {
            st.questionNumber, st.answeredCount,  st.correctCount,    st.currentIndex, std::u16string(st.currentAnswer),
            st.drawn,          st.elapsedSeconds, c.timer->isActive()};
    }
    return s;
}

void Monkey::afterEvent(const QString& what)
{
    ++events;
    trail_.push_back(QStringLiteral("#%1 %2").arg(events).arg(what));
    if (trail_.size() > 40)
        trail_.pop_front();

    if (!shownWindow()) {
        // The program ended: nothing may be left on display or counting.
        ++endings_;
        for (QWidget* w : QApplication::topLevelWidgets())
            expect(!w->isVisible(), QStringLiteral("%1 still shown after the program ended").arg(w->objectName()));
        for (auto& [n, c] : screens_)
            expect(!c.timer->isActive(), QStringLiteral("timer of variant %1 runs after the program ended").arg(n));
        QWidget* back = shownBefore_;
        const bool timerWasOn = timerOnAtEnd_[back];
        back->show();
        if (ScreenControls* c = screenOf(back); c && timerWasOn)
            c->screen->startSecondsCount();
    }
    adoptNewScreens();
    checkInvariants();
    if (!g_warnings.isEmpty())
        expect(false, QStringLiteral("Qt warned: ") + g_warnings.join(QStringLiteral(" | ")));
    // Which window was shown and which timer ran when an ending comes is
    // read before the next event.
    shownBefore_ = shownWindow();
    timerOnAtEnd_.clear();
    for (auto& [n, c] : screens_)
        timerOnAtEnd_[c.screen] = c.timer->isActive();
}

void Monkey::checkInvariants()
{
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            ++shown;
            expect(w == menu_.get() || screenOf(w), QStringLiteral("a stray window %1 is shown").arg(w->objectName()));
        }
    expect(shown == 1, QStringLiteral("%1 windows shown").arg(shown));
    for (auto& [n, c] : screens_)
        checkScreen(c);
}

void Monkey::checkScreen(ScreenControls& c)
{
    const DrillState& s = c.screen->state();
    const int n = c.variant->number;
    auto fail = [&](bool condition, const char* what) {
        if (!condition)
            expect(false,
                   QStringLiteral("variant %1 (%2): %3").arg(n).arg(describe(snapshot().runs[n]), QLatin1String(what)));
    };

    fail(c.seconds->text() == QString::number(s.elapsedSeconds), "the seconds label differs from the count");
    fail(s.questionNumber >= 1 && s.questionNumber <= kEndedQuestionNumber, "question number out of range");
    fail(s.currentIndex >= 0 && s.currentIndex < kItemsPerVariant, "current index out of range");
    if (!failure_.isEmpty())
        return;
    const DrillItem& item = c.variant->items[static_cast<std::size_t>(s.currentIndex)];
    fail(s.currentAnswer == item.answer, "the expected answer is not the current item's");
    fail(std::count(s.drawn.begin(), s.drawn.end(), true) == s.questionNumber,
         "drawn flags differ from the question number");
    fail(s.drawn[static_cast<std::size_t>(s.currentIndex)], "the current item is not marked drawn");
    fail(s.correctCount <= s.answeredCount, "more right answers than answers");

    int green = 0;
    int coloured = 0;
    for (int k = 0; k < kSquareCount; ++k) {
        const QColor fill = c.squares[static_cast<std::size_t>(k)]->fill();
        if (k < s.answeredCount) {
            fail(fill == kGreen || fill == kRed, "an answered square is neither green nor red");
            green += fill == kGreen;
            ++coloured;
        } else {
            fail(fill == kWhite, "a square past the answers is not white");
        }
    }
    fail(green == s.correctCount, "green squares differ from the right answers");

    // The score label holds the count of the screen's latest answer; before
    // the first answer of a run it is hidden and keeps the previous run's.
    if (s.answeredCount > 0)
        c.scoreShown = s.correctCount;
    fail(c.scoreValue->text() == (c.scoreShown < 0 ? QString() : QString::number(c.scoreShown)),
         "the score label differs from the latest answer's count");

    const bool visible = c.screen->isVisible();
    fail(!c.timer->isActive() || visible, "a hidden screen's timer runs");
    fail(!c.timeCaption->isHidden() && !c.seconds->isHidden(), "the time is hidden");
    for (const QPushButton* b : {c.letterE, c.letterI, c.repeat, c.exit})
        fail(!b->isHidden() && b->isEnabled(), "a button is hidden or disabled");
    if (visible)
        fail(menu_->choice(n)->isChecked(), "the shown variant's choice is not checked");

    if (s.questionNumber < kEndedQuestionNumber) {
        fail(s.answeredCount == s.questionNumber - 1, "answers differ from the question number");
        fail(!c.prompt->isHidden(), "the prompt is hidden during a run");
        fail(c.prompt->text() == qtext(item.prompt), "the prompt is not the current item's");
        fail(c.scoreCaption->isHidden() && c.scoreValue->isHidden() && c.grade->isHidden(),
             "the result shows during a run");
        if (visible)
            fail(c.timer->isActive(), "the seconds stand still during a run on display");
    } else {
        fail(s.answeredCount == kSquareCount, "an ended run without 20 answers");
        fail(c.prompt->isHidden(), "the prompt shows after the run ended");
        fail(!c.scoreCaption->isHidden() && !c.scoreValue->isHidden() && !c.grade->isHidden(),
             "the result is hidden after the run ended");
        fail(c.grade->text() == qtext(gradeText(s.correctCount)), "the grade differs from the right answers");
        fail(!c.timer->isActive(), "the seconds run on after the run ended");
        gradesSeen.insert(c.grade->text());
    }
}

void Monkey::checkEffect(const Effect& effect, const Snapshot& before)
{
    if (!failure_.isEmpty() || effect.kind == Effect::Unknown)
        return;
    const Snapshot after = snapshot();
    auto fail = [&](bool condition, const QString& problem) {
        if (!condition)
            expect(false,
                   problem + QStringLiteral(" (") + (trail_.empty() ? QString() : trail_.back()) + QLatin1Char(')'));
    };

    if (effect.kind == Effect::Ends) {
        fail(after.endings == before.endings + 1, QStringLiteral("the program did not end"));
        fail(after.shown == before.shown, QStringLiteral("another window came back after the end"));
        fail(after.runs == before.runs, QStringLiteral("ending the program changed a run"));
        ++covered[QStringLiteral("ended")];
        return;
    }
    fail(after.endings == before.endings, QStringLiteral("the program ended"));

    std::map<int, RunSnapshot> expected = before.runs;
    QWidget* expectedShown = before.shown;
    switch (effect.kind) {
    case Effect::Nothing: break;
    case Effect::Opens: {
        const int n = effect.variant;
        expectedShown = menu_->drillScreen(n);
        fail(expectedShown != nullptr, QStringLiteral("choice %1 made no screen").arg(n));
        if (!expectedShown)
            return;
        if (before.runs.count(n)) {
            // The run goes on where it was left, with its counter on.
            expected[n].timerActive = true;
        } else {
            const RunSnapshot& r = after.runs.at(n);
            if (!(r.questionNumber == 1 && r.answeredCount == 0 && r.correctCount == 0 && r.elapsedSeconds == 0 &&
                  r.timerActive))
                fail(false, QStringLiteral("a new screen does not start a fresh run: ") + describe(r));
            fail(r.currentIndex < VariantBank::find(n)->firstDrawPool,
                 QStringLiteral("the first question comes from outside the first pool"));
            fail(after.seeds == before.seeds + 1, QStringLiteral("a new screen did not seed the generator once"));
            expected[n] = r;
        }
        ++covered[QStringLiteral("opened")];
        break;
    }
    case Effect::Repeats: {
        const int n = effect.variant;
        expectedShown = menu_.get();
        RunSnapshot& r = expected[n];
        r.questionNumber = 1;
        r.answeredCount = 0;
        r.correctCount = 0;
        r.elapsedSeconds = 0;
        r.drawn.fill(false);
        r.drawn[static_cast<std::size_t>(r.currentIndex)] = true;
        r.timerActive = false;
        ++covered[QStringLiteral("repeated")];
        break;
    }
    case Effect::Answers: {
        const int n = effect.variant;
        RunSnapshot& r = expected[n];
        if (r.questionNumber == kEndedQuestionNumber) {
            ++covered[QStringLiteral("answer after the end")];
            break;
        }
        const bool right = (effect.letterE ? kLetterE : kLetterI) == r.currentAnswer;
        const RunSnapshot& got = after.runs.at(n);
        if (r.drawn[static_cast<std::size_t>(got.currentIndex)])
            fail(false, QStringLiteral("the next question was drawn before: ") + describe(got));
        const int square = r.answeredCount;
        r.answeredCount += 1;
        r.correctCount += right ? 1 : 0;
        r.questionNumber += 1;
        r.currentIndex = got.currentIndex;
        r.currentAnswer = got.currentAnswer;
        r.drawn[static_cast<std::size_t>(got.currentIndex)] = true;
        if (r.questionNumber == kEndedQuestionNumber) {
            r.timerActive = false;
            ++covered[QStringLiteral("run ended")];
        }
        const QColor fill = screens_.at(n).squares[static_cast<std::size_t>(square)]->fill();
        fail(fill == (right ? kGreen : kRed), QStringLiteral("square %1 has the wrong colour").arg(square));
        ++covered[QStringLiteral("answered")];
        break;
    }
    case Effect::Ticks:
        expected[effect.variant].elapsedSeconds += 1;
        ++covered[QStringLiteral("ticked")];
        break;
    default: break;
    }
    if (after.shown != expectedShown)
        fail(false, QStringLiteral("%1 is shown instead of %2")
                        .arg(after.shown ? after.shown->objectName() : QStringLiteral("nothing"))
                        .arg(expectedShown ? expectedShown->objectName() : QStringLiteral("nothing")));
    for (const auto& [n, r] : after.runs) {
        if (!expected.count(n)) {
            fail(false, QStringLiteral("variant %1 was created unasked").arg(n));
            continue;
        }
        if (r != expected[n])
            fail(false,
                 QStringLiteral("variant %1 is %2, should be %3").arg(n).arg(describe(r), describe(expected[n])));
    }
}

}  // namespace

class TestGuiMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEvents_data();
    void randomEvents();
};

void TestGuiMonkey::initTestCase() { g_previousHandler = qInstallMessageHandler(recordWarnings); }

void TestGuiMonkey::cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

void TestGuiMonkey::randomEvents_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("seed 20250101") << quint64(20250101) << 20000;
    QTest::newRow("seed 7") << quint64(7) << 20000;
}

void TestGuiMonkey::randomEvents()
{
    QFETCH(quint64, seed);
    QFETCH(int, count);
    g_warnings.clear();

    Monkey monkey(seed);
    const QString failure = monkey.run(count);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE_GE(monkey.events, count);
    for (const auto& [what, times] : monkey.covered)
        qInfo("%s: %d", qPrintable(what), times);

    // Each seed must reach every screen, every grade and every way of
    // ending, or the invariants above were checked on too little.
    QCOMPARE(int(monkey.opened.size()), kVariantCount);
    for (int right : {0, 18, 19, 20})
        QVERIFY2(monkey.gradesSeen.count(qtext(gradeText(right))), qPrintable(qtext(gradeText(right))));
    for (const char* kind : {"close 0", "close 1", "close 2", "ended", "repeated", "run ended", "answer after the end",
                             "ticked", "edge draw", "stuck generator"})
        QVERIFY2(monkey.covered[QLatin1String(kind)] > 0, kind);
}

QTEST_MAIN(TestGuiMonkey)
#include "tst_guimonkey.moc"
