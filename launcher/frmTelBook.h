#pragma once

#include "ContactList.h"

#include <QDialog>

#include <QHash>

#include <array>

class ListCombo;
class MaskedBox;
class QAction;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

// The contact book "Nukem List": browses, adds, edits and deletes the
// contacts of the settings section ContactList, and starts an ICQ message,
// a mail or the web page of the shown contact.
class frmTelBook : public QDialog
{
    Q_OBJECT
public:
    explicit frmTelBook(QWidget* parent = nullptr);

    // Shows the book over owner, then brings an opponent list up to date:
    // contacts added meanwhile are appended and the last of them chosen
    // (its handler fills the number or address); otherwise the list is refilled.
    static void showAndRefresh(QWidget* owner, ListCombo* opponents);
    // Fills an opponent list with the contacts; with none at all the list
    // keeps what it holds.
    static void fillOpponents(ListCombo* opponents);

    // The shown contact's row of the list, -1 when none is shown.
    int currentIndex() const { return CurrentIndex; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Action { MoveFirst = 0, MovePrevious, MoveNext, MoveLast, New, Edit, Save, Delete, Cancel };

    void CommandAction(int lAction);
    // 0 when nothing changed, else the answer (Yes, No, Cancel) to saving.
    int AskCommit();
    // -1: the caller abandons its action (Cancel, or a save that was refused);
    // 6 after a save on Yes; else AskCommit's answer.
    int CheckCommit();

    int CurrentIndex = -1;
    bool Loading = false;
    int LastAction = MoveFirst;

    QToolBar* tbToolBar = nullptr;
    QListWidget* lstName = nullptr;
    QLineEdit* txtName = nullptr;
    MaskedBox* mskPhone = nullptr;
    QLineEdit* txtIcqUIN = nullptr;
    MaskedBox* mskIP = nullptr;
    QLineEdit* txtWebPage = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void buildToolbar();
    void fieldChanged(ContactList::Field field);
    void BeginEdit();
    void ClearChangedFlags();
    bool anyChanged() const;
    void clearFields();
    ContactList::Record shownRecord() const;
    QStringList listedNames() const;
    void select(int row);

    void lstName_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void cmdOk_Click();
    void cmdCancel_Click();

    void NewRecord();
    bool SaveRecord();
    bool WriteRecord(const QString& strOldName);
    void DeleteRecord();
    void SetToolbarState(int lAction);
    void SendIcqMessage();
    void SendEmail();
    void OpenWebPage();

    std::array<bool, ContactList::FieldCount> m_changed{};
    QHash<QString, QAction*> m_buttons;
};
