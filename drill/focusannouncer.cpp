// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/focusannouncer.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QTimer>
#else
#include <QAccessibleObject>
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
#endif

}  // namespace

FocusAnnouncer::FocusAnnouncer(QWidget* window) : QObject(window), window_(window)
{
    // The focus events tell how the focus came, which the application's
    // signal of a focus change does not.
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The toolkit's cache owns it and deletes it with the announcer.
    QAccessible::registerAccessibleInterface(new Notice(this, window));
#endif
}

void FocusAnnouncer::announce(const QString& text)
{
    text_ = text;
    QWidget* focused = window_->focusWidget();
    QWidget* target = focused ? focused : window_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!target->hasFocus()) {
        carryTo(target);  // read with its name when the focus arrives
        return;
    }
    // The descriptions stay as they are: a screen reader presents a changed
    // description of the control it is on, which would tell the news twice.
    QAccessibleAnnouncementEvent event(target, text_);
    QAccessible::updateAccessibility(&event);
#else
    if (target == carrier_ && target->accessibleDescription() == text_) {
        // The same news again still has to be told.
        QAccessibleEvent event(target, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    } else if (target == carrier_ || !target->hasFocus()) {
        // A control that has the focus and does not carry the text came to
        // it by a mouse press: the notice alone tells it the news.
        carryTo(target);
    }
    if (target->hasFocus()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
#endif
}

void FocusAnnouncer::carryTo(QWidget* widget)
{
    if (carrier_ != widget) {
        dropCarrier();
        if (!own_.contains(widget))
            own_.insert(widget, widget->accessibleDescription());
        carrier_ = widget;
    }
    if (widget->accessibleDescription() != text_)
        widget->setAccessibleDescription(text_);
}

void FocusAnnouncer::dropCarrier()
{
    QWidget* left = carrier_;
    carrier_ = nullptr;
    if (!left)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Once the focus has been told to have moved: until then a screen reader
    // is on the control left and would speak its description coming back.
    QTimer::singleShot(0, left, [this, left] {
        if (left != carrier_)
            left->setAccessibleDescription(own_.value(left));
    });
#else
    left->setAccessibleDescription(own_.value(left));
#endif
}

bool FocusAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            dropCarrier();
        else if (!text_.isEmpty())
            carryTo(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}
