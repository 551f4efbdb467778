#pragma once

#include "TcsFile.h"

#include <QDialog>

class ListCombo;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The TC script form: fills in a script and saves it. Made afresh for each
// command and shown modally; nothing of it survives the command.
class frmScript : public QDialog
{
    Q_OBJECT
public:
    explicit frmScript(QWidget* parent = nullptr);

    // The field values; file values are names without folders. Setting them
    // cuts texts to their boxes' limits.
    TcsFile::ScriptFields Fields() const;
    void SetFields(const TcsFile::ScriptFields& fields);

    // The chosen file's name without folder; empty when cancelled.
    QString ShowOpenFileTitle(const QString& sFilter);
    // Fills the fields from a script text; keywords it lacks leave their fields.
    void ParseScript(const QString& script);
    // Picks a script in this form's file dialog (starting in startFolder, or
    // the volume's root when empty), reads it and fills the form from it.
    // False when cancelled or the file cannot be read.
    bool OpenScript(const QString& startFolder);

    QLabel* lblVersComp;
    ListCombo* cboVersComp;
    QLabel* lblTC;
    QLineEdit* txtTCName;
    QLabel* lblVersion;
    QLineEdit* txtVersion;
    QLabel* lblReleaseDate;
    QLineEdit* txtReleaseDate;
    QLabel* lblGroup;
    QLabel* lblGroupFile;
    QPushButton* cmdGroupFile;
    QLabel* lblGame;
    QLabel* lblGameCon;
    QPushButton* cmdGameCon;
    QLabel* lblTCText;
    QLabel* lblTextFile;
    QPushButton* cmdTextFile;
    QLabel* lblOther;
    QPushButton* cmdOtherFiles;
    QListWidget* lstOtherFiles;
    QPushButton* cmdOtherRemove;
    QLabel* lblAuthor;
    QLineEdit* txtAuthor;
    QLabel* lblEmail;
    QLineEdit* txtEmail;
    QLabel* lblWeb;
    QLineEdit* txtWeb;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

private:
    // The chosen path, or empty with cancelled set.
    QString ShowSaveDialog(bool& cancelled);
    bool WriteScript(const QString& path);
    // The proposal of the Save dialog: never one of the script's own files.
    QString proposedScriptName() const;
    void pickInto(QLabel* field, const QString& filter);
    void remember(const QString& fileName);

    void cmdOtherFiles_Click();
    void cmdOtherRemove_Click();
    void cmdSave_Click();

    // The memory of the form's file dialog: the file last chosen in it.
    QString m_cdlFileName;
    QString m_cdlFileTitle;
    // The script this form was opened on, if any.
    QString m_viewedScript;
};
