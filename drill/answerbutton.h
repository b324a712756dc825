// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QPushButton>

// An answer letter button. Its tooltip names the key that answers with it,
// and a key answer shows on it as a brief press.
class AnswerButton : public QPushButton {
    Q_OBJECT

public:
    AnswerButton(const QString& letter, QWidget* parent = nullptr);

    // Draws the button pressed for a moment. Only the drawing changes: the
    // button does not go down, so no release, Space or mouse can click it
    // out of this.
    void showPress();
    bool showsPress() const { return pressTimer_.isActive(); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer pressTimer_;
};
