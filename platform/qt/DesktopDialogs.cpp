/*
 * Turns the model's message-box and file-dialog requests into Qt dialogs, and turns their results
 * back into the model's values. A message box takes its icon and buttons from the Win32-style type
 * bits, runs through the shared ModalRuns, and its clicked button becomes an ID code. An Open
 * request can first go to the portal chooser when UseOpenDialog has chosen the desktop's dialog.
 * When the portal neither chooses nor cancels, FileDialog runs in a modal run of its own, as every
 * Save As does.
 */
#include "platform/qt/DesktopDialogs.h"

#include <QMessageBox>

#include "platform/framework/Constants.h"
#include "platform/model/Window.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FileFilters.h"
#include "platform/qt/PortalFileChooser.h"
#include "platform/qt/ModalRuns.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// Only the icon bits of the type are read. Any value there other than the four listed gives a box
// without an icon.
QMessageBox::Icon MessageBoxIcon(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Only the button bits are read. Every type other than OK/Cancel and Yes/No, MB_OK included, shows
// the single Ok button.
QMessageBox::StandardButtons MessageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// The type is needed only for a box closed without a button, to pick the ID that Escape would
// give.
int MessageBoxAnswer(QMessageBox::StandardButton button, UINT type)
{
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        // Closed without a button: what Escape answers.
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
}

}  // namespace

DesktopDialogs::DesktopDialogs(ModalRuns& modalRuns) : m_modalRuns(modalRuns) {}

int DesktopDialogs::ShowMessageBox(const MessageBoxRequest& request)
{
    // A request without an owner gets a box with no parent.
    QWidget* owner = request.owner ? QtHost::FrameOf(*request.owner) : nullptr;
    QMessageBox box(MessageBoxIcon(request.type), LiteralWindowTitle(InReadingOrder(request.caption)),
                    InReadingOrder(request.text), MessageBoxButtons(request.type), owner);
    // Plain text, so a message that looks like markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    m_modalRuns.RunUntilFinished(box);
    // When the box was closed without a button, clickedButton gives no standard button, and the
    // default case answers.
    return MessageBoxAnswer(box.standardButton(box.clickedButton()), request.type);
}

std::optional<std::string> DesktopDialogs::ShowFileDialog(Window* owner, const FileDialogRequest& request)
{
    std::vector<FileDialog::FileType> types;
    // One filter's pattern string can hold several ';'-separated wildcards, and FilePatterns
    // splits them.
    for (const FileFilter& filter : request.filters)
        types.push_back({FromBytes(filter.name), FilePatterns(filter.pattern)});
    const QString title = request.openDialog ? QStringLiteral("Open") : QStringLiteral("Save As");
    QWidget* const frame = owner ? QtHost::FrameOf(*owner) : nullptr;
    // The desktop's own chooser where the session offers one; our dialog
    // where it does not. The model keeps the owner disabled meanwhile.
    if (request.openDialog && m_openDialog == OpenDialog::DesktopsWhereOffered) {
        std::vector<PortalFileType> portalTypes;
        for (const FileDialog::FileType& type : types)
            portalTypes.push_back({type.name, type.patterns});
        // The portal gets the same type names and patterns as our own dialog would.
        const PortalChoice choice = ChooseFileThroughPortal(frame, title, portalTypes);
        if (choice.answer == PortalAnswer::Chosen)
            return PathBytes(choice.path);
        // Any other answer from the portal falls through, and our own dialog asks instead.
        if (choice.answer == PortalAnswer::Cancelled)
            return std::nullopt;
    }
    FileDialog dialog(frame, title, std::move(types), FromBytes(request.fileName));
    m_modalRuns.RunUntilFinished(dialog);
    // A rejected dialog, or one accepted with an empty path, answers nothing.
    if (dialog.result() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
        return std::nullopt;
    return PathBytes(dialog.ChosenPath());
}

}  // namespace platform
