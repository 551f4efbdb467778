#pragma once

#include <QWidget>

class ucTC : public QWidget
{
    Q_OBJECT
public:
    explicit ucTC(QWidget* parent = nullptr);

signals:
    void LoadTCNames();
};
