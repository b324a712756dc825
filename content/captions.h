// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The fixed captions of the start and drill screens, exactly as shown, every
// space included; the answer buttons' letters are in drillitem.h. The Qt
// screens take them from here, and the web page's HTML gets them when the
// site is made (web/site.cmake reads this file), so each stays one
// definition of this form, the text written out between u" and ": a page's
// @kName@ names the constant it shows.

// The start screen, whose window title is the program's name.
inline constexpr std::u16string_view kProgramName = u"Сорвенка";
inline constexpr std::u16string_view kStartHeading = u" Лимпара";
inline constexpr std::u16string_view kChoicePrompt = u"Выберите вариант";
inline constexpr std::u16string_view kStartHint = u"Нажмите на номер варианта";
// The name the picture of the owl is told by.
inline constexpr std::u16string_view kOwlName = u"Сова";

// The drill screen: the score's and the seconds' captions stand before
// their numbers, the score's with its space, the seconds' without.
inline constexpr std::u16string_view kScoreCaption = u"Правильных ответов - ";
inline constexpr std::u16string_view kTimeCaption = u"Время -";
inline constexpr std::u16string_view kRepeatCaption = u"Повторить";
inline constexpr std::u16string_view kExitCaption = u"Выход";
