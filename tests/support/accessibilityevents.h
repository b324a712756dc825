// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

// The toolkit only hands its accessibility events on while an assistive
// bridge has switched accessibility on, and the offscreen platform has no
// bridge; the switch is the platform's own, so the recorder reaches it there.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// Records the accessibility events of the screens as a screen reader's
// bridge receives them: the event type, the object it is sent for, that
// object's accessible description, role and name at the time, and the
// message of an announcement. One recorder at a time.
class AccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString description;
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QString message;
    };

    AccessibilityEvents()
    {
        current() = this;
        QAccessible::installUpdateHandler(&AccessibilityEvents::record);
        setActive(true);
    }
    ~AccessibilityEvents()
    {
        setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        current() = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    QList<Event> events;

    QList<Event> ofType(QAccessible::Event type) const
    {
        QList<Event> found;
        for (const Event& e : events)
            if (e.type == type)
                found << e;
        return found;
    }
    // The descriptions sent for one object, oldest first.
    QStringList descriptionsOf(const QObject* object) const
    {
        QStringList found;
        for (const Event& e : events)
            if (e.type == QAccessible::DescriptionChanged && e.object == object)
                found << e.description;
        return found;
    }

    // The texts of the notifications shown, oldest first.
    QStringList notices() const
    {
        QStringList found;
        for (const Event& e : events)
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                found << e.name;
        return found;
    }

    // The messages announced, oldest first (Qt 6.8 and later).
    QStringList announcements() const
    {
        QStringList found;
        for (const Event& e : events)
            if (e.type == kAnnouncement)
                found << e.message;
        return found;
    }

    // What a screen reader is told while the focus stays where it is: the
    // announcements, or before Qt 6.8 the notifications shown.
    QStringList news() const { return kAnnounces ? announcements() : notices(); }

    // The description changes of the control a screen reader is on, as it
    // follows the focus events; focused is where it was before the first
    // event. A screen reader that presents a changed description with the
    // focus speaks these.
    QList<Event> descriptionChangesWithTheFocus(const QObject* focused) const
    {
        QList<Event> found;
        for (const Event& e : events) {
            if (e.type == QAccessible::Focus)
                focused = e.object;
            else if (e.type == QAccessible::DescriptionChanged && e.object == focused)
                found << e;
        }
        return found;
    }

    // The accessible description as a screen reader reads it.
    static QString description(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Description) : QString();
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static constexpr bool kAnnounces = true;
    static constexpr QAccessible::Event kAnnouncement = QAccessible::Announcement;
#else
    static constexpr bool kAnnounces = false;
    // No event has this type before Qt 6.8.
    static constexpr QAccessible::Event kAnnouncement = QAccessible::InvalidEvent;
#endif

private:
    static AccessibilityEvents*& current()
    {
        static AccessibilityEvents* recorder = nullptr;
        return recorder;
    }
    static void setActive(bool active)
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
    }
    static void record(QAccessibleEvent* event)
    {
        if (AccessibilityEvents* recorder = current()) {
            QAccessibleInterface* iface = event->accessibleInterface();
            QString message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (event->type() == QAccessible::Announcement)
                message = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
            recorder->events.append({event->type(), event->object(), description(event->object()),
                                     iface ? iface->role() : QAccessible::NoRole,
                                     iface ? iface->text(QAccessible::Name) : QString(), message});
        }
    }
};
