// The pop-up menu of the five panes.

#include "CreateGroupPage.h"
#include "ExtractGroupPage.h"
#include "PopupChoice.h"
#include "Shell.h"
#include "ucGroup.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCursor>
#include <QMenu>

// Builds one pop-up menu for all five panes and shows the part of it that suits the pane pressed.
// The items are created once, hidden, and connected to the page that carries them out. On a press,
// paneMouseDown asks the pane's page for its state, lets PopupChoice::choose pick items by object
// name, and reveals those before opening the menu. Both pages must exist before buildPopup runs,
// since it connects to them.
void ucGroup::buildPopup()
{
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName("mnuPopup");
    mnuPopup->setTitle("&Popup");
    // The object name is the key by which paneMouseDown finds an item, so it must match the name
    // PopupChoice uses. The receiver's type is left open so that the control and both pages can be
    // connected the same way.
    const auto popupItem = [this](const char* name, const char* caption, auto* receiver, auto handler) {
        QAction* item = mnuPopup->addAction(QLatin1String(caption));
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, receiver, handler);
        return item;
    };
    CreateGroupPage* create = m_create;
    ExtractGroupPage* extract = m_extract;
    // Kept in a member because its data carries the folder to open.
    mnuPopupExplore = popupItem("mnuPopupExplore", "&Explore folder", this, &ucGroup::mnuPopupExplore_Click);
    popupItem("mnuPopupRemoveFile", "Remove &File", create, &CreateGroupPage::mnuPopupRemoveFile_Click);
    popupItem("mnuPopupRemoveExt", "Remove files having same &Extension", create,
              &CreateGroupPage::mnuPopupRemoveExt_Click);
    popupItem("mnuPopupRemoveDir", "Remove files having same &Directory", create,
              &CreateGroupPage::mnuPopupRemoveDir_Click);
    popupItem("mnuPopupAddFile", "Add &File", create, &CreateGroupPage::mnuPopupAddFile_Click);
    popupItem("mnuPopupAddExt", "Add files having same &Extension", create,
              &CreateGroupPage::mnuPopupAddExt_Click);
    popupItem("mnuPopupAddDir", "Add files having same &Directory", create,
              &CreateGroupPage::mnuPopupAddDir_Click);
    popupItem("mnuPopupAddMultipleFiles", "Add all &Selected files", create,
              &CreateGroupPage::mnuPopupAddMultipleFiles_Click);
    popupItem("mnuPopupAddMultipleExt", "Add all files with selected &Extensions", create,
              &CreateGroupPage::mnuPopupAddMultipleExt_Click);
    popupItem("mnuPopupExtractFile", "Extract &File", extract, &ExtractGroupPage::ExtractSelectedFile);
    popupItem("mnuPopupExtractExt", "Extract files having same &Extension", extract,
              &ExtractGroupPage::mnuPopupExtractExt_Click);
    popupItem("mnuPopupExtractAll", "Extract &All files from group", extract,
              &ExtractGroupPage::mnuPopupExtractAll_Click);
    popupItem("mnuPopupExtractMultipleFiles", "Extract all &Selected files", extract,
              &ExtractGroupPage::mnuPopupExtractMultipleFiles_Click);
    popupItem("mnuPopupExtractMultipleExt", "Extract all files with selected &Extensions", extract,
              &ExtractGroupPage::mnuPopupExtractMultipleExt_Click);
    mnuSep = mnuPopup->addSeparator();
    // Named like the items, so that it can be looked up and shown in the same way.
    mnuSep->setObjectName("mnuSep");
    popupItem("mnuPopupSetOptions", "Set extract directory &options", extract,
              &ExtractGroupPage::mnuPopupSetOptions_Click);
    HidePopupItems();
}

QList<QAbstractItemView*> ucGroup::panes() const
{
    // In the order of PopupChoice::Pane.
    using PopupChoice::Pane;
    // The two pages' panes are interleaved here, so the list must not be regrouped by page.
    return {m_create->pane(Pane::dirCreate), m_extract->pane(Pane::dirExtract),
            m_create->pane(Pane::flbFiles), m_create->pane(Pane::lvwGroup),
            m_extract->pane(Pane::lvwExtract)};
}

void ucGroup::mnuPopupExplore_Click()
{
    // The folder was stored in the item's data by paneMouseDown before the menu opened.
    platform::shell::ShellOpenOrReport(mnuPopupExplore->data().toString());
}

void ucGroup::HidePopupItems()
{
    // Hides the items but leaves the separator showing; paneMouseDown hides that separately.
    for (QAction* item : mnuPopup->actions())
        item->setVisible(item == mnuSep);
}

void ucGroup::paneMouseDown(PopupChoice::Pane pane)
{
    using PopupChoice::Pane;
    // Any pane not named here is passed to the extract page, so a new pane on the create page has
    // to be added to this test.
    const bool onCreatePage = pane == Pane::dirCreate || pane == Pane::flbFiles || pane == Pane::lvwGroup;
    const PopupChoice::Input in = onCreatePage ? m_create->popupInput(pane) : m_extract->popupInput(pane);
    if (pane == Pane::dirCreate || pane == Pane::dirExtract) mnuPopupExplore->setData(in.folder);

    const QList<PopupChoice::Item> items = PopupChoice::choose(in);
    // No items means no menu, and the visibility of the items stays as it was.
    if (items.isEmpty()) return;
    HidePopupItems();
    mnuSep->setVisible(false);
    for (const PopupChoice::Item& item : items) {
        QAction* action = mnuPopup->findChild<QAction*>(item.name, Qt::FindDirectChildrenOnly);
        // Actions are direct children of the menu that added them, so a deeper search is not
        // needed. A name without an action is skipped.
        if (!action) continue;
        // A caption set here stays on the action for later menus, until another one replaces it.
        if (!item.caption.isEmpty()) action->setText(item.caption);
        action->setVisible(true);
    }
    // popup() returns at once, unlike exec(), so the chosen handler runs later, from the event
    // loop.
    mnuPopup->popup(QCursor::pos());
}
