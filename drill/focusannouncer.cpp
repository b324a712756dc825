// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusannouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

FocusAnnouncer::FocusAnnouncer(QWidget* window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::focusChanged);
}

void FocusAnnouncer::announce(const QString& text)
{
    text_ = text;
    QWidget* focused = window_->focusWidget();
    QWidget* target = focused ? focused : window_;
    if (target == carrier_ && target->accessibleDescription() == text) {
        // The same news again still has to be told.
        QAccessibleEvent event(target, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    moveTo(target);
}

void FocusAnnouncer::moveTo(QWidget* widget)
{
    if (carrier_ != widget) {
        if (carrier_)
            carrier_->setAccessibleDescription(carrierOwn_);
        carrier_ = widget;
        carrierOwn_ = widget->accessibleDescription();
    }
    if (widget->accessibleDescription() != text_)
        widget->setAccessibleDescription(text_);
}

void FocusAnnouncer::focusChanged(QWidget*, QWidget* now)
{
    if (now && now->window() == window_ && !text_.isEmpty())
        moveTo(now);
}
