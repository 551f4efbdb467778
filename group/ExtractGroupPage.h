#pragma once

#include "PopupChoice.h"

#include <QWidget>

#include <memory>

namespace modGroup {
class FileExistsQuestion;
}

class DriveList;
class FileExistsDialog;
class FolderList;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeView;
class ReportModel;

// The "View/Extract Group" page: the extract folder pane, the listed group
// with its totals, the extract options and the commands that extract its entries.
class ExtractGroupPage : public QWidget
{
    Q_OBJECT
public:
    explicit ExtractGroupPage(QWidget* parent = nullptr);
    ~ExtractGroupPage() override;

    // Moves the extract pane to the remembered folder when it still exists.
    void RestoreLastDir();
    void SetColumns();

    // Lists the group; one that cannot be read leaves the group listed before
    // as it was, its path included, so the extract commands never mix two groups.
    void ListGroup(const QString& path);
    bool hasListing() const;
    void setExtractFolderControls(bool on);

    void SetExtractOptions();
    void ExtractFilesLike(const QString& pattern);
    void ExtractSelectedFile();
    void mnuPopupExtractExt_Click();
    void mnuPopupExtractAll_Click();
    void mnuPopupExtractMultipleFiles_Click();
    void mnuPopupExtractMultipleExt_Click();
    void mnuPopupSetOptions_Click();

    // Where the extraction asks before a file is written over: the page's
    // own file-exists dialog, or another answerer; nullptr restores the dialog.
    void setFileExistsQuestion(modGroup::FileExistsQuestion* question);

    // The page's pane of that kind, else null.
    QAbstractItemView* pane(PopupChoice::Pane pane) const;
    // What the pop-up menu needs to know of one of the page's panes; the
    // folder pane first moves to its highlighted folder.
    PopupChoice::Input popupInput(PopupChoice::Pane pane);

signals:
    void SettingStatusText(const QString& StatusText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void startPane();
    void drvExtract_Change();
    void dirExtract_Change();
    void cmdNewFolder_Click();
    void SetOptionLabel();
    void setListParked(bool parked);

    bool PrepareExtractDir();
    void CountExtracted();
    void txtExtractLike_Change();
    void cmdExtractLike_Click();
    void lvwExtract_DblClick();
    bool groupReadable();
    QStringList listedNames() const;
    QList<int> selectedExtractRows() const;
    int selectedExtractRow() const;
    void extractRows(const QList<int>& rows, const QString& progress, bool selectedEntry,
                     const QString& noMatch = QString());

    QLabel* lblExtract = nullptr;
    DriveList* drvExtract = nullptr;
    QToolButton* cmdNewFolder = nullptr;
    FolderList* dirExtract = nullptr;
    QLabel* lblGroupFile = nullptr;
    QLabel* lblGroupNameExt = nullptr;
    QLabel* lblNumFiles = nullptr;
    QLabel* lblNumFilesExt = nullptr;
    QLabel* lblGroupSizeExt = nullptr;
    QLabel* lblSizeExt = nullptr;
    QLabel* lblOption = nullptr;
    QLabel* lblExtracted = nullptr;
    QLabel* lblNumExtracted = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtExtractLike = nullptr;
    QToolButton* cmdExtractLike = nullptr;
    QTreeView* lvwExtract = nullptr;

    ReportModel* m_listing = nullptr;
    std::unique_ptr<FileExistsDialog> m_fileExists;
    modGroup::FileExistsQuestion* m_question = nullptr;
};
