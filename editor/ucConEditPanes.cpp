// The control's side of the item panes.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "PropertyPanes.h"

void ucConEdit::LoadItemLists(const QString& version)
{
    if (!itemPanes) itemPanes = new PropertyPanes(this);
    itemPanes->LoadItemLists(version);
}
