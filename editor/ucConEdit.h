#pragma once

#include <QWidget>

class ucConEdit : public QWidget
{
    Q_OBJECT
public:
    explicit ucConEdit(QWidget* parent = nullptr);

signals:
    void SettingTextColor(const QString& StatusText);
};
