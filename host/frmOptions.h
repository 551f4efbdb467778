#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>

class QLabel;
class QPushButton;
struct Preferences;

// The Options dialog: the two game folders, the IC tool's folder and the
// default folders of the launcher's file pickers. OK saves what changed;
// Cancel keeps the instance, so the chooser's last folder is remembered
// for the next opening.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    // OK writes the changed folders and prefs with them. launcher may be
    // null; it is told to reload its settings after a save.
    frmOptions(Preferences& prefs, QObject* launcher, QWidget* parent = nullptr);

    // The chooser's start folder and answer, and the last folder it returned.
    QString mstrPath;
    QString mstrLastDir;

    QLabel* lblDuke13dDir = nullptr;
    QLabel* lblDuke15Dir = nullptr;
    QLabel* lblIcDir = nullptr;
    QLabel* lblConDir = nullptr;
    QLabel* lblRtsDir = nullptr;
    QLabel* lblMapDir = nullptr;
    // By the forms' indexes: cmdOpen has no element 3.
    QMap<int, QPushButton*> cmdOpen;
    QMap<int, QPushButton*> cmdClear;
    QPushButton* cmdOptOk = nullptr;
    QPushButton* cmdOptCancel = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* box;
        QString key;
        QString* copy;
        QString requiredFile; // empty: any folder will do
        QString missingText;
        bool dosboxMounts = false; // a game folder: DOSBox must be able to mount it
    };

    void load();
    void cmdOpen_Click(const Row& row);
    void cmdOptOk_Click();

    QList<Row> m_rows;
    Preferences& m_prefs;
    QPointer<QObject> m_launcher;
};
