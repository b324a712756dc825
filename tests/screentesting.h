// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drillscreen.h"
#include "drillscreens.h"
#include "menuscreen.h"
#include "progresssquare.h"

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

inline QString text(std::u16string_view value)
{
    return QString::fromUtf16(value.data(), static_cast<qsizetype>(value.size()));
}

template <typename T> T* child(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QLabel* label(const QWidget* window, const char* name) { return child<QLabel>(window, name); }
inline QPushButton* button(const QWidget* window, const char* name) { return child<QPushButton>(window, name); }
inline ProgressSquare* square(const QWidget* window, int index)
{
    return child<ProgressSquare>(window, qPrintable(QStringLiteral("Shape1_%1").arg(index)));
}
inline QTimer* timer(const QWidget* window) { return child<QTimer>(window, "Timer1"); }

inline QPushButton* letterE(const QWidget* drill) { return button(drill, "Command2"); }
inline QPushButton* letterI(const QWidget* drill) { return button(drill, "Command1"); }
inline QPushButton* repeat(const QWidget* drill) { return button(drill, "Command4"); }
inline QPushButton* exitButton(const QWidget* drill) { return button(drill, "Command3"); }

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

// Wayland gives a program no way to activate its own window: the compositor
// decides, and a headless one, with no keyboard, activates none.
inline bool windowsCanBeActivated() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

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
