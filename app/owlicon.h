// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The owl as a window icon at the usual window-icon sizes, from bitmaps
// scaled from the start screen's picture at build time.
QIcon owlIcon();
