// The design layout of the control's two pages.

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "FormControls.h"
#include "GroupPictures.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "ucGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

// Builds the widgets of the create and extract pages and lays them out on two similar grids, with
// the input panes above and a report list across the full width below. Small helpers make the
// pattern boxes, picture buttons and report views, so both pages get the same behaviour. The page
// builders fill the member pointers that the handlers use, so they must run before any of those
// handlers. Column fitting and header sorting are set up here for both report lists.
QLineEdit* patternBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(20);
    box->setFixedWidth(twipsToPx(1335));
    return box;
}

// The button starts disabled and other code has to enable it; for cmdExtractLike that is
// txtExtractLike_Change. The extra 4 is added after the conversion, so it is in pixels and does
// not scale with the twips.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& picture, const char* tip,
                           int sizeTwips)
{
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(groupPicture(picture));
    button->setToolTip(QLatin1String(tip));
    button->setFixedSize(twipsToPx(sizeTwips) + 4, twipsToPx(sizeTwips) + 4);
    button->setEnabled(false);
    return button;
}

// The layout has no parent yet, so the caller must add it to the page's grid, which takes it over.
// The closing stretch keeps the two widgets together at the left.
QHBoxLayout* row(QWidget* a, QWidget* b)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch();
    return layout;
}

} // namespace

// After a fill every column but the last fits its contents; the last takes the rest.
void ucGroup::fitColumns(QTreeView* view)
{
    // With six columns last is 5, so columns 0 to 4 are fitted. A model with no columns gives -1
    // and the loop does not run.
    const int last = view->model()->columnCount() - 1;
    for (int i = 0; i < last; ++i)
        view->resizeColumnToContents(i);
}

// Sets up a tree view as a flat table with sortable headers. The model is not handed over to the
// view, and the click handler keeps a plain pointer to it, so it must live as long as the view.
QTreeView* ucGroup::makeReportView(const char* name, ReportModel* model, QWidget* parent)
{
    auto* view = named(new QTreeView(parent), name);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // Lets the view measure one row and use that height for all, which holds only while the rows
    // are equally tall.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setModel(model);
    // Works together with fitColumns, which leaves the last column out so that it can fill the
    // remaining width.
    view->header()->setStretchLastSection(true);
    // A header emits sectionClicked only when its sections are clickable, so sorting depends on
    // this line.
    view->header()->setSectionsClickable(true);
    // Tree view headers can be dragged into another order by default; this keeps the columns
    // fixed.
    view->header()->setSectionsMovable(false);
    connect(view->header(), &QHeaderView::sectionClicked, this, [view, model](int column) {
        WaitCursor wait;
        // The model does the sorting, so the click goes to it first and the arrow is then drawn
        // from its new state. If the click leaves the model unsorted, the arrow is hidden.
        model->headerClick(column);
        view->header()->setSortIndicatorShown(model->sorting());
        if (model->sorting()) view->header()->setSortIndicator(model->sortColumn(), model->sortOrder());
    });
    return view;
}

// Children belong to the page and the page to this control, so Qt deletes them together. The
// folder and file lists both reach down to row 7, beside the labels of column 2, and lvwGroup
// fills row 8.
QWidget* ucGroup::buildCreatePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    lblDrivePath = caption(page, "lblDrivePath", "Drive and folder:");
    drvCreate = named(new DriveList(page), "drvCreate");
    dirCreate = named(new FolderList(page), "dirCreate");
    // The wording matches the text dirCreate_Change writes later; change the two together.
    lblFileCount = caption(page, "lblFileCount", "Files available: (0)");
    flbFiles = named(new FileList(page), "flbFiles");
    lblFilesInGroup = caption(page, "lblFilesInGroup", "Number of files in group:");
    lblTotFiles = caption(page, "lblTotFiles", "0");
    lblGroupSize = caption(page, "lblGroupSize", "Group size:");
    lblSize = caption(page, "lblSize", "0 bytes");
    Label1 = caption(page, "Label1", "Add files like:");
    txtAddLike = patternBox(page, "txtAddLike");
    cmdAddFilesLike = pictureButton(page, "cmdAddFilesLike", "AddNow", "Add now", 270);
    lvwGroup = makeReportView("lvwGroup", m_pack.model(), page);
    // selectedGroupRow takes the first selected row as the only one, which relies on this mode.
    lvwGroup->setSelectionMode(QAbstractItemView::SingleSelection);

    drvCreate->setFixedWidth(twipsToPx(2340));
    dirCreate->setFixedWidth(twipsToPx(2340));
    flbFiles->setFixedWidth(twipsToPx(2100));
    dirCreate->setMinimumHeight(twipsToPx(1665) / 2);

    grid->addWidget(lblDrivePath, 0, 0);
    grid->addWidget(drvCreate, 1, 0);
    grid->addWidget(dirCreate, 2, 0, 6, 1);
    grid->addWidget(lblFileCount, 0, 1);
    grid->addWidget(flbFiles, 1, 1, 7, 1);
    grid->addWidget(lblFilesInGroup, 0, 2);
    grid->addWidget(lblTotFiles, 1, 2);
    grid->addWidget(lblGroupSize, 2, 2);
    grid->addWidget(lblSize, 3, 2);
    grid->addWidget(Label1, 4, 2);
    grid->addLayout(row(txtAddLike, cmdAddFilesLike), 5, 2);
    // Row 6 holds nothing in column 2, so its stretch keeps the labels above packed together.
    // Against the 3 of row 8 it gets about a quarter of the spare height: of 400 spare pixels,
    // roughly 100 here and 300 for the list.
    grid->setRowStretch(6, 1);
    grid->addWidget(lvwGroup, 8, 0, 1, 3);
    grid->setRowStretch(8, 3);
    grid->setColumnStretch(2, 1);

    // The lambda drops the clicked index, as the handler reads the selection itself.
    connect(lvwGroup, &QTreeView::doubleClicked, this, [this] { lvwGroup_DblClick(); });
    return page;
}

