// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// To be called after the last window is gone and before the application
// object is destroyed; does nothing but on Wayland.
//
// Qt's Wayland client reads the connection in a thread of its own, on a read
// that the main thread prepares for it on each turn of the event loop. When
// the application object is destroyed after such a turn but before that
// thread has woken up (on a busy machine), the thread quits without reading,
// and Qt's second Wayland thread then waits for that read for ever: the
// windows are gone and the program never ends. One round trip to the
// compositor returns only once the thread has done the read, so nothing is
// left pending when Qt stops its threads.
void finishWaylandReads();
