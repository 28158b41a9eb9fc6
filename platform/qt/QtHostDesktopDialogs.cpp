/*
 * Shows the message box and the Open or Save As dialog with Qt's own QMessageBox and QFileDialog.
 * It turns the model's type and flag bits into Qt settings and Qt's answer back into the model's
 * return values. Each runs through RunUntilFinished and is parented to the owner's dialog frame
 * when there is one.
 */
#include "platform/qt/QtHost.h"

#include <QFileDialog>
#include <QMessageBox>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/FileFilters.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// Only the icon bits of the type count; a type with no icon bits, or with one not listed, shows no
// icon.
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

// Any button set other than OK/Cancel or Yes/No, plain MB_OK included, gets a single OK button.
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

// Maps the clicked button back to the ID the caller compares against; the type is needed only when
// no button was clicked.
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

int QtHost::ShowMessageBox(const MessageBoxRequest& request)
{
    // FrameOf gives nullptr for an owner that is not a dialog, so the box then has no parent.
    QWidget* owner = request.owner ? FrameOf(*request.owner) : nullptr;
    QMessageBox box(MessageBoxIcon(request.type), LiteralWindowTitle(FromBytes(request.caption)),
                    FromBytes(request.text), MessageBoxButtons(request.type), owner);
    // Plain text, so characters that look like markup in the message show as typed.
    box.setTextFormat(Qt::PlainText);
    RunUntilFinished(box);
    // clickedButton is null when the box closed without a button; standardButton turns that into
    // NoButton, which the default case answers.
    return MessageBoxAnswer(box.standardButton(box.clickedButton()), request.type);
}

std::optional<std::string> QtHost::ShowFileDialog(Window* owner, const FileDialogRequest& request)
{
    QFileDialog dialog(owner ? FrameOf(*owner) : nullptr, request.openDialog ? QStringLiteral("Open")
                                                                             : QStringLiteral("Save As"));
    dialog.setAcceptMode(request.openDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only an Open request with OFN_FILEMUSTEXIST limits the choice to existing files; Save As
    // always takes any name.
    dialog.setFileMode(request.openDialog && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                               : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The first filter starts selected.
        dialog.selectNameFilter(filters.front());
    }
    // Qt adds the suffix only to a name without one, as the model does, so
    // the two never double it.
    QString suffix = FromBytes(request.defaultExtension);
    // A default extension given as ".txt" becomes "txt", the form setDefaultSuffix takes.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    // An empty file name leaves the dialog's own starting selection.
    if (!request.fileName.empty())
        dialog.selectFile(FromBytes(request.fileName));
    RunUntilFinished(dialog);
    // Cancel, or acceptance with nothing selected, gives no path; otherwise only the first
    // selected file is returned, as path bytes.
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathBytes(dialog.selectedFiles().front());
}


}  // namespace platform
