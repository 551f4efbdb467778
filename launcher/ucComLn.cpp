#include "ucComLn.h"

ucComLn::ucComLn(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucComLn");
}
