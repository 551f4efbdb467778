#include "ucGroup.h"

ucGroup::ucGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucGroup");
}
