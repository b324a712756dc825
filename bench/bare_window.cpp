// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One empty window of the screens' size and nothing else: what any Qt
// Widgets program of this kind costs to start and to keep, so the program's
// own cost can be told apart (bench/startup.sh). With --label the window
// shows one line of text as well: the floor for a window with text, which
// pays for Qt's font database as every screen of the program does.
#include "tests/support/expected.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Пустое окно"));
    window.setFixedSize(expected::kWindowSize);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Одна строка текста"), &window);
    window.show();
    return QApplication::exec();
}
