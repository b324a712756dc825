// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader what happened on a window without moving the focus
// and without showing anything: the text becomes the accessible description
// of the window's focused control, which a screen reader presents for the
// control it is on, and follows the focus to the next control, which reads
// it with its name. Controls it leaves go back to their own description.
// While the focus stays, the text is also shown to assistive software as a
// notice without a place on the screen: some screen readers present a changed
// description only with the focus, but speak a notice when it is shown.
class FocusAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit FocusAnnouncer(QWidget* window);

    void announce(const QString& text);
    QString text() const { return text_; }

private:
    void moveTo(QWidget* widget);
    void focusChanged(QWidget* old, QWidget* now);

    QWidget* window_;
    QPointer<QWidget> carrier_;
    // The carrier's description from before it carried the text.
    QString carrierOwn_;
    QString text_;
};
