// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One empty window of the screens' size and nothing else: what any Qt
// Widgets program of this kind costs to start and to keep, so the program's
// own cost can be told apart (bench/startup.sh).
#include "tests/support/expected.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Пустое окно"));
    window.setFixedSize(expected::kWindowSize);
    window.show();
    return QApplication::exec();
}
