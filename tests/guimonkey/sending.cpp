// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sending the events through the platform layer to the window on display.
#include "tests/guimonkey/monkey.h"

#include <QCloseEvent>
#include <QPointer>

namespace monkey {

QWidget* Monkey::shownWindow() const
{
    if (menu_->isVisible())
        return menu_;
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
        std::erase_if(heldLetters_, [k](const auto& held) { return held.first.code == k; });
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

void Monkey::letter(QTest::KeyAction action, Letter typed, Qt::KeyboardModifiers mods)
{
    const QWidget* focus = shownWindow()->focusWidget();
    const QString what = QStringLiteral("%1 \"%2\" (key %3) %4 to %5")
                             .arg(action == QTest::Press     ? QStringLiteral("letter press")
                                  : action == QTest::Release ? QStringLiteral("letter release")
                                                             : QStringLiteral("letter click"))
                             .arg(typed.text)
                             .arg(typed.code, 0, 16)
                             .arg(int(mods), 0, 16)
                             .arg(focus ? focus->objectName() : QStringLiteral("window"));
    QPointer<QWindow> w = shownHandle();
    if (action != QTest::Release)
        QTest::simulateEvent(w, true, typed.code, mods, typed.text, false);
    if (action == QTest::Press) {
        heldKeys_.insert(typed.code);
        heldLetters_.emplace_back(typed, mods);
    } else if (w) {
        if (action == QTest::Click)
            ++events;
        heldKeys_.erase(typed.code);
        std::erase_if(heldLetters_, [&typed](const auto& held) { return held.first.code == typed.code; });
        QTest::simulateEvent(w, false, typed.code, mods, typed.text, false);
    }
    afterEvent(what);
}

void Monkey::repeatHeldLetter()
{
    const auto [typed, mods] = heldLetters_.front();
    // As the X server repeats a key: a release and a press, both marked as
    // repeats.
    QWindow* w = shownHandle();
    QTest::simulateEvent(w, false, typed.code, mods, typed.text, true);
    QTest::simulateEvent(w, true, typed.code, mods, typed.text, true);
    ++events;
    afterEvent(QStringLiteral("letter repeat \"%1\" %2").arg(typed.text).arg(int(mods), 0, 16));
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
    for (const auto& [typed, mods] : heldLetters_) {
        QTest::simulateEvent(w->windowHandle(), false, typed.code, mods, typed.text, false);
        heldKeys_.erase(typed.code);
    }
    for (int k : heldKeys_)
        QTest::keyRelease(w->windowHandle(), Qt::Key(k));
    heldButtons_ = Qt::NoButton;
    heldKeys_.clear();
    heldLetters_.clear();
}

}  // namespace monkey
