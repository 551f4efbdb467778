#pragma once

#include <QValidator>

class QLineEdit;

// A line edit's length limit for what the user types or pastes only: a
// longer text set from code stays whole, and can still be shortened, where
// setMaxLength would cut it.
class TypedLimit : public QValidator
{
    Q_OBJECT
public:
    TypedLimit(QLineEdit* box, int maxLength);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_box;
    int m_max;
    // The length of the box's text before the edit being checked: by then
    // the box already holds the edited text.
    qsizetype m_accepted = 0;
};
