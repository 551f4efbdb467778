#include "ucConEdit.h"

ucConEdit::ucConEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucConEdit");
}
