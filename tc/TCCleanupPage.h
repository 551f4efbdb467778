#pragma once

#include <QWidget>

class QFrame;
class QRadioButton;

// The "Directory Clean-up" page: the clean-up preference of TC launches,
// shown as stored and written at once when changed.
class TCCleanupPage : public QWidget
{
    Q_OBJECT
public:
    explicit TCCleanupPage(QWidget* parent = nullptr);

private:
    void build();
    void LoadCleanupOption();

    QRadioButton* optDelete = nullptr;
    QRadioButton* optRename = nullptr;
    QRadioButton* optNone = nullptr;
    QFrame* fraDiv = nullptr;
};
