// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the next event and the effect to check it by.
#include "tests/guimonkey/monkey.h"

#include "drill/drillscreen.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace monkey {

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
        const auto held = std::find_if(heldLetters_.begin(), heldLetters_.end(),
                                       [code = *k](const auto& letter) { return letter.first.code == code; });
        // A letter key is let go with the text it typed.
        if (held != heldLetters_.end())
            letter(QTest::Release, held->first, someModifiers(0.15));
        else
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
    // A letter gives its text, the capital with Shift, as sendKey types it.
    const bool isLetter = k >= Qt::Key_A && k <= Qt::Key_Z;
    QString text = QString(QLatin1Char(QTest::keyToAscii(k)));
    if (mods & Qt::ShiftModifier)
        text = text.toUpper();
    Effect effect;
    const int way = pick(10);
    if (way < 8) {
        if (isLetter) {
            effect = predictLetter(window, text, mods);
        } else if (nothingHeld()) {
            if (window == menu_) {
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
        if (isLetter)
            effect = predictLetter(window, text, mods);
        key(QTest::Press, k, mods);
    } else {
        if (isLetter)
            effect = {Effect::Nothing};
        key(QTest::Release, k, mods);
    }
    checkEffect(effect, before);
}

// Letter keys as the layouts type them, Russian and Latin, in both cases
// (a capital without Shift is Caps Lock), with and without modifiers:
// clicked, pressed and held (repeating now and then), or let go.
void Monkey::letterKeys()
{
    static const Letter kLetters[] = {
        {0x0415, QStringLiteral("\u0435")}, {0x0415, QStringLiteral("\u0415")}, {0x0418, QStringLiteral("\u0438")},
        {0x0418, QStringLiteral("\u0418")}, {Qt::Key_E, QStringLiteral("e")},   {Qt::Key_E, QStringLiteral("E")},
        {Qt::Key_I, QStringLiteral("i")},   {Qt::Key_I, QStringLiteral("I")},   {0x0401, QStringLiteral("\u0451")},
        {0x0419, QStringLiteral("\u0439")}, {Qt::Key_A, QStringLiteral("a")},   {0x0395, QStringLiteral("\u03b5")}};
    Letter typed = kLetters[pick(std::size(kLetters))];
    Qt::KeyboardModifiers mods = someModifiers(0.25);
    if (chance(0.03))
        mods |= Qt::MetaModifier;
    if (mods & Qt::ShiftModifier)
        typed.text = typed.text.toUpper();
    QWidget* window = shownWindow();
    const QWidget* focus = window->focusWidget();
    const Snapshot before = snapshot();
    Effect effect;
    const int way = pick(10);
    if (way < 2 && !heldLetters_.empty()) {
        effect = {Effect::Nothing};
        repeatHeldLetter();
        ++covered[QStringLiteral("letter repeated")];
    } else if (way < 7) {
        effect = predictLetter(window, typed.text, mods);
        letter(QTest::Click, typed, mods);
    } else if (way < 9) {
        effect = predictLetter(window, typed.text, mods);
        letter(QTest::Press, typed, mods);
    } else {
        effect = {Effect::Nothing};
        letter(QTest::Release, typed, mods);
    }
    checkEffect(effect, before);
    expect(window->focusWidget() == focus, QStringLiteral("a letter key moved the focus (%1)").arg(trail_.back()));
    if (effect.kind == Effect::Answers)
        ++covered[QStringLiteral("letter answered")];
    else if (window != menu_ && predictLetter(window, typed.text, Qt::NoModifier).kind == Effect::Answers)
        ++covered[QStringLiteral("letter of an answer ignored")];
}

// A pupil answering from the keyboard, on either layout, Caps Lock or not.
void Monkey::answerByKey(const ScreenControls& c, bool right)
{
    const bool isE = (c.screen->state().currentAnswer == kLetterE) == right;
    static const Letter kE[] = {{0x0415, QStringLiteral("\u0435")},
                                {0x0415, QStringLiteral("\u0415")},
                                {Qt::Key_E, QStringLiteral("e")},
                                {Qt::Key_E, QStringLiteral("E")}};
    static const Letter kI[] = {{0x0418, QStringLiteral("\u0438")},
                                {0x0418, QStringLiteral("\u0418")},
                                {Qt::Key_I, QStringLiteral("i")},
                                {Qt::Key_I, QStringLiteral("I")}};
    const Letter& typed = isE ? kE[pick(4)] : kI[pick(4)];
    const Snapshot before = snapshot();
    const Effect effect = predictLetter(c.screen, typed.text, Qt::NoModifier);
    letter(QTest::Click, typed, Qt::NoModifier);
    checkEffect(effect, before);
    ++covered[QStringLiteral("letter answered")];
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
    heard_.events.clear();
    QWidget* window = shownWindow();
    const int roll = pick(1000);
    feedGenerator();
    if (!nothingHeld() && chance(0.5)) {
        releaseSomethingHeld();
        return;
    }

    if (window == menu_) {
        if (roll < 350) {
            mouseOn(menu_->choice(1 + pick(kVariantCount)), 0, 0.7);
        } else if (roll < 650) {
            mouseAnywhere();
        } else if (roll < 800) {
            keys();
        } else if (roll < 980) {
            letterKeys();
        } else {
            closeWindow();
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
        // A pupil answering, mostly right as far as the run's skill goes,
        // by the mouse or by the keyboard.
        const bool isE = s.currentAnswer == kLetterE;
        const bool right = chance(c.skill);
        if (chance(0.3))
            answerByKey(c, right);
        else
            mouseOn(isE == right ? c.letterE : c.letterI, 4, 0.93);
    } else if (roll < 445) {
        mouseOn(c.repeat, 4, 0.8);
    } else if (roll < 460) {
        mouseOn(c.exit, 4, 0.9);
    } else if (roll < 640) {
        mouseAnywhere();
    } else if (roll < 740) {
        keys();
    } else if (roll < 820) {
        letterKeys();
    } else if (roll < 990) {
        if (!c.timer->isActive())
            return;
        const Snapshot before = snapshot();
        tick(c);
        checkEffect({Effect::Ticks, c.variant->number}, before);
    } else {
        closeWindow();
    }
}

// Closing the window on display in one of the ways a window can close: the
// program ends.
void Monkey::closeWindow()
{
    const Snapshot before = snapshot();
    const CloseKind kind = CloseKind(pick(3));
    close(kind);
    checkEffect({Effect::Ends}, before);
    ++covered[QStringLiteral("close %1").arg(int(kind))];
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

}  // namespace monkey
