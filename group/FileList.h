#pragma once

#include <QListWidget>

// The file list of the source pane: the folder's files, several selectable.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    void SetFolder(const QString& folder);
    QString Folder() const { return m_folder; }
    int ListCount() const { return count(); }
    QStringList entries() const { return m_names; }
    // The highlighted entry's name, empty when none is.
    QString FileName() const;

private:
    QString m_folder;
    QStringList m_names;
};
