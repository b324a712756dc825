// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/webpage.h"

#include <QtGlobal>

#ifndef Q_OS_WASM

void prepareForPage() {}
void setUpInPage() {}
void endInPage() {}
void forgetWindowStateInPage(QWidget&) {}
bool pageReaderOn() { return false; }
bool tellPageReader(const QString&) { return false; }
void showResultInPage(const QString&) {}

#else

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

// The page's screen-reader layer (web/reader.js); undefined on a page
// without one.
val pageLayer() { return val::global("window")["sorvenkaReader"]; }

// Qt's own layer for screen readers in a page names no choice, follows no
// change and has no live region, so the page builds its own from what the
// controls tell a screen reader here. It asks after them a few times a
// second, as a screen reader asks a desktop program, since Qt sends a page
// no accessibility events; news goes at once.
constexpr int kLookMilliseconds = 200;

struct Reader {
    bool on = false;
    QTimer* look = nullptr;
    QString sent;  // the last description of the window handed over
    QHash<QString, QPointer<QObject>> controls;
};

Reader& reader()
{
    static Reader state;
    return state;
}

QString idOf(const QObject* object) { return QString::number(reinterpret_cast<quintptr>(object), 16); }

// The program shows one window at a time: the start screen or a drill.
QWidget* windowOnDisplay()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    return nullptr;
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::StaticText: return QStringLiteral("text");
    default: return QStringLiteral("img");  // the picture and the squares
    }
}

// Where Tab takes the focus on the window, in order. Of a group of choices
// only the one with the focus is on the way; the arrows move among them.
QHash<const QObject*, int> tabOrder(QWidget* window)
{
    QHash<const QObject*, int> order;
    QWidget* widget = window;
    for (int step = 0; step < 1000; ++step) {
        widget = widget->nextInFocusChain();
        if (!widget || widget == window)
            break;
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !order.contains(widget))
            order.insert(widget, static_cast<int>(order.size()));
    }
    return order;
}

void collect(QAccessibleInterface* parent, QWidget* window, const QHash<const QObject*, int>& order, QJsonArray& out)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        QObject* object = child->object();
        if (!name.isEmpty() && object) {
            QRect rect = child->rect();
            rect.moveTopLeft(window->mapFromGlobal(rect.topLeft()));
            QJsonObject control{
                {QStringLiteral("id"), idOf(object)},
                {QStringLiteral("role"), roleName(child->role())},
                {QStringLiteral("name"), name},
                {QStringLiteral("description"), child->text(QAccessible::Description)},
                {QStringLiteral("checked"), bool(child->state().checked)},
                {QStringLiteral("focused"), object == window->focusWidget()},
                {QStringLiteral("tab"), order.value(object, -1)},
                {QStringLiteral("focusable"),
                 object->isWidgetType() && static_cast<QWidget*>(object)->focusPolicy() != Qt::NoFocus},
                {QStringLiteral("rect"), QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
            };
            out.append(control);
            reader().controls.insert(idOf(object), object);
        }
        collect(child, window, order, out);
    }
}

void sendWindow()
{
    Reader& state = reader();
    state.controls.clear();
    QJsonObject description;
    if (QWidget* window = windowOnDisplay()) {
        QJsonArray controls;
        if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
            collect(root, window, tabOrder(window), controls);
        description = {
            {QStringLiteral("window"), idOf(window)},
            {QStringLiteral("title"), window->windowTitle()},
            {QStringLiteral("size"), QJsonArray{window->width(), window->height()}},
            {QStringLiteral("controls"), controls},
        };
    }
    const QString text = QString::fromUtf8(QJsonDocument(description).toJson(QJsonDocument::Compact));
    if (text == state.sent)
        return;
    state.sent = text;
    pageLayer().call<void>("show", text.toStdString());
}

void turnReaderOn()
{
    Reader& state = reader();
    if (state.on)
        return;
    state.on = true;
    state.look = new QTimer(qApp);
    QObject::connect(state.look, &QTimer::timeout, qApp, sendWindow);
    state.look->start(kLookMilliseconds);
    sendWindow();
}

