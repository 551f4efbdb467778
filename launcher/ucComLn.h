#pragma once

#include <QWidget>

// The launcher control. The host calls its Q_INVOKABLE members by name and
// connects its signals by name.
class ucComLn : public QWidget
{
    Q_OBJECT
public:
    explicit ucComLn(QWidget* parent = nullptr);

    Q_INVOKABLE void CleanUpTCLaunch();
    Q_INVOKABLE void ReloadRegEntries();
    Q_INVOKABLE void ChangeVersion(const QString& strVersion);
    Q_INVOKABLE void ShowDukeWin(const QString& strCaption, int iShowWindow);
    Q_INVOKABLE void LoadTCCombo();

signals:
    void SettingStatusText(const QString& StatusText);
    void Dukelaunched();
    void DukeWindowChanged(bool WindowVisible);
};
