#include "ucTC.h"

ucTC::ucTC(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucTC");
}
