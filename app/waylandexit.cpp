// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/waylandexit.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

void finishWaylandReads() {}

#else

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

void finishWaylandReads()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    auto* display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (display)
        wl_display_roundtrip(display);
}

#endif
