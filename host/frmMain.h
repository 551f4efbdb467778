#pragma once

#include <QMainWindow>

class QStackedWidget;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // The hosted controls by class name; null when its library did not load.
    QWidget* control(const QString& className) const;

private:
    QStackedWidget* m_stack = nullptr;
};
