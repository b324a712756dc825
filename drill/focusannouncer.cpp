// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/focusannouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

// The notice: the announcer's text as a notification of the window, neither
// drawn nor one of the window's children, so nothing on the screen and no
// step of the focus order is added.
class Notice : public QAccessibleObject {
public:
    Notice(FocusAnnouncer* announcer, QWidget* window) : QAccessibleObject(announcer), window_(window) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<FocusAnnouncer*>(object())->text() : QString();
    }

private:
    QWidget* window_;
};

}  // namespace

FocusAnnouncer::FocusAnnouncer(QWidget* window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::focusChanged);
    // The toolkit's cache owns it and deletes it with the announcer.
    QAccessible::registerAccessibleInterface(new Notice(this, window));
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
    } else {
        moveTo(target);
    }
    // A control that gets the focus later is read with the text anyway.
    if (target->hasFocus()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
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
