#pragma once

#include "CurrentEditor.h"

#include <QObject>

class ListCombo;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Levels/Maps" pane in its frame: the levels of the current file, the
// chosen level's map file and title, and the Insert buttons that write a box
// over the editor's selection. The map files are looked for from mapFolder.
class LevelsPane : public QObject
{
    Q_OBJECT
public:
    LevelsPane(QFrame* frame, CurrentEditor current, const QString& mapFolder);

    void LoadEpisodeCombo();
    bool EpisodeListEmpty() const;
    void ClearEpisodeList();
    // No level chosen, both boxes empty and both Insert buttons off.
    void ResetLevelInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // index: the item's entry in the list, which tells two levels of one item apart.
    void ShowLevelInfo(const QString& item, int index = -1);
    void cboEpisode_Click();
    // A box got the focus: its text is found in the editor and its own
    // Insert button enabled.
    void chooseBox(QLineEdit* box);
    void cmdInsert_Click(int index);
    void cmdMap_Click();

    QLabel* lblEpisode;
    ListCombo* cboEpisode;
    QLabel* lblMap;
    QLineEdit* txtMap;
    QPushButton* cmdInsert0;
    QPushButton* cmdMap;
    QLabel* lblTitle;
    QLineEdit* txtTitle;
    QPushButton* cmdInsert1;

    CurrentEditor m_current;
    QString m_mapFolder;
    // The level shown in the boxes, whose line the boxes write to.
    QString m_chosenItem;
    int m_chosenIndex = -1;
};
