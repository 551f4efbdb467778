#include "ucTC.h"

#include "FormControls.h"
#include "TCCleanupPage.h"
#include "TCDefinitionPage.h"
#include "TCIcons.h"
#include "ToolBarBuilder.h"
#include "Twips.h"

#include <QAction>
#include <QFrame>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

ucTC::ucTC(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucTC");
    resize(twipsToPx(6495), twipsToPx(4905));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    buildToolbar();
    top->addWidget(tbToolbar);

    tbsTabStrip = named(new QTabBar(this), "tbsTabStrip");
    tbsTabStrip->setExpanding(false);
    tbsTabStrip->addTab(QStringLiteral("View/Add TCs and Custom Groups"));
    tbsTabStrip->addTab(QStringLiteral("Directory Clean-up"));
    top->addWidget(tbsTabStrip);

    // The frame of the tab strip; the page of the selected tab stands in it.
    auto* area = new QFrame(this);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* panels = new QVBoxLayout(area);
    panels->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    m_definitions = named(new TCDefinitionPage(area), "picTC(0)");
    m_cleanup = named(new TCCleanupPage(area), "picTC(1)");
    // The page shown takes the room.
    panels->addWidget(m_definitions, 1);
    panels->addWidget(m_cleanup, 1);
    top->addWidget(area, 1);

    // As designed: the browse state, and the second page parked.
    setToolbarEditing(false);
    connect(m_definitions, &TCDefinitionPage::editingChanged, this, &ucTC::setToolbarEditing);
    m_cleanup->setVisible(false);

    connect(tbsTabStrip, &QTabBar::currentChanged, this, [this](int) { tbsTabStrip_Click(); });
}

void ucTC::buildToolbar()
{
    ToolBarBuilder bar(this, "tbToolbar", [this](const QString& key) { tbToolbar_ButtonClick(key); });
    tbToolbar = bar.toolBar();

    const char* const buttons[][2] = {
        {"New", "Define New TC/Custom Group"},
        {"CancelNew", "Cancel operation"},
        {"Save", "Save TC definition..."},
        {"Delete", "Remove TC Definition"},
        {"LoadScript", "Define TC using supplied script..."},
        {"Script", "Create new TC script..."},
        {"ScriptView", "View TC script..."},
    };
    for (const auto& b : buttons) {
        const QString key = QLatin1String(b[0]);
        m_buttons.insert(key, bar.addButton(key, QLatin1String(b[1]), TCIcons::icon(key)));
        if (key == QLatin1String("CancelNew") || key == QLatin1String("Save") ||
            key == QLatin1String("Delete"))
            bar.addSeparator();
    }
}

void ucTC::tbToolbar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New")) {
        m_definitions->SetNewMode();
    } else if (key == QLatin1String("CancelNew")) {
        m_definitions->SetBrowseMode();
    } else if (key == QLatin1String("Save")) {
        m_definitions->SaveTCDefinition();
        emit LoadTCNames();
    } else if (key == QLatin1String("Delete")) {
        m_definitions->DeleteTCDefinition();
        emit LoadTCNames();
    } else if (key == QLatin1String("LoadScript")) {
        m_definitions->LoadScript();
    } else if (key == QLatin1String("Script")) {
        m_definitions->CreateScript();
    } else if (key == QLatin1String("ScriptView")) {
        m_definitions->ViewScript();
    }
}

void ucTC::tbsTabStrip_Click()
{
    const QList<QWidget*> picTC = {m_definitions, m_cleanup};
    for (int i = 0; i < 2; ++i) {
        const bool selected = i == tbsTabStrip->currentIndex();
        picTC[i]->setVisible(selected);
        picTC[i]->setEnabled(selected);
    }
}

// LoadScript and ScriptView are not touched and stay available in both states. The buttons are
// looked up without a null check, so every key listed here must exist in buildToolbar.
void ucTC::setToolbarEditing(bool editing)
{
    for (const char* key : {"New", "Delete", "Script"})
        m_buttons.value(QLatin1String(key))->setEnabled(!editing);
    for (const char* key : {"CancelNew", "Save"})
        m_buttons.value(QLatin1String(key))->setEnabled(editing);
}
