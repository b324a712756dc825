// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QRadioButton>

// Controls that act on the press of the left mouse button alone: "Повторить"
// and the variant choices. They say so with leftPressed(); every press of a
// mouse button is swallowed, so the control never goes down and no release
// can click or toggle it. A screen reader or switch software "presses" a
// control through its accessible press (or toggle) action, which for these
// two sends the left press, so a pupil whose only pointer is assistive
// software reaches what the mouse reaches. Keys do what they always did.

class LeftPressButton : public QPushButton {
    Q_OBJECT

public:
    LeftPressButton(const QString& text, QWidget* parent = nullptr);

signals:
    void leftPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class LeftPressChoice : public QRadioButton {
    Q_OBJECT

public:
    LeftPressChoice(const QString& text, QWidget* parent = nullptr);

signals:
    void leftPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
