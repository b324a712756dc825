// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window of the screens' size showing one line of text, and nothing
// else: what any Qt Widgets page of this kind costs to load and start, so
// the web version's own cost can be told apart (tools/test-web). A window
// with text, because the first text drawn is what loads the fonts.
#include "tests/support/expected.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Окно с одной надписью"));
    window.setWindowTitle(QStringLiteral("Окно с надписью"));
    window.setFixedSize(expected::kWindowSize);
    window.show();
    return QApplication::exec();
}
