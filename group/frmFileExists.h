#pragma once

#include "GroupExtract.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

// The question before an existing file is written over. The buttons hide
// the dialog rather than close it, so its answers can be read afterwards.
class frmFileExists : public QDialog
{
    Q_OBJECT
public:
    explicit frmFileExists(QWidget* parent = nullptr);

    bool bYes = false;
    bool bYesAll = false;
    bool bNo = false;
    bool bNoAll = false;
    void ResetValues();

    QLabel* Image1;
    QLabel* Label1;
    QPushButton* cmdYes;
    QPushButton* cmdYesAll;
    QPushButton* cmdNo;
    QPushButton* cmdNoAll;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Asks through frmFileExists: made at the first question of an extraction,
// owned by the given widget (none for a dialog of its own), and let go when
// the extraction is over. The normal pointer shows while it asks.
class FileExistsDialog : public modGroup::FileExistsQuestion
{
public:
    explicit FileExistsDialog(QWidget* owner = nullptr) : m_owner(owner) {}
    ~FileExistsDialog() override;

    modGroup::FileExistsAnswer ask(const QString& caption) override;
    void finished() override;

    // Made before the first entry rather than at the first question.
    void load();

private:
    QWidget* m_owner;
    std::unique_ptr<frmFileExists> m_dialog;
};
