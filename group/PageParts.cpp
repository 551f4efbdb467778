#include "PageParts.h"

#include "FormControls.h"
#include "GroupPictures.h"
#include "ReportModel.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

namespace PageParts {

QLineEdit* patternBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(20);
    box->setFixedWidth(twipsToPx(1335));
    return box;
}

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

QHBoxLayout* row(QWidget* a, QWidget* b)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch();
    return layout;
}

QTreeView* reportView(const char* name, ReportModel* model, QWidget* parent)
{
    auto* view = named(new QTreeView(parent), name);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setModel(model);
    view->header()->setStretchLastSection(true);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    QObject::connect(view->header(), &QHeaderView::sectionClicked, view, [view, model](int column) {
        WaitCursor wait;
        model->headerClick(column);
        view->header()->setSortIndicatorShown(model->sorting());
        if (model->sorting()) view->header()->setSortIndicator(model->sortColumn(), model->sortOrder());
    });
    return view;
}

// After a fill every column but the last fits its contents; the last takes the rest.
void fitColumns(QTreeView* view)
{
    const int last = view->model()->columnCount() - 1;
    for (int i = 0; i < last; ++i)
        view->resizeColumnToContents(i);
}

} // namespace PageParts
