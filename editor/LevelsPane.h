#pragma once

#include <QObject>
#include <QPointer>

class ConEditor;
class ListCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ucConEdit;

// The "Levels/Maps" pane in the editor's fifth pane frame: the levels of the
// current file, the chosen level's map file and title, and the Insert
// buttons that write a box over the editor's selection.
class LevelsPane : public QObject
{
    Q_OBJECT
public:
    explicit LevelsPane(ucConEdit* edit);
    // The control's children lose their focus while they are destroyed: the
    // control stops the pane's focus watch before that.
    void stopFocusWatch();

    void LoadEpisodeCombo();
    bool EpisodeListEmpty() const;
    void ClearEpisodeList();
    void ResetLevelInfo();
    // index: the item's entry in the list, which tells two levels of one item apart.
    void ShowLevelInfo(const QString& item, int index = -1);

    QLabel* lblEpisode;
    ListCombo* cboEpisode;
    QLabel* lblMap;
    QLineEdit* txtMap;
    QPushButton* cmdInsert0;
    QPushButton* cmdMap;
    QLabel* lblTitle;
    QLineEdit* txtTitle;
    QPushButton* cmdInsert1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboEpisode_Click();
    // A box got the focus: its text is found in the editor and its own
    // Insert button enabled.
    void chooseBox(QLineEdit* box);
    void cmdInsert_Click(int index);
    void cmdMap_Click();
    void rtbCon_GotFocus(QWidget* now);
    ConEditor* current() const;

    ucConEdit* m_edit;
    // The level shown in the boxes, whose line the boxes write to.
    QString m_chosenItem;
    int m_chosenIndex = -1;
    // Focus moves while the control is taken down too.
    QPointer<QTabWidget> m_paneStrip;
    QMetaObject::Connection m_focusWatch;
};
