// Commands of the other editor parts, empty until each is built.
#include "ucConEdit.h"

void ucConEdit::LoadEpisodeCombo() {}
bool ucConEdit::EpisodeListEmpty() const
{
    return true;
}
void ucConEdit::ClearEpisodeList() {}
void ucConEdit::ResetLevelInfo() {}
void ucConEdit::LoadConWords() {}
void ucConEdit::mnuRtbPopupToolsParameters_Click() {}
