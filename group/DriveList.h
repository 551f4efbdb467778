#pragma once

#include "ListCombo.h"

// The drive list of a folder pane: the roots of the mounted volumes. A
// choice raises Change; the folder list then moves to that root.
class DriveList : public ListCombo
{
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString Drive() const { return Text(); }
    // Chooses the drive the path lies on; the drive already shown changes nothing.
    void SetDrive(const QString& path);
    // Shows the drive the path lies on without raising Change (the folder
    // list has moved there itself).
    void follow(const QString& path);

signals:
    void Change();

private:
    int indexFor(const QString& path) const;
};