// Mirrors the create page, with the group's figures in columns 1 and 2. drvExtract, dirExtract and
// txtExtractLike start disabled, while no group is named.
QWidget* ucGroup::buildExtractPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    lblExtract = caption(page, "lblExtract", "Extract file(s) to:");
    drvExtract = named(new DriveList(page), "drvExtract");
    cmdNewFolder = pictureButton(page, "cmdNewFolder", "NewFolder", "Create new folder...", 300);
    dirExtract = named(new FolderList(page), "dirExtract");
    lblGroupFile = caption(page, "lblGroupFile", "Group File:");
    // More than a display: the extraction methods read the group file's name back from this label,
    // so its text must not be shortened or decorated.
    lblGroupNameExt = caption(page, "lblGroupNameExt", QString());
    lblNumFiles = caption(page, "lblNumFiles", "Number of files in group:");
    lblNumFilesExt = caption(page, "lblNumFilesExt", "0");
    lblGroupSizeExt = caption(page, "lblGroupSizeExt", "Group size:");
    lblSizeExt = caption(page, "lblSizeExt", "0 bytes");
    lblOption = caption(page, "lblOption", QString());
    // The option text varies with ExtractOptions, so it may wrap, and it spans two columns.
    lblOption->setWordWrap(true);
    lblExtracted = caption(page, "lblExtracted", "Number of files extracted:");
    lblNumExtracted = caption(page, "lblNumExtracted", "0");
    lblNumExtracted->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2 = caption(page, "Label2", "Extract files like:");
    txtExtractLike = patternBox(page, "txtExtractLike");
    txtExtractLike->setEnabled(false);
    cmdExtractLike = pictureButton(page, "cmdExtractLike", "ExtractNow", "Extract now", 270);
    lvwExtract = makeReportView("lvwExtract", m_extract, page);
    // Several rows can be selected here, which the commands for multiple files and extensions
    // depend on.
    lvwExtract->setSelectionMode(QAbstractItemView::ExtendedSelection);

    drvExtract->setFixedWidth(twipsToPx(1980));
    dirExtract->setFixedWidth(twipsToPx(2340));
    dirExtract->setMinimumHeight(twipsToPx(1665) / 2);
    // The casts give the three pointers one type; a braced list of different pointer types would
    // not compile in this loop.
    for (QWidget* w : {static_cast<QWidget*>(lblExtract), static_cast<QWidget*>(drvExtract),
                       static_cast<QWidget*>(dirExtract)})
        w->setEnabled(false);

    grid->addWidget(lblExtract, 0, 0);
    grid->addLayout(row(drvExtract, cmdNewFolder), 1, 0);
    grid->addWidget(dirExtract, 2, 0, 6, 1);
    grid->addWidget(lblGroupFile, 0, 1);
    grid->addWidget(lblGroupNameExt, 1, 1, 1, 2);
    grid->addWidget(lblNumFiles, 2, 1);
    grid->addWidget(lblNumFilesExt, 3, 1);
    grid->addWidget(lblGroupSizeExt, 4, 1);
    grid->addWidget(lblSizeExt, 5, 1);
    grid->addWidget(lblOption, 6, 1, 1, 2);
    grid->addWidget(lblExtracted, 2, 2);
    // Without the alignment the framed label would stretch its box across the whole cell.
    grid->addWidget(lblNumExtracted, 3, 2, Qt::AlignLeft);
    grid->addWidget(Label2, 4, 2);
    grid->addLayout(row(txtExtractLike, cmdExtractLike), 5, 2);
    // Row 7 takes the slack on this page, because row 6 is occupied by the option label.
    grid->setRowStretch(7, 1);
    grid->addWidget(lvwExtract, 8, 0, 1, 3);
    grid->setRowStretch(8, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return page;
}
