#pragma once

#include "Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

// The right-aligned row of a dialog's closing buttons ("OK", "Cancel", ...).
// Each button gets its caption and object name; sizeTwips, when given,
// fixes every button at the forms' size.
struct ButtonRow {
    QHBoxLayout* layout = nullptr;
    QList<QPushButton*> buttons;
};

inline ButtonRow makeButtonRow(QWidget* parent,
                               std::initializer_list<std::pair<const char*, const char*>> captionsAndNames,
                               QSize sizeTwips = {})
{
    ButtonRow row;
    row.layout = new QHBoxLayout;
    row.layout->addStretch();
    for (const auto& [caption, name] : captionsAndNames) {
        auto* b = new QPushButton(QString::fromLatin1(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        if (sizeTwips.isValid()) b->setFixedSize(twipsToPx(sizeTwips.width()), twipsToPx(sizeTwips.height()));
        row.layout->addWidget(b);
        row.buttons.append(b);
    }
    return row;
}
