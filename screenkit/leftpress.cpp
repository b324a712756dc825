// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/leftpress.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>

namespace {

// What the toolkit's own accessible of a push or radio button tells (role,
// name, states, extent), with its press and toggle actions sending the left
// press instead of a click or a toggle.
class LeftPressAccessible final : public QAccessibleWidget {
public:
    explicit LeftPressAccessible(QAbstractButton* button)
        : QAccessibleWidget(button,
                            qobject_cast<QRadioButton*>(button) ? QAccessible::RadioButton : QAccessible::Button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        // The captions carry no "&" mnemonics, so the caption is the name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QRect rect() const override
    {
        // A radio button is hit on its indicator and caption only.
        auto* radio = qobject_cast<QRadioButton*>(button());
        if (!radio || !radio->isVisible())
            return QAccessibleWidget::rect();
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio)
            .translated(radio->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << (role() == QAccessible::RadioButton ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            pressLeft();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    // As the pointer does: the focus goes to the control, then the left
    // button goes down and up in its middle. A control no pointer can reach
    // (hidden, or disabled) is left alone.
    void pressLeft()
    {
        QPointer<QAbstractButton> target = button();
        if (!target->isVisible() || !target->isEnabled())
            return;
        if (target->focusPolicy() & Qt::ClickFocus)
            target->setFocus(Qt::MouseFocusReason);
        const QPointF middle = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!target)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }
};

QAccessibleInterface* leftPressAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(LeftPressButton::staticMetaObject.className()) ||
        className == QLatin1String(LeftPressChoice::staticMetaObject.className()))
        return new LeftPressAccessible(static_cast<QAbstractButton*>(object));
    return nullptr;
}

// A press of the left button is the control's action; any press is taken.
// The double click that follows a second press comes here too (the toolkit
// hands it on as a press) and is no further press.
template <typename Control> void takePress(Control& control, QMouseEvent* event)
{
    event->accept();
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
        emit control.leftPressed();
}

void installAccessibleOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(leftPressAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

// The caption is set here rather than by the base class, so that the
// accessible made for it is this class's own from the start.
LeftPressButton::LeftPressButton(const QString& text, QWidget* parent) : QPushButton(parent)
{
    installAccessibleOnce();
    setText(text);
}

LeftPressChoice::LeftPressChoice(const QString& text, QWidget* parent) : QRadioButton(parent)
{
    installAccessibleOnce();
    setText(text);
}

void LeftPressButton::mousePressEvent(QMouseEvent* event) { takePress(*this, event); }

void LeftPressChoice::mousePressEvent(QMouseEvent* event) { takePress(*this, event); }
