// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"
#include "core/drillstate.h"

#include <string>

// What a screen reader is told about a run: the screen shows it, a pupil who
// cannot see the screen hears it. The texts use no colons, dashes or
// brackets, which a screen reader reads out by name at its usual
// punctuation level; full stops and commas it leaves silent.

// The run as it stands: the word on display with its gap said in words
// ("Слово чита, пропуск, шь"), or the result once the run has ended
// ("Правильных ответов 18. Оценка 3").
std::u16string statusAnnouncement(const DrillVariant& variant, const DrillState& state);

// An answer taken, and the run as it left it: the verdict on the word
// answered, after a mistake with the reason for its letter ("Верно",
// "Неверно, пишется выходишь, глагол выходить, второе спряжение"), then the
// run as it now stands.
std::u16string answerAnnouncement(const DrillVariant& variant, const AnswerRecord& answered, const DrillState& after);
