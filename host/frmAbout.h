/*
 * Declares the dialog with public widget pointers; the widgets are its children and are deleted
 * with it.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* imgLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWin32 = nullptr;
    QLabel* imgShowoff = nullptr;
    QLabel* lblMS = nullptr;
    QPushButton* cmdOk = nullptr;
};
