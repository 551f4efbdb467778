// The control's side of the item panes and the randomizer.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ListCombo.h"
#include "PropertyPanes.h"
#include "frmRand.h"

#include <QTabWidget>

using namespace itemlists;

void ucConEdit::LoadItemLists(const QString& version)
{
    if (!itemPanes) itemPanes = new PropertyPanes(this);
    itemPanes->LoadItemLists(version);
    fitPaneStrip();
}

void ucConEdit::ShowRandomizer(const QString& key)
{
    randomizer::Bounds bounds;
    bool accepted = false;
    {
        frmRand dialog(this);
        dialog.setWindowTitle(randomizer::caption(key));
        accepted = dialog.exec() == QDialog::Accepted;
        bounds = {randomizer::boundValue(dialog.cmbChoose[0]->Text()),
                  randomizer::boundValue(dialog.cmbChoose[1]->Text()), dialog.LeaveUpper, dialog.LeaveLower};
    }
    repaint();
    // Cancel and the close box run nothing, whatever the lists hold.
    if (!accepted || bounds.upper == 0 || bounds.lower == 0) return;
    RandomizeSection(key, bounds);
}

// The engine works the section out on the text; here its steps are replayed
// on the panes as the user would click them, the writes one undo step.
void ucConEdit::RandomizeSection(const QString& key, const randomizer::Bounds& bounds)
{
    static const QStringList keys = {"All", "Player", "Weapon", "Enemy", "Misc"};
    if (!keys.contains(key) || !itemPanes || !editor(GetCurrentIndex())) return;
    if (tbsCon->isHidden()) ShowHideTabs(true);

    const randomizer::Randomized run =
        randomizer::RandomizeSection(itemPanes->text(), key, bounds, randomSource);
    itemPanes->beginRun();
    int shown = -1;
    for (int i = 0; i < run.steps.size(); ++i) {
        const randomizer::Step& step = run.steps[i];
        if (step.pane != shown) {
            if (shown >= 0) repaint();
            shown = step.pane;
            tbsCon->setCurrentIndex(shown);
        }
        if (step.row < 0) {
            itemPanes->selectCategory(step.category);
            continue;
        }
        itemPanes->selectRow(step.pane, step.row);
        if (!step.comboText.isEmpty()) itemPanes->setValueText(step.pane, step.comboText);
        repaint();
        const bool categoryDone =
            step.pane == Weapon && (i + 1 == run.steps.size() || run.steps[i + 1].category != step.category);
        if (categoryDone) repaint();
    }
    itemPanes->endRun();
    repaint();
}
