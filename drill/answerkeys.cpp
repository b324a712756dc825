// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answerkeys.h"

#include "content/drillitem.h"

#include <QKeyEvent>

std::u16string_view answerLetterForKey(const QKeyEvent& event)
{
    constexpr Qt::KeyboardModifiers kChords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || (event.modifiers() & kChords))
        return {};
    const QString text = event.text();
    if (text.size() != 1)
        return {};
    // Written as code points: the Cyrillic and Latin letters look alike.
    switch (text.front().unicode()) {
    case 0x0435:  // е
    case 0x0415:  // Е
    case u'e':
    case u'E': return kLetterE;
    case 0x0438:  // и
    case 0x0418:  // И
    case u'i':
    case u'I': return kLetterI;
    default: return {};
    }
}
