// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drillview.h"

#include <QColor>
#include <QWidget>

// One square of the answer row: a solid fill inside a one-pixel border.
class ProgressSquare : public QWidget {
    Q_OBJECT

public:
    ProgressSquare(int number, QWidget* parent = nullptr);

    QColor fill() const { return fill_; }
    SquareMark mark() const noexcept { return mark_; }
    void setMark(SquareMark mark);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show(SquareMark mark);

    int number_;
    SquareMark mark_ = SquareMark::Unanswered;
    QColor fill_;
};
