// Commands of the other editor parts, empty until each is built.
#include "ucConEdit.h"

void ucConEdit::LoadEpisodeCombo() {}
bool ucConEdit::EpisodeListEmpty() const
{
    return true;
}
void ucConEdit::ClearEpisodeList() {}
void ucConEdit::ResetLevelInfo() {}
void ucConEdit::LoadItemLists(const QString&) {}
void ucConEdit::LoadConWords() {}
void ucConEdit::ShowRandomizer(const QString&) {}
void ucConEdit::mnuRtbPopupToolsParameters_Click() {}
