// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The owl as a window icon, drawn at the usual window-icon sizes from a
// single parse of the picture (an SVG icon would parse it again per size).
QIcon owlIcon();
