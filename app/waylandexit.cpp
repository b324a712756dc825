// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/waylandexit.h"

#include <QtGlobal>

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)

void finishWaylandReads() {}

#else

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>

struct wl_display;

void finishWaylandReads()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The client library that Qt's Wayland plugin has loaded: the program
    // does not link it, so that a start on X11 loads nothing more.
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Roundtrip = int (*)(wl_display*);
    const auto roundtrip = reinterpret_cast<Roundtrip>(dlsym(library, "wl_display_roundtrip"));
    auto* display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (roundtrip && display)
        roundtrip(display);
    dlclose(library);
}

#endif
