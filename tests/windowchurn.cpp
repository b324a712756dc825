// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes X windows and destroys them again without end, as a program does
// while it starts, so that a window search runs into windows that are gone
// by the time it reads them; after a second it maps one window titled
// "target", the only one that names its process (_NET_WM_PID), and keeps it.
// Runs until it is killed.
//
// Usage: windowchurn
#include "tests/support/xcbatom.h"

#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

xcb_window_t mappedWindow(xcb_connection_t* connection, const xcb_screen_t& screen, std::string_view title)
{
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(title.size()), title.data());
    xcb_map_window(connection, window);
    xcb_flush(connection);
    return window;
}

}  // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "windowchurn: cannot open the display\n");
        return 2;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto targetTime = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool targetShown = false;
    while (!xcb_connection_has_error(connection)) {
        if (!targetShown && std::chrono::steady_clock::now() >= targetTime) {
            const xcb_window_t target = mappedWindow(connection, screen, "target");
            const auto pid = static_cast<uint32_t>(getpid());
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, target, internedAtom(connection, "_NET_WM_PID"),
                                XCB_ATOM_CARDINAL, 32, 1, &pid);
            targetShown = true;
        }
        xcb_destroy_window(connection, mappedWindow(connection, screen, "churn"));
        xcb_flush(connection);
    }
    return 1;
}
