// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and prints the microseconds from just
// before its start until the first top-level window on the display is
// mapped, then ends it. With --keep it prints the program's process id as
// well and leaves it running. Meant for a display with no window manager
// and no other clients coming and going (one Xvfb of bench/startup.sh).
//
// The program's standard output goes to /dev/null.
//
// Usage: mapwait [--keep] PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

long long nowNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

constexpr int kTimeoutMilliseconds = 30000;

}  // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    bool keep = false;
    if (first < argc && std::strcmp(argv[first], "--keep") == 0) {
        keep = true;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: mapwait [--keep] PROGRAM [ARGUMENT...]\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwait: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    if (error) {
        std::fprintf(stderr, "mapwait: cannot watch the root window\n");
        return 2;
    }

    const long long start = nowNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mapwait: fork");
        return 2;
    }
    if (child == 0) {
        // Its output is not ours, and a caller reading ours must not wait
        // for a program that is kept running.
        if (FILE* sink = std::freopen("/dev/null", "w", stdout); !sink)
            _exit(127);
        execvp(argv[first], argv + first);
        std::perror("mapwait: exec");
        _exit(127);
    }

    long long mapped = -1;
    xcb_window_t window = 0;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && mapped < 0) {
                    mapped = nowNanoseconds();
                    window = map->window;
                }
            }
            std::free(event);
        }
        if (mapped >= 0)
            break;
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "mapwait: lost the display\n");
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwait: %s ended before mapping a window\n", argv[first]);
            return 1;
        }
        if ((nowNanoseconds() - start) / 1000000 > kTimeoutMilliseconds) {
            std::fprintf(stderr, "mapwait: no window within %d ms\n", kTimeoutMilliseconds);
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        poll(&descriptor, 1, 100);
    }
    xcb_disconnect(connection);
    if (mapped < 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return 1;
    }

    if (keep) {
        std::printf("%lld %ld 0x%x\n", (mapped - start) / 1000, static_cast<long>(child), window);
        return 0;
    }
    std::printf("%lld\n", (mapped - start) / 1000);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
