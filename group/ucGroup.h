#pragma once

#include <QWidget>

class ucGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ucGroup(QWidget* parent = nullptr);

signals:
    void SettingStatusText(const QString& StatusText);
};
