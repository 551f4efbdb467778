#pragma once

#include <QListWidget>

// The folder list of a folder pane: the folder's ancestors from "/", the
// folder itself and its subfolders. One click on an entry opens it.
class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Moves to the folder and raises Change; the same folder runs nothing. A
    // folder that is gone or cannot be read keeps the list where it is: false.
    bool SetPath(const QString& path);
    // Lists the folder again (a folder made inside it shows).
    void Refresh();
    // The entry under the selection, else the folder itself.
    QString highlightedPath() const;

signals:
    void Change();

private:
    bool fill(const QString& path);

    QString m_path;
};
