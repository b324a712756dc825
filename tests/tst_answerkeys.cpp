// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which key presses answer, and with which letter.
#include "content/drillitem.h"
#include "drill/answerkeys.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// The length comes from the view, so the text needs no closing null. An empty view gives an empty
// string, which compares equal to the QString() that the table uses for "no answer".
QString q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class TestAnswerKeys : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
};

// Each row is one key event and the letter it must yield. An empty letter means that the key does
// not answer.
void TestAnswerKeys::keys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("letter");

    const QString e = q(kLetterE);
    const QString i = q(kLetterI);
    // Plain int copies, because a streamed cell must have exactly the type its column was declared
    // with; a bare Qt enum would not match an int column.
    const int press = QEvent::KeyPress;
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // Qt's code for a letter key is its capital's code point; only the text counts.
    QTest::newRow("е") << press << 0x0415 << QStringLiteral("\u0435") << none << false << e;
    // Shift and Caps Lock both send the capital as text, but only Shift sets a modifier. Both rows
    // expect the small letter, so case must be folded and Shift let through.
    QTest::newRow("Е with Shift") << press << 0x0415 << QStringLiteral("\u0415") << shift << false << e;
    QTest::newRow("Е by Caps Lock") << press << 0x0415 << QStringLiteral("\u0415") << none << false << e;
    QTest::newRow("и") << press << 0x0418 << QStringLiteral("\u0438") << none << false << i;
    QTest::newRow("И with Shift") << press << 0x0418 << QStringLiteral("\u0418") << shift << false << i;
    // The Latin letters expect e and i too, the same values as the Cyrillic rows, not the
    // character typed.
    QTest::newRow("Latin e") << press << int(Qt::Key_E) << QStringLiteral("e") << none << false << e;
    QTest::newRow("Latin E") << press << int(Qt::Key_E) << QStringLiteral("E") << shift << false << e;
    QTest::newRow("Latin i") << press << int(Qt::Key_I) << QStringLiteral("i") << none << false << i;
    QTest::newRow("Latin I") << press << int(Qt::Key_I) << QStringLiteral("I") << shift << false << i;
    // The keypad flag says only where the key sits, so it must not block an answer as Ctrl, Alt
    // and Meta do.
    QTest::newRow("е on the key pad map")
        << press << 0x0415 << QStringLiteral("\u0435") << int(Qt::KeypadModifier) << false << e;

    // Held down: only the first press answers.
    QTest::newRow("е repeated") << press << 0x0415 << QStringLiteral("\u0435") << none << true << QString();
    // Differs from the row "Latin I" in autoRepeat alone, so that flag by itself must turn the
    // answer into none.
    QTest::newRow("Latin I repeated") << press << int(Qt::Key_I) << QStringLiteral("I") << shift << true << QString();
    QTest::newRow("е released") << int(QEvent::KeyRelease) << 0x0415 << QStringLiteral("\u0435") << none << false
                                << QString();

    // Chords stay free for anything else.
    QTest::newRow("Ctrl+E") << press << int(Qt::Key_E) << QStringLiteral("\x05") << int(Qt::ControlModifier) << false
                            << QString();
    // Here the text is a good letter, not a control character as in the row above, so only the
    // modifier can be the ground for refusing it.
    QTest::newRow("Ctrl with text e") << press << int(Qt::Key_E) << QStringLiteral("e") << int(Qt::ControlModifier)
                                      << false << QString();
    QTest::newRow("Alt+е") << press << 0x0415 << QStringLiteral("\u0435") << int(Qt::AltModifier) << false << QString();
    QTest::newRow("Meta+и") << press << 0x0418 << QStringLiteral("\u0438") << int(Qt::MetaModifier) << false
                            << QString();
    // Shift is allowed alone but does not excuse the Ctrl held with it.
    QTest::newRow("Ctrl+Shift+И") << press << 0x0418 << QStringLiteral("\u0418")
                                  << int(Qt::ControlModifier | Qt::ShiftModifier) << false << QString();

    // Other letters, look-alikes and texts.
    QTest::newRow("ё") << press << 0x0401 << QStringLiteral("\u0451") << none << false << QString();
    // й and ё are code points of their own, so the match must be exact and must not strip marks
    // down to и and е.
    QTest::newRow("й") << press << 0x0419 << QStringLiteral("\u0439") << none << false << QString();
    QTest::newRow("Latin a") << press << int(Qt::Key_A) << QStringLiteral("a") << none << false << QString();
    QTest::newRow("Greek epsilon") << press << 0x0395 << QStringLiteral("\u03b5") << none << false << QString();
    QTest::newRow("Ukrainian і") << press << 0x0406 << QStringLiteral("\u0456") << none << false << QString();
    QTest::newRow("Space") << press << int(Qt::Key_Space) << QStringLiteral(" ") << none << false << QString();
    QTest::newRow("Enter") << press << int(Qt::Key_Return) << QStringLiteral("\r") << none << false << QString();
    // The key code alone would point to E; without text there is no answer.
    QTest::newRow("no text") << press << int(Qt::Key_E) << QString() << none << false << QString();
    // Each character would answer alone, but the text must be one letter long.
    QTest::newRow("two letters at once") << press << 0 << QStringLiteral("ее") << none << false << QString();
}

void TestAnswerKeys::keys()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, letter);
    // The event is built and passed directly to the function, with no window or focus involved.
    // The casts turn the table's ints back into Qt's types.
    const QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers), text, autoRepeat);
    QCOMPARE(q(answerLetterForKey(event)), letter);
}

QTEST_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
