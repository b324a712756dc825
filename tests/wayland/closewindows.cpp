// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Weston module for the tests: on SIGUSR1 the compositor asks every window
// on screen to close (xdg_toplevel.close), as a desktop's close button or
// taskbar does. A headless Weston has no input devices, so nothing else
// there can ask. Not SIGUSR2: Weston itself ends on that one.

#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>  // Weston 12 and later
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <libweston/libweston.h>

#include <csignal>

namespace {

int closeEveryWindow(int, void* data)
{
    auto* compositor = static_cast<weston_compositor*>(data);
    weston_layer* layer = nullptr;
    wl_list_for_each(layer, &compositor->layer_list, link)
    {
        weston_view* view = nullptr;
        wl_list_for_each(view, &layer->view_list.link, layer_link.link)
        {
            if (!weston_surface_is_desktop_surface(view->surface))
                continue;
            weston_desktop_surface* window = weston_surface_get_desktop_surface(view->surface);
            const char* title = weston_desktop_surface_get_title(window);
            weston_log("asking \"%s\" to close\n", title ? title : "");
            weston_desktop_surface_close(window);
        }
    }
    return 0;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[])
{
    wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR1, closeEveryWindow, compositor) ? 0 : -1;
}
