#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What to do with the files already in the extract folder. Loading it
// resets the extract options; "&Continue" stores the choice in them.
class frmFileExtract : public QDialog
{
    Q_OBJECT
public:
    enum class Form { BeforeExtract, Options };

    // folder: the extract folder, shown in lblDir; keepPath: the open group,
    // which "Delete &Now" leaves alone.
    frmFileExtract(Form form, const QString& folder, const QString& keepPath, QWidget* parent = nullptr);

    bool mbCancel = false;

    // Asks "Delete all files from <folder> ?", No the default; true on Yes.
    static bool confirmDeleteAll(const QString& folder);

    QLabel* lblInfo;
    QLabel* lblDir;
    QGroupBox* fraOptions;
    QRadioButton* optDeleteAll;
    QRadioButton* optOverwrite;
    QCheckBox* chkConfirm;
    QRadioButton* optLeave;
    QPushButton* cmdDelete;
    QCheckBox* chkUseDefault;
    QFrame* fraSplit;
    QPushButton* cmdCancel;
    QPushButton* cmdContinue;

public slots:
    // The close box: before an extraction it cancels it.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setDirColours(bool warning);
    void cmdDelete_Click();
    void cmdContinue_Click();
    void cmdCancel_Click();

    Form m_form;
    QString m_keepPath;
};
