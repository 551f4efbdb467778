// Commands of the other editor parts, empty until each is built.
#include "ucConEdit.h"

void ucConEdit::Convert() {}
void ucConEdit::ApplyColorize(int) {}
void ucConEdit::LoadEpisodeCombo() {}
bool ucConEdit::EpisodeListEmpty() const
{
    return true;
}
void ucConEdit::ClearEpisodeList() {}
void ucConEdit::ResetLevelInfo() {}
void ucConEdit::LoadConWords() {}
void ucConEdit::ConvertUserCon() {}
void ucConEdit::FindText() {}
void ucConEdit::mnuRtbPopupEditUndo_Click() {}
void ucConEdit::mnuRtbPopupEditCut_Click() {}
void ucConEdit::mnuRtbPopupEditCopy_Click() {}
void ucConEdit::mnuRtbPopupEditPaste_Click() {}
void ucConEdit::mnuRtbPopupEditDelete_Click() {}
void ucConEdit::mnuRtbPopupEditSel_Click() {}
void ucConEdit::mnuRtbPopupToolsUpper_Click() {}
void ucConEdit::mnuRtbPopupToolsLower_Click() {}
void ucConEdit::mnuRtbPopupToolsMremark_Click() {}
void ucConEdit::mnuRtbPopupToolsRremark_Click() {}
void ucConEdit::mnuRtbPopupToolsIndent_Click() {}
void ucConEdit::mnuRtbPopupToolsParameters_Click() {}
void ucConEdit::mnuRtbPopupFindNext_Click() {}
