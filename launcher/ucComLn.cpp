#include "ucComLn.h"

ucComLn::ucComLn(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucComLn");
}

void ucComLn::CleanUpTCLaunch() {}
void ucComLn::ReloadRegEntries() {}
void ucComLn::ChangeVersion(const QString&) {}
void ucComLn::ShowDukeWin(const QString&, int) {}
void ucComLn::LoadTCCombo() {}
