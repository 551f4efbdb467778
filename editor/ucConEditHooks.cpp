// The hooks through which the shell reaches the levels and functions panes.
#include "ucConEdit.h"

#include "FunctionsPane.h"
#include "LevelsPane.h"

void ucConEdit::LoadEpisodeCombo()
{
    levelsPane->LoadEpisodeCombo();
}
bool ucConEdit::EpisodeListEmpty() const
{
    return levelsPane->EpisodeListEmpty();
}
void ucConEdit::ClearEpisodeList()
{
    levelsPane->ClearEpisodeList();
}
void ucConEdit::ResetLevelInfo()
{
    levelsPane->ResetLevelInfo();
}
void ucConEdit::LoadConWords()
{
    functionsPane->LoadConWords();
}
void ucConEdit::mnuRtbPopupToolsParameters_Click()
{
    functionsPane->ParameterInfo();
}
