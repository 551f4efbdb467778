#pragma once

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QTreeView;
class QWidget;
class ReportModel;

// The pieces both pages of the group control are built from.
namespace PageParts {

// A pattern box ("Add files like", "Extract files like").
QLineEdit* patternBox(QWidget* parent, const char* name);
// A small picture button, disabled until its pattern box holds text.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& picture, const char* tip,
                           int sizeTwips);
// Two widgets side by side at the left.
QHBoxLayout* row(QWidget* a, QWidget* b);
// A list view in report style over the model; a click on a header sorts by that column.
QTreeView* reportView(const char* name, ReportModel* model, QWidget* parent);
// Fits a report view's columns to what they hold.
void fitColumns(QTreeView* view);

} // namespace PageParts
