#pragma once

#include "TypeAheadState.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Editing the functions pane's word list: a word, its parameter text, and
// the list to pick from. Made on first use and afterwards only hidden, so it
// keeps its boxes and mbChanged while the program runs.
class frmAddParam : public QDialog
{
    Q_OBJECT
public:
    explicit frmAddParam(QWidget* parent = nullptr);

    // Refills the list and WordParams from the store.
    void LoadConWords();

    // A word was saved or deleted; never reset, so the pane reloads after
    // every later use too.
    bool mbChanged = false;
    QStringList WordParams;
    bool WordListBusy = false;
    TypeAheadState typeAhead;

    QLabel* lblWord;
    QLineEdit* txtParam;
    QLabel* lblCurrent;
    QListWidget* lstWords;
    QLabel* lblDisplay;
    QLineEdit* txtParams;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdNew;
    QPushButton* cmdExit;

private:
    void txtParam_Change();
    void lstWords_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void selectRow(int row);
    QStringList words() const;
};
