// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/drillscreens.h"
#include "app/menuscreen.h"
#include "drill/drillscreen.h"
#include "drill/progresssquare.h"
#include "tests/support/expected.h"
#include "tests/support/qtext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string_view>

// Small helpers to find and drive the controls of the real screens.
namespace screen {

template <typename T> T* child(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QLabel* label(const QWidget* window, const char* name) { return child<QLabel>(window, name); }
inline QPushButton* button(const QWidget* window, const char* name) { return child<QPushButton>(window, name); }

// The controls of a drill screen.
namespace names = expected::drillScreen;
inline ProgressSquare* square(const QWidget* drill, int index)
{
    return child<ProgressSquare>(drill, qPrintable(names::square(index)));
}
inline QTimer* timer(const QWidget* drill) { return child<QTimer>(drill, names::kTimer); }
inline QLabel* promptLabel(const QWidget* drill) { return label(drill, names::kPrompt); }
inline QLabel* scoreCaptionLabel(const QWidget* drill) { return label(drill, names::kScoreCaption); }
inline QLabel* secondsLabel(const QWidget* drill) { return label(drill, names::kSeconds); }
inline QLabel* timeCaptionLabel(const QWidget* drill) { return label(drill, names::kTimeCaption); }
inline QLabel* scoreLabel(const QWidget* drill) { return label(drill, names::kScoreValue); }
inline QLabel* gradeLabel(const QWidget* drill) { return label(drill, names::kGrade); }
inline QPushButton* letterE(const QWidget* drill) { return button(drill, names::kLetterE); }
inline QPushButton* letterI(const QWidget* drill) { return button(drill, names::kLetterI); }
inline QPushButton* repeat(const QWidget* drill) { return button(drill, names::kRepeat); }
inline QPushButton* exitButton(const QWidget* drill) { return button(drill, names::kExit); }

// A left press on choice n, as a pupil opens a variant.
inline DrillScreen* open(MenuScreen& menu, int n, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(menu.choice(n), Qt::LeftButton, modifiers);
    return menu.drillScreen(n);
}

// One tick of the screen's timer, delivered as the timer would deliver it.
inline void tick(const QWidget* drill)
{
    QTimer* t = timer(drill);
    if (!t->isActive())
        return;
    QTimerEvent event(t->timerId());
    QCoreApplication::sendEvent(t, &event);
}

// Clicks the button of the right (or the wrong) letter for the question on display.
inline void answer(DrillScreen* drill, bool right)
{
    const bool isE = drill->state().currentAnswer == std::u16string_view(u"\u0435");
    QTest::mouseClick(isE == right ? letterE(drill) : letterI(drill), Qt::LeftButton);
}

// A key as a keyboard layout types it: Qt's code, its text and the modifiers
// held, pressed and let go on the window's focused control.
inline void typeKey(QWidget* window, int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, window->focusWidget(), Qt::Key(code), text, modifiers);
}

// Types the letter "е" or "и" on the Russian layout (Qt's code for a letter
// key is its capital's code point).
inline void typeLetter(QWidget* window, std::u16string_view letter)
{
    typeKey(window, letter == kLetterE ? 0x0415 : 0x0418, qtext(letter));
}

// Types the right (or the wrong) letter for the question on display.
inline void answerByKey(DrillScreen* drill, bool right)
{
    const bool isE = drill->state().currentAnswer == kLetterE;
    typeLetter(drill, isE == right ? kLetterE : kLetterI);
}

// The start screen with the drill screens it opens, built as the program
// builds them.
struct StartScreen {
    explicit StartScreen(RandomSource& random) : screens(random), menu(screens) {}
    DrillScreens screens;
    MenuScreen menu;
};

// Runs the event loop with action as its first event; the loop's exit code,
// or -1 when nothing ended the program within a few seconds.
template <typename Action> int runUntilProgramEnds(Action action)
{
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    failsafe.start(5000);
    QTimer::singleShot(0, &failsafe, action);
    const int code = QCoreApplication::exec();
    failsafe.stop();
    return code;
}

inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Wayland gives a program no way to activate its own window: the compositor
// decides, and a headless one, with no keyboard, activates none.
inline bool windowsCanBeActivated() { return !onWayland(); }

// Nor may a Wayland program move the pointer, so a test cannot rest it on a
// widget to raise a tooltip there.
inline bool pointerCanBeMoved() { return !onWayland(); }

// The widget that takes the keys typed into the window: the application's
// focus widget once the window is active. Where windows cannot be activated
// it is the window's own focus widget, the one that takes the keyboard focus
// when the compositor activates the window.
inline QWidget* keyboardFocus(QWidget* window)
{
    if (!windowsCanBeActivated())
        return window->focusWidget();
    return QTest::qWaitForWindowActive(window) ? QApplication::focusWidget() : nullptr;
}

inline int visibleTopLevels()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible();
    return count;
}

}  // namespace screen
