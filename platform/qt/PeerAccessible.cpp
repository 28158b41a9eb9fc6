#include "platform/qt/PeerAccessible.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>

#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

const QtHost* g_host = nullptr;

}  // namespace

PeerAccessible::PeerAccessible(QAbstractButton& button) : QAccessibleWidget(&button, QAccessible::Button) {}

void PeerAccessible::Install(const QtHost& host)
{
    if (!g_host)
        QAccessible::installFactory(&PeerAccessible::Factory);
    g_host = &host;
}

void PeerAccessible::Uninstall()
{
    QAccessible::removeFactory(&PeerAccessible::Factory);
    g_host = nullptr;
}

QAccessibleInterface* PeerAccessible::Factory(const QString&, QObject* object)
{
    if (!g_host || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A main window is a window; one that another window owns is a dialog.
    if (auto* frame = dynamic_cast<DialogFrame*>(widget))
        return new QAccessibleWidget(frame, frame->parentWidget() ? QAccessible::Dialog : QAccessible::Window);
    if (auto* box = dynamic_cast<GroupBox*>(widget))
        return new QAccessibleWidget(box, QAccessible::Grouping);
    // Every button of a dialog's client area is a peer.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && dynamic_cast<ClientArea*>(button->parentWidget()))
        return new PeerAccessible(*button);
    return nullptr;
}

QAbstractButton& PeerAccessible::Button() const
{
    return *static_cast<QAbstractButton*>(widget());
}

QAccessible::Role PeerAccessible::role() const
{
    const Window* model = g_host ? g_host->ModelOf(widget()) : nullptr;
    // A push-like radio button is still one of an exclusive group: AT-SPI's
    // radio role says so and carries its checked state, where a toggle
    // button would be read as "pressed" with no group.
    if (model && model->IsRadioButton())
        return QAccessible::RadioButton;
    if (Button().isCheckable())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State PeerAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton& button = Button();
    if (button.isCheckable()) {
        state.checkable = true;
        state.checked = button.isChecked();
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isDefault())
        state.defaultButton = true;
    return state;
}

QString PeerAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(t);
    // What the learner sees, without the mnemonic mark or the blanks a
    // template may leave around it.
    return WithoutMnemonic(Button().text()).trimmed();
}

QStringList PeerAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList{Button().isCheckable() ? toggleAction() : pressAction()} + QAccessibleWidget::actionNames();
}

void PeerAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Pressing and toggling are both the click: the model decides what it
    // checks. The click waits for the event loop, so that the caller gets its
    // answer at once even when the click starts a modal run (a message box).
    QMetaObject::invokeMethod(
        &Button(),
        [button = QPointer<QAbstractButton>(&Button())] {
            if (button && button->isEnabled())
                button->click();
        },
        Qt::QueuedConnection);
}

}  // namespace platform
