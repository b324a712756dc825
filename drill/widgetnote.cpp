// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/widgetnote.h"

#include "screenkit/screenfont.h"

#include <QToolTip>
#include <QWidget>

namespace {

// The size of the start screen's own texts: small beside the drill's big
// letters, still large for a tooltip.
constexpr LayoutFont kNoteFont{FontFace::MsSansSerif, 13.5};

}  // namespace

void setNote(QWidget& widget, const QString& note)
{
    // A screen reader hears of a changed description only.
    if (widget.toolTip() == note && widget.accessibleDescription() == note)
        return;
    widget.setToolTip(note);
    widget.setAccessibleDescription(note);
}

void useNoteFont()
{
    // Tooltips have one font for the whole program; setting it again would
    // walk every widget for nothing.
    const QFont font = screenFont(kNoteFont);
    if (QToolTip::font() != font)
        QToolTip::setFont(font);
}
