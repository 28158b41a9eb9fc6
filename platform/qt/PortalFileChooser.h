#pragma once

// The desktop's own Open dialog, reached through the file-chooser portal
// (org.freedesktop.portal.FileChooser) on the session bus, as GNOME, KDE and
// any desktop running xdg-desktop-portal offer it. The chooser runs in the
// desktop's own process; what it keeps of its own, such as recent files, is
// the desktop's. Our program writes nothing.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace platform {

struct PortalFileType {
    QString name;         // Shown as it is: "Text Database (*.txt)".
    QStringList patterns; // Qt wildcards, matched without regard to case.
};

enum class PortalAnswer { Chosen, Cancelled, NoPortal };

struct PortalChoice {
    PortalAnswer answer = PortalAnswer::NoPortal;
    QString path;  // The chosen file, when one was chosen.
};

// Asks the desktop to open one local file, starting in the current
// directory with the first type chosen, and runs Qt's events until the
// learner answers. NoPortal when the
// session has no bus or the bus no file chooser: the caller shows its own.
PortalChoice ChooseFileThroughPortal(QWidget* owner, const QString& title, const std::vector<PortalFileType>& types);

}  // namespace platform
