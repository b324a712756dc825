// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DrillScreens;

// In a web page, hands each drill screen's result to the page around the
// program, which shows it under the program's box to copy or share
// (web/page.js); a new run takes it away again. The page learns of it as a
// "sorvenka-result" event on its document, whose detail is the text, empty
// when there is none. Elsewhere the result stays in the program, and this
// does nothing.
void handResultsToPage(DrillScreens& drillScreens);
