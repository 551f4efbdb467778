#pragma once

#include "TypeAheadState.h"

#include <QObject>
#include <QStringList>

class ConEditor;
class frmAddParam;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ucConEdit;

// The "Functions" pane in the editor's sixth pane frame: the user's word
// list with type-ahead search, each word's parameter text, inserting a word
// into the editor, and Parameter Info for the word at the caret.
class FunctionsPane : public QObject
{
    Q_OBJECT
public:
    explicit FunctionsPane(ucConEdit* edit);

    void LoadConWords();
    void ParameterInfo();

    QLabel* lblSearch;
    QLineEdit* txtSearch;
    QListWidget* lstWords;
    QPushButton* cmdAddword;
    QPushButton* cmdInsert2;
    QLabel* Label2;
    QLabel* lblParams;

    QStringList WordParams;
    bool WordListBusy = false;
    TypeAheadState typeAhead;

private:
    void txtSearch_Change();
    void lstWords_Click();
    void insertWord();
    void cmdAddword_Click();
    QStringList words() const;
    ConEditor* current() const;

    ucConEdit* m_edit;
    frmAddParam* m_addParam = nullptr;
};
