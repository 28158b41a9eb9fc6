#pragma once

// The desktop's Open (and Save As) dialog, our own: the files of one folder,
// a name field and the file types. It starts in the current directory,
// keeps no history and writes nothing anywhere; Qt's own file dialog saves
// its history and last folder into the learner's settings. It returns the
// name as it was picked or typed; adding a default extension is the
// framework's business.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace platform {

class FileDialog : public QDialog {
public:
    struct FileType {
        QString name;         // Shown as it is: "All Files (*.*)".
        QStringList patterns; // Qt wildcards, matched without regard to case.
    };

    FileDialog(QWidget* owner, const QString& title, std::vector<FileType> types, const QString& fileName);

    // The file picked or the name typed, against the folder shown; empty
    // until the dialog is accepted.
    const QString& ChosenPath() const { return m_chosen; }

    const QString& Folder() const { return m_folder; }
    void ShowFolder(const QString& folder);
    // The names listed now, in order; folders end with '/'.
    QStringList ListedNames() const;

    QLineEdit& NameField() const { return *m_name; }
    QComboBox& TypeBox() const { return *m_types; }
    QListWidget& FileList() const { return *m_files; }

    // The Open button: a file name closes the dialog; a folder is entered;
    // a name with wildcards lists what it matches.
    void accept() override;

private:
    void Refill();
    void ItemActivated(QListWidgetItem* item);
    void ItemChosen(QListWidgetItem* item);

    std::vector<FileType> m_typeList;
    QStringList m_typedPatterns;
    QString m_folder;
    QString m_chosen;
    QLineEdit* m_folderField = nullptr;
    QListWidget* m_files = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_types = nullptr;
};

}  // namespace platform
