#include "platform/qt/QtHost.h"

#include <QDialog>
#include <QEventLoop>
#include <QScopedValueRollback>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"

namespace platform {

void QtHost::RunModalLoop(Window& dialog)
{
    if (dialog.Run().ended)
        return;
    QEventLoop loop;
    m_modalLoops[&dialog] = &loop;
    loop.exec();
    m_modalLoops.erase(&dialog);
}

void QtHost::EndModalLoop(Window& dialog)
{
    if (auto loop = m_modalLoops.find(&dialog); loop != m_modalLoops.end())
        loop->second->exit();
}

void QtHost::RunMessageLoop()
{
    if (LiveTopLevelWindows().empty())
        return;
    QEventLoop loop;
    QScopedValueRollback<QEventLoop*> running(m_messageLoop, &loop);
    loop.exec();
}

// Runs a Qt dialog until it finishes, blocking nothing but what the model
// has disabled: the owner is disabled in the model, other windows stay usable.
void QtHost::RunUntilFinished(QDialog& dialog)
{
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    if (dialog.isVisible())
        loop.exec();
}

}  // namespace platform
