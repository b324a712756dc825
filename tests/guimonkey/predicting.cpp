// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an event must do, where the state before it makes that certain.
#include "tests/guimonkey/monkey.h"

#include <QRadioButton>

namespace monkey {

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
    if (window == menu_) {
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
    if (window == menu_ || button != Qt::LeftButton)
        return onPress;
    const ScreenControls* c = screenOf(window);
    if (target == c->letterE || target == c->letterI)
        return {Effect::Answers, c->variant->number, target == c->letterE};
    if (target == c->exit)
        return {Effect::Ends};
    return onPress;
}

Effect Monkey::predictLetter(const QWidget* window, const QString& text, Qt::KeyboardModifiers mods)
{
    // Only a drill screen answers, and only to the letters of its two
    // buttons, in either case, typed on a Russian or a Latin layout, without
    // Ctrl, Alt or Meta. Nothing held changes that.
    const ScreenControls* c = screenOf(window);
    if (!c || (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {Effect::Nothing};
    static const QStringList kE{QStringLiteral("\u0435"), QStringLiteral("\u0415"), QStringLiteral("e"),
                                QStringLiteral("E")};
    static const QStringList kI{QStringLiteral("\u0438"), QStringLiteral("\u0418"), QStringLiteral("i"),
                                QStringLiteral("I")};
    if (kE.contains(text))
        return {Effect::Answers, c->variant->number, true};
    if (kI.contains(text))
        return {Effect::Answers, c->variant->number, false};
    return {Effect::Nothing};
}

}  // namespace monkey
