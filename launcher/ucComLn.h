#pragma once

#include <QWidget>

class ucComLn : public QWidget
{
    Q_OBJECT
public:
    explicit ucComLn(QWidget* parent = nullptr);
};
