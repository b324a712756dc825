// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

// What the tests and benchmarks expect of the screens, written down here and
// not read from the program, so that they compare the program with an
// expectation rather than with itself.
namespace expected {

// Positions and sizes are given in twips, 15 to a logical pixel.
inline constexpr int kTwipsPerPixel = 15;
// Both kinds of screen: a client area of 9135 × 6945 twips.
inline constexpr QSize kWindowSize(609, 463);

// The designer names of the drill screen and its controls.
namespace drillScreen {
inline constexpr char kPrompt[] = "Label1";
inline constexpr char kScoreCaption[] = "Label2";
inline constexpr char kSeconds[] = "Label3";
inline constexpr char kTimeCaption[] = "Label4";
inline constexpr char kScoreValue[] = "Label5";
inline constexpr char kGrade[] = "Label6";
inline constexpr char kLetterI[] = "Command1";
inline constexpr char kLetterE[] = "Command2";
inline constexpr char kExit[] = "Command3";
inline constexpr char kRepeat[] = "Command4";
inline constexpr char kTimer[] = "Timer1";
// Square 0..19 of the row.
inline QString square(int index) { return QStringLiteral("Shape1_%1").arg(index); }
// The window of variant 1..20: Form2 to Form21.
inline QString window(int variant) { return QStringLiteral("Form%1").arg(variant + 1); }
}  // namespace drillScreen

// The designer names of the start screen and its controls.
namespace startScreen {
inline constexpr char kWindow[] = "Form1";
inline constexpr char kInstruction[] = "Label1";
inline constexpr char kHeading[] = "Label2";
inline constexpr char kFooter[] = "Label3";
inline constexpr char kPicture[] = "Image1";
// Choice 1..20.
inline QString choice(int number) { return QStringLiteral("Option%1").arg(number); }
}  // namespace startScreen

}  // namespace expected
