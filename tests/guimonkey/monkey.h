// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A monkey over the real screens: tens of thousands of random mouse, key,
// timer and close events from a fixed seed, sent through the platform layer
// to whichever window is on display, with the run invariants (the record of
// answers and the notes on the squares and the grade among them) and, where
// the outcome of an event is certain, its effect checked after every event.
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
#include "drill/drillscreen.h"
#include "tests/support/accessibilityevents.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

class QLabel;
class ProgressSquare;
struct DrillVariant;

namespace monkey {

// Every warning Qt or the screens print while the monkey runs.
inline QStringList g_warnings;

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
    // The run's answers as the monkey saw them given, each with the note its
    // square must carry, the words answered wrong and, once the run has
    // ended, the grade's note; the item on display and its answer, as seen
    // after the latest answer.
    std::vector<AnswerRecord> answers;
    QStringList notes;
    QStringList mistakes;
    QString gradeNote;
    int shownItem = 0;
    std::u16string shownAnswer;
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

// What an event must do, where that is certain from the state before it.
struct Effect {
    enum Kind { Unknown, Nothing, Opens, Repeats, Answers, Ticks, Ends } kind = Unknown;
    int variant = 0;
    bool letterE = false;
};

enum class CloseKind { WidgetClose, WindowClose, CloseEvent };

// A letter key as a keyboard layout types it: Qt's code for the key and the
// text it gives.
struct Letter {
    int code = 0;
    QString text;
};
class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : rng_(seed), random_(seed ^ 0x9e3779b97f4a7c15ULL), start_(random_), menu_(&start_.menu)
    {
        menu_->show();
        shownBefore_ = menu_;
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
    // By value: a release takes its letter out of heldLetters_.
    void letter(QTest::KeyAction action, Letter typed, Qt::KeyboardModifiers mods);
    // The key held down longest says it is still down, as the keyboard does.
    void repeatHeldLetter();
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
    void letterKeys();
    void answerByKey(const ScreenControls& c, bool right);
    void closeWindow();
    void feedGenerator();

    // --- following the record of answers ---
    void followRecord(ScreenControls& c);
    void followAnswer(int variant);
    void checkRecord(ScreenControls& c);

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
    // A key press with this text; a release or a repeat does nothing.
    Effect predictLetter(const QWidget* window, const QString& text, Qt::KeyboardModifiers mods);
    bool nothingHeld() const { return heldButtons_ == Qt::NoButton && heldKeys_.empty(); }

    std::mt19937_64 rng_;
    // What a screen reader is told, from the start of the latest step; on
    // before the screens exist, as with a screen reader running.
    AccessibilityEvents heard_;
    // The screens' generator: uniform draws from the row's seed, now and then
    // a value at the edge of what a generator may hand out, and now and then
    // a run of one value repeated, as a broken generator gives.
    ScriptedRandom random_;
    screen::StartScreen start_;
    MenuScreen* const menu_;
    std::map<int, ScreenControls> screens_;
    std::map<int, std::unique_ptr<TickGate>> gates_;
    Qt::MouseButtons heldButtons_;
    std::set<int> heldKeys_;
    // The letter keys among them, with what they type, oldest first.
    std::deque<std::pair<Letter, Qt::KeyboardModifiers>> heldLetters_;
    int endings_ = 0;
    // The window on display when the latest event was sent.
    QWidget* shownBefore_ = nullptr;
    std::map<QWidget*, bool> timerOnAtEnd_;
    std::deque<QString> trail_;
    QString failure_;
};

}  // namespace monkey
