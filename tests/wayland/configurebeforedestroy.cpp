// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Weston module for the tests: just before a client's xdg_toplevel.destroy
// is handled, the compositor runs its pending idle work, so a window's first
// configure goes out while the window still exists.
//
// Weston 14 crashes without it when a client destroys a window that has not
// yet been configured: xdg_toplevel.destroy drops the toplevel's resource
// but leaves the first configure that Weston queued as idle work, and that
// work then sends to the gone resource. Weston runs idle work between two
// reads of a client's requests (at most 4 KiB each), so it crashes when a
// read happens to end right after such a destroy, as it does when the
// screen suites show and close windows faster than Weston reads. Weston 15
// fixed it; Debian 13 has 14.
//
// Why here, and this way: the fault is the compositor's, not the program's,
// and the programs under test must send what they would send on any
// desktop. Running the idle work at that point makes each such destroy go
// as it goes, safely, when a read happens to end just before it; for a
// Weston without the fault (Debian 12's 10) it only runs that work a little
// earlier.
// libwayland shows a module each request before dispatching it, through a
// protocol logger, in every version the tests meet, so no Weston internals
// are needed. The state is sound there: the request before is done and
// this one not yet begun.

#include <libweston/libweston.h>
#include <wayland-server-core.h>

#include <cstring>

namespace {

void runIdleWorkBeforeToplevelDestroy(void* data, wl_protocol_logger_type direction,
                                      const wl_protocol_logger_message* message)
{
    if (direction != WL_PROTOCOL_LOGGER_REQUEST || std::strcmp(message->message->name, "destroy") != 0 ||
        std::strcmp(wl_resource_get_class(message->resource), "xdg_toplevel") != 0)
        return;
    wl_event_loop_dispatch_idle(static_cast<wl_event_loop*>(data));
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[])
{
    wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_display_add_protocol_logger(compositor->wl_display, runIdleWorkBeforeToplevelDestroy, loop) ? 0 : -1;
}
