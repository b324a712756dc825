// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The left-press controls on their own, as any screen would use them: the
// press of the left button is their action, and no press makes them go down,
// click or toggle.
#include "screenkit/leftpress.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Pressed {
    std::unique_ptr<QWidget> window;
    QAbstractButton* control = nullptr;
    std::unique_ptr<QSignalSpy> leftPresses;
};

Pressed makeControl(const QString& kind)
{
    Pressed p;
    p.window = std::make_unique<QWidget>();
    p.window->resize(200, 100);
    if (kind == QLatin1String("button")) {
        auto* button = new LeftPressButton(QStringLiteral("Повторить"), p.window.get());
        p.leftPresses = std::make_unique<QSignalSpy>(button, &LeftPressButton::leftPressed);
        p.control = button;
    } else {
        auto* choice = new LeftPressChoice(QStringLiteral("7"), p.window.get());
        p.leftPresses = std::make_unique<QSignalSpy>(choice, &LeftPressChoice::leftPressed);
        p.control = choice;
    }
    p.control->setGeometry(10, 10, 120, 40);
    p.window->show();
    return p;
}

}  // namespace

class TestLeftPress : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLeftPressActs_data();
    void onlyTheLeftPressActs();
    void theDoubleClickAddsNoPress_data();
    void theDoubleClickAddsNoPress();
    void anotherButtonWithTheLeftHeldAddsNoPress_data();
    void anotherButtonWithTheLeftHeldAddsNoPress();
};

void TestLeftPress::onlyTheLeftPressActs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("presses");
    for (const char* kind : {"button", "choice"}) {
        QTest::addRow("%s, left", kind) << QString::fromLatin1(kind) << int(Qt::LeftButton) << 1;
        QTest::addRow("%s, right", kind) << QString::fromLatin1(kind) << int(Qt::RightButton) << 0;
        QTest::addRow("%s, middle", kind) << QString::fromLatin1(kind) << int(Qt::MiddleButton) << 0;
    }
}

void TestLeftPress::onlyTheLeftPressActs()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(int, presses);
    Pressed p = makeControl(kind);
    QSignalSpy clicks(p.control, &QAbstractButton::clicked);

    QTest::mousePress(p.control, Qt::MouseButton(button));
    // The action comes with the press, and the control does not go down.
    QCOMPARE(p.leftPresses->count(), presses);
    QVERIFY(!p.control->isDown());
    QTest::mouseRelease(p.control, Qt::MouseButton(button));
    QCOMPARE(p.leftPresses->count(), presses);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!p.control->isChecked());
}

void TestLeftPress::theDoubleClickAddsNoPress_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("choice") << QStringLiteral("choice");
}

void TestLeftPress::theDoubleClickAddsNoPress()
{
    QFETCH(QString, kind);
    Pressed p = makeControl(kind);
    QSignalSpy clicks(p.control, &QAbstractButton::clicked);

    // As a window system delivers a double click: each of the two presses,
    // then the double click itself after the second, which is no third press.
    QTest::mousePress(p.control, Qt::LeftButton);
    QTest::mouseRelease(p.control, Qt::LeftButton);
    QTest::mousePress(p.control, Qt::LeftButton);
    QTest::mouseDClick(p.control, Qt::LeftButton);
    QTest::mouseRelease(p.control, Qt::LeftButton);
    QCOMPARE(p.leftPresses->count(), 2);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!p.control->isDown());
    QVERIFY(!p.control->isChecked());
}

void TestLeftPress::anotherButtonWithTheLeftHeldAddsNoPress_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    for (const char* kind : {"button", "choice"}) {
        QTest::addRow("%s, right", kind) << QString::fromLatin1(kind) << int(Qt::RightButton);
        QTest::addRow("%s, middle", kind) << QString::fromLatin1(kind) << int(Qt::MiddleButton);
    }
}

void TestLeftPress::anotherButtonWithTheLeftHeldAddsNoPress()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    Pressed p = makeControl(kind);
    QSignalSpy clicks(p.control, &QAbstractButton::clicked);

    // The press of another button comes with the left one among the buttons
    // held: it is the button pressed that counts, so "Повторить" does not
    // repeat again nor a choice open its variant twice.
    QTest::mousePress(p.control, Qt::LeftButton);
    QTest::mousePress(p.control, Qt::MouseButton(button));
    QCOMPARE(p.leftPresses->count(), 1);
    QTest::mouseRelease(p.control, Qt::MouseButton(button));
    QTest::mouseRelease(p.control, Qt::LeftButton);
    QCOMPARE(p.leftPresses->count(), 1);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!p.control->isDown());
    QVERIFY(!p.control->isChecked());
}

QTEST_MAIN(TestLeftPress)
#include "tst_leftpress.moc"
