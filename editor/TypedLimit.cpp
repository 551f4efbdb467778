#include "TypedLimit.h"

#include <QLineEdit>

TypedLimit::TypedLimit(QLineEdit* box, int maxLength) : QValidator(box), m_box(box), m_max(maxLength)
{
    m_accepted = box->text().size();
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text.size(); });
    box->setValidator(this);
}

QValidator::State TypedLimit::validate(QString& input, int&) const
{
    // setText leaves the box unmodified while it checks the new text; every
    // edit of the user's marks it modified first.
    if (!m_box->isModified()) return Acceptable;
    return input.size() <= m_max || input.size() <= m_accepted ? Acceptable : Invalid;
}
