/*
 * Offers the clean-up options as three exclusive radio buttons and keeps the stored preference in
 * step with them. The constructor creates and connects the buttons, then checks the one that
 * TCStore reports. From then on, switching to another button saves its value at once through the
 * toggled handlers; the page has no separate step to confirm.
 */
#include "TCCleanupPage.h"

#include "FormControls.h"
#include "TCStore.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using TCStore::CleanupOption;

TCCleanupPage::TCCleanupPage(QWidget* parent) : QWidget(parent)
{
    build();
    // Must follow build(), which creates the buttons used here. The handlers are already
    // connected, so checking the stored option also saves that same value again.
    LoadCleanupOption();
}

void TCCleanupPage::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(twipsToPx(90));

    auto wrapped = [this](const char* name, const char* text) {
        QLabel* label = caption(this, name, text);
        label->setWordWrap(true);
        return label;
    };
    column->addWidget(
        wrapped("Label1", "Please select the type of directory clean-up you prefer when launching TC's:"));

    auto* options = new QVBoxLayout;
    options->setContentsMargins(twipsToPx(120), 0, 0, 0);
    optDelete =
        named(new QRadioButton(QStringLiteral("Delete all files that duplicate any files in the TC"), this),
              "optDelete");
    optRename = named(
        new QRadioButton(QStringLiteral("Rename all files that duplicate any files in the TC (*.org)"), this),
        "optRename");
    optNone =
        named(new QRadioButton(QStringLiteral("Do not perform directory clean-up (Not Recommended)"), this),
              "optNone");
    // The group makes the buttons exclusive: checking one unchecks the one before it. The page
    // owns the group.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : {optDelete, optRename, optNone}) {
        group->addButton(option);
        options->addWidget(option);
    }
    column->addLayout(options);

    column->addWidget(
        wrapped("lblNote", "* Note: When launching IC Internet games, some files will always be renamed."));
    fraDiv = named(new QFrame(this), "fraDiv");
    fraDiv->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    column->addWidget(fraDiv);
    column->addWidget(wrapped(
        "lblLaunchInfo", "Duke3d will use a file located in the Duke3d directory instead of a file by the "
                         "same name in the group. This may cause the TC to act strangely or even crash "
                         "Duke3d."));
    column->addWidget(wrapped(
        "lblLaunchInfo2", "Typically, extra files in the Duke3d directory are from other TC's, User Maps, or "
                          "Specialty Cons and can safely be deleted when launching a new TC or Custom "
                          "Group. "));
    column->addStretch(1);

    const std::pair<QRadioButton*, CleanupOption> writes[] = {{optDelete, CleanupOption::Delete},
                                                              {optRename, CleanupOption::Rename},
                                                              {optNone, CleanupOption::None}};
    // The value is captured by copy because the array is gone by the time a handler runs.
    for (const auto& [option, value] : writes)
        connect(option, &QRadioButton::toggled, this, [value](bool on) {
            // A switch from Delete to None signals twice: optDelete goes off, which is ignored,
            // and optNone goes on, which saves None.
            if (on) TCStore::SaveCleanupOption(value);
        });
}

void TCCleanupPage::LoadCleanupOption()
{
    switch (TCStore::ReadCleanupOption()) {
    case CleanupOption::Delete:
        optDelete->setChecked(true);
        break;
    case CleanupOption::Rename:
        optRename->setChecked(true);
        break;
    case CleanupOption::None:
        optNone->setChecked(true);
        break;
    // No button is checked, and nothing is saved until the user picks one.
    case CleanupOption::Unknown:
        break;
    }
}
