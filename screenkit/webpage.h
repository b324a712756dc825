// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// What the program does differently when it runs in a web page (the web
// build), all in one place. Everywhere else each of these does nothing, so
// the screens call them without asking where they run.

// Before the application object is made: Qt's hidden text field for input
// methods stays out of the page. The program reads no typed text, and the
// field would be an unlabelled input that refuses pastes.
void prepareForPage();

// Once the application object is there: the face the screens are fitted
// to, and the connection to the page: its screen-reader layer
// (web/reader.js), and the new scale of its box after a turn (page.js).
void setUpInPage();

// After the event loop has been told to quit: in a page it never returns
// into main(), so the runtime is ended too, and the page learns that the
// program is over.
void endInPage();

// Before a hidden window gives up its native window: a window made anew in
// a page is not given the widget's state, so the next show() has to find it
// unset to set it again.
void forgetWindowStateInPage(QWidget& window);

// Whether the page's own screen-reader layer is on: the pupil turned it on
// with the page's first control. It then shows a screen reader the window
// on display, control by control, with the names and descriptions the
// desktop gives them, and presses them as the desktop's screen readers do.
bool pageReaderOn();

// Hands news for a screen reader to the page's live region, which speaks
// it once; false, and nothing done, while the page's layer is off.
bool tellPageReader(const QString& news);

// Hands a drill screen's result to the page around the program, which shows
// it under the box to copy or share (web/page.js); empty when a new run
// takes it away. The page learns of it as a "sorvenka-result" event on its
// document, whose detail is the text.
void showResultInPage(const QString& result);
