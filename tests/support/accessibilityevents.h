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
// bridge receives them: the event type, the object it is sent for, and that
// object's accessible description, role and name at the time. One recorder
// at a time.
class AccessibilityEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString description;
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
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

    // The accessible description as a screen reader reads it.
    static QString description(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Description) : QString();
    }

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
            recorder->events.append({event->type(), event->object(), description(event->object()),
                                     iface ? iface->role() : QAccessible::NoRole,
                                     iface ? iface->text(QAccessible::Name) : QString()});
        }
    }
};
