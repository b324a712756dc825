// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks an X window to close as a window manager's close button does: a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS kind. For a display with no
// window manager, where nothing else can send it.
//
// Usage: wmclose WINDOW (the decimal id xdotool prints)
#include "tests/support/xcbatom.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    char* end = nullptr;
    const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0' || window == 0) {
        std::fprintf(stderr, "usage: wmclose WINDOW\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "wmclose: cannot open the display\n");
        return 2;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = internedAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internedAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, sent), &std::free);
    xcb_disconnect(connection);
    if (error) {
        std::fprintf(stderr, "wmclose: no window %lu\n", window);
        return 1;
    }
    return 0;
}
