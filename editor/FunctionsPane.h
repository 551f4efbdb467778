#pragma once

#include "CurrentEditor.h"
#include "TypeAheadState.h"

#include <QObject>
#include <QStringList>

class frmAddParam;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "Functions" pane in its frame: the user's word list with type-ahead
// search, each word's parameter text, inserting a word into the editor, and
// Parameter Info for the word at the caret.
class FunctionsPane : public QObject
{
    Q_OBJECT
public:
    FunctionsPane(QFrame* frame, CurrentEditor current);

    void LoadConWords();
    void ParameterInfo();

signals:
    // Parameter Info wants the pane strip shown, then this pane chosen.
    void paneStripWanted();
    void paneWanted();

private:
    void txtSearch_Change();
    void lstWords_Click();
    void insertWord();
    void cmdAddword_Click();
    QStringList words() const;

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

    QFrame* m_frame;
    CurrentEditor m_current;
    frmAddParam* m_addParam = nullptr;
};
