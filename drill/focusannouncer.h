// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader what happened on a window without moving the focus
// and without showing anything, each piece of news once.
//
// While the focus stays on a control, the news is announced (Qt 6.8 and
// later) or shown as a notice without a place on the screen (earlier, where
// a screen reader presents no changed description with the focus).
//
// The text also becomes the accessible description of the control the focus
// arrives at from the keyboard, or that holds it when the window is shown,
// which a screen reader reads with its name; controls it leaves go back to
// their own description. A control the focus arrives at by a mouse press
// keeps its own: the press is about to answer, and the old text read with
// its name would sound like the new news, or tell it twice.
class FocusAnnouncer : public QObject {
    Q_OBJECT

public:
    // Follows the focus among the controls the window has by now.
    explicit FocusAnnouncer(QWidget* window);

    void announce(const QString& text);
    QString text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carryTo(QWidget* widget);
    void dropCarrier();

    QWidget* window_;
    QPointer<QWidget> carrier_;
    // The descriptions the controls had before any carried the text.
    QHash<const QWidget*, QString> own_;
    QString text_;
};
