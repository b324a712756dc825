// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// A note on a control that shows only when asked for: as its tooltip while
// the pointer rests on it, and as its description to screen readers. An
// empty note takes both away.
void setNote(QWidget& widget, const QString& note);

// Notes read in the screens' own face, at a size a pupil reads easily.
void useNoteFont();
