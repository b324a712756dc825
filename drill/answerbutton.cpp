// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answerbutton.h"

#include <QStyleOptionButton>
#include <QTimerEvent>

namespace {

// As long as a click from the keyboard shows.
constexpr int kPressShownMilliseconds = 100;

}  // namespace

AnswerButton::AnswerButton(const QString& letter, QWidget* parent) : QPushButton(letter, parent)
{
    setToolTip(QStringLiteral("Клавиша ") + letter.toUpper());
}

void AnswerButton::showPress()
{
    pressTimer_.start(kPressShownMilliseconds, this);
    update();
}

void AnswerButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    if (showsPress()) {
        option->state |= QStyle::State_Sunken;
        option->state &= ~QStyle::State_Raised;
    }
}

void AnswerButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != pressTimer_.timerId()) {
        QPushButton::timerEvent(event);
        return;
    }
    pressTimer_.stop();
    update();
}
