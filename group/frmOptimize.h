#pragma once

#include <QDialog>

class ListCombo;
class QLabel;
class QPushButton;
class QRadioButton;

// The extraction chunk-size preference, Prefs/ExtractSize. Shown without
// being modal; one instance at a time.
class frmOptimize : public QDialog
{
    Q_OBJECT
public:
    // Shows the library's instance, making it when there is none; a second
    // call while it is open brings the same one forward.
    static frmOptimize* ShowInstance();
    static frmOptimize* instance();

    explicit frmOptimize(QWidget* parent = nullptr);
    ~frmOptimize() override;

    QLabel* lblInfo;
    QRadioButton* optSize;
    ListCombo* cboSize;
    QLabel* lblSize;
    QLabel* lblSizeInfo;
    QRadioButton* optEntire;
    QLabel* lblEntire;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

private:
    void optSize_Click();
    void optEntire_Click();
    void cmdOk_Click();
};