// A screen reader's press: the control's accessible press, or its toggle,
// as on the desktop (which for "Повторить" and the choices is a left press).
void pressControl(const std::string& id)
{
    QObject* object = reader().controls.value(QString::fromStdString(id));
    QAccessibleInterface* control = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    QAccessibleActionInterface* actions = control ? control->actionInterface() : nullptr;
    if (!actions || control->state().disabled)
        return;
    const QStringList names = actions->actionNames();
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        if (names.contains(action)) {
            actions->doAction(action);
            break;
        }
    sendWindow();
}

// A key typed while the page's layer has the focus goes to the control that
// has the focus on the window on display, as it would on the desktop: a
// letter answers, an arrow moves among the choices.
void typeKey(const std::string& key, const std::string& text)
{
    static const QHash<QString, int> kArrows{{QStringLiteral("ArrowLeft"), Qt::Key_Left},
                                             {QStringLiteral("ArrowRight"), Qt::Key_Right},
                                             {QStringLiteral("ArrowUp"), Qt::Key_Up},
                                             {QStringLiteral("ArrowDown"), Qt::Key_Down}};
    QWidget* window = windowOnDisplay();
    if (!window)
        return;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const int code = kArrows.value(QString::fromStdString(key), Qt::Key_unknown);
    const QString typed = QString::fromStdString(text);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &release);
    sendWindow();
}

// The focus the pupil moved on the layer moves on the window too, so that
// the keys go where the screen reader says the pupil is.
void focusControl(const std::string& id)
{
    auto* widget = qobject_cast<QWidget*>(reader().controls.value(QString::fromStdString(id)));
    if (widget && widget->focusPolicy() != Qt::NoFocus && widget->window()->focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
    sendWindow();
}

// The page's box took a new size (the window or the phone turned): the
// program draws at the new scale, as it would have had it started so.
void rescale(double factor)
{
    if (factor <= 0)
        return;
    QHighDpiScaling::setGlobalFactor(factor);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

}  // namespace

EMSCRIPTEN_BINDINGS(sorvenka_page_reader)
{
    emscripten::function("sorvenkaReaderOn", &turnReaderOn);
    emscripten::function("sorvenkaReaderPress", &pressControl);
    emscripten::function("sorvenkaReaderKey", &typeKey);
    emscripten::function("sorvenkaReaderFocus", &focusControl);
    emscripten::function("sorvenkaRescale", &rescale);
}

void prepareForPage() { qputenv("QT_IM_MODULE", "none"); }

void setUpInPage()
{
    // A browser offers the program no fonts of its own; the screens are
    // fitted to this face, which the web build carries (web/).
    QFontDatabase::addApplicationFont(QStringLiteral(":/webfonts/LiberationSans-Regular.ttf"));
    // Hinted as fontconfig hints it on the desktop (slight: vertically only),
    // so that the letters come out as they do there.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);

    const val layer = pageLayer();
    if (!layer.isUndefined())
        layer.call<void>("connect", val::module_property("sorvenkaReaderOn"),
                         val::module_property("sorvenkaReaderPress"), val::module_property("sorvenkaReaderKey"),
                         val::module_property("sorvenkaReaderFocus"));
}

void endInPage()
{
    // On the next turn of the browser's loop rather than inside the click
    // that ended the program.
    emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
}

void forgetWindowStateInPage(QWidget& window) { window.setWindowState(Qt::WindowNoState); }

bool pageReaderOn() { return reader().on; }

bool tellPageReader(const QString& news)
{
    if (!reader().on)
        return false;
    // The window first, so that what the news tells of is on it already.
    sendWindow();
    pageLayer().call<void>("tell", news.toStdString());
    return true;
}

void showResultInPage(const QString& result)
{
    val options = val::object();
    options.set("detail", result.toStdString());
    val::global("document")
        .call<bool>("dispatchEvent", val::global("CustomEvent").new_(std::string("sorvenka-result"), options));
}

#endif
