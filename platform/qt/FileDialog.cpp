/*
 * Implements the own Open/Save dialog around one current folder, m_folder. ShowFolder sets the
 * folder and Refill lists its subfolders first and then its files. The file patterns come from a
 * typed wildcard when there is one, else from the chosen type, else "*". Selecting a file copies
 * its name into the name field, and activating an item enters a folder or accepts a file. accept()
 * reads the name field to enter a folder, filter by wildcard or finish with a path.
 */
#include "platform/qt/FileDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace platform {

namespace {

// Folders are kept apart from files in the list by this role.
constexpr int kIsFolderRole = Qt::UserRole;

// Only '*' and '?' count as wildcards here.
bool HasWildcards(const QString& text)
{
    return text.contains(u'*') || text.contains(u'?');
}

}  // namespace

FileDialog::FileDialog(QWidget* owner, const QString& title, std::vector<FileType> types, const QString& fileName)
    : QDialog(owner), m_typeList(std::move(types))
{
    setWindowTitle(title);
    // Four rows: the folder, the list, the name with Open, and the type with Cancel.
    auto* grid = new QGridLayout(this);

    m_folderField = new QLineEdit(this);
    m_folderField->setReadOnly(true);
    auto* up = new QToolButton(this);
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("Up One Level"));
    auto* lookIn = new QLabel(QStringLiteral("Look &in:"), this);
    lookIn->setBuddy(m_folderField);
    grid->addWidget(lookIn, 0, 0);
    grid->addWidget(m_folderField, 0, 1);
    grid->addWidget(up, 0, 2);

    m_files = new QListWidget(this);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(m_files, 1, 0, 1, 3);

    // The field starts with the name the request gave.
    m_name = new QLineEdit(fileName, this);
    auto* nameLabel = new QLabel(QStringLiteral("File &name:"), this);
    nameLabel->setBuddy(m_name);
    auto* open = new QPushButton(title, this);
    // As the default button, Open is pressed by Enter in the name field, which runs accept().
    open->setDefault(true);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1);
    grid->addWidget(open, 2, 2);

    m_types = new QComboBox(this);
    for (const FileType& type : m_typeList)
        m_types->addItem(type.name);
    auto* typeLabel = new QLabel(QStringLiteral("Files of &type:"), this);
    typeLabel->setBuddy(m_types);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    grid->addWidget(typeLabel, 3, 0);
    grid->addWidget(m_types, 3, 1);
    grid->addWidget(cancel, 3, 2);

    connect(up, &QToolButton::clicked, this, [this] {
        // cdUp fails at the root, and then the folder stays as it is.
        QDir folder(m_folder);
        if (folder.cdUp())
            ShowFolder(folder.absolutePath());
    });
    connect(m_files, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ItemActivated(item); });
    connect(m_files, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { ItemChosen(item); });
    // Choosing a type drops any typed wildcard, so that the type's own patterns apply.
    connect(m_types, &QComboBox::currentIndexChanged, this, [this] {
        m_typedPatterns.clear();
        Refill();
    });
    connect(open, &QPushButton::clicked, this, &FileDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &FileDialog::reject);

    resize(520, 360);
    m_name->setFocus();
    // The dialog starts in the process's current directory and never changes it.
    ShowFolder(QDir::currentPath());
}

void FileDialog::ShowFolder(const QString& folder)
{
    // The folder is stored absolute, so that joins and the Up button work from it.
    m_folder = QDir(folder).absolutePath();
    m_folderField->setText(QDir::toNativeSeparators(m_folder));
    Refill();
}

QStringList FileDialog::ListedNames() const
{
    QStringList names;
    for (int row = 0; row < m_files->count(); ++row) {
        const QListWidgetItem* item = m_files->item(row);
        // The '/' marks a folder only in this listing; item texts are bare names.
        names.append(item->text() + (item->data(kIsFolderRole).toBool() ? QStringLiteral("/") : QString()));
    }
    return names;
}

void FileDialog::Refill()
{
    // Clearing may report a null current item, which ItemChosen ignores.
    m_files->clear();
    const QDir folder(m_folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    // Folders are listed whatever the patterns are, sorted by name without regard to case.
    for (const QFileInfo& sub : folder.entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot, order)) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), sub.fileName(), m_files);
        item->setData(kIsFolderRole, true);
    }
    QStringList patterns = m_typedPatterns;
    // The index is -1 when there are no types, and the wildcard "*" is then used.
    if (patterns.isEmpty() && m_types->currentIndex() >= 0)
        patterns = m_typeList[static_cast<std::size_t>(m_types->currentIndex())].patterns;
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    for (const QFileInfo& file : folder.entryInfoList(patterns, QDir::Files, order)) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), file.fileName(), m_files);
        item->setData(kIsFolderRole, false);
    }
}

void FileDialog::ItemChosen(QListWidgetItem* item)
{
    // Selecting a folder leaves the typed name alone.
    if (item && !item->data(kIsFolderRole).toBool())
        m_name->setText(item->text());
}

void FileDialog::ItemActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->data(kIsFolderRole).toBool()) {
        ShowFolder(QDir(m_folder).filePath(item->text()));
        return;
    }
    m_name->setText(item->text());
    accept();
}

void FileDialog::accept()
{
    const QString typed = m_name->text().trimmed();
    if (typed.isEmpty()) {
        // With an empty name, a selected folder is entered; otherwise Open does nothing.
        if (QListWidgetItem* item = m_files->currentItem(); item && item->data(kIsFolderRole).toBool())
            ItemActivated(item);
        return;
    }
    // The typed name is taken against the shown folder; QDir::filePath returns an absolute name
    // unchanged.
    const QString path = QDir(m_folder).filePath(typed);
    if (HasWildcards(typed)) {
        // The folder part is entered, and the rest lists what it matches.
        const QFileInfo info(path);
        m_typedPatterns = QStringList{info.fileName()};
        m_name->clear();
        ShowFolder(info.path());
        return;
    }
    // An existing folder is entered rather than returned.
    if (QFileInfo(path).isDir()) {
        m_name->clear();
        ShowFolder(path);
        return;
    }
    // A name is accepted whether or not the file exists. cleanPath folds "." and "..":
    // /home/a/../b.txt becomes /home/b.txt.
    m_chosen = QDir::cleanPath(path);
    QDialog::accept();
}

}  // namespace platform
