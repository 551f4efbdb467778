#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Conversion of a 1.3D user script to 1.4/1.5: a fixed script of literal,
// whole-word searches and edits, then the block of new sounds.
//
// A widget applies a Conversion with one QTextCursor inside one edit block
// (one undo step): for each edit in order, select [position, position +
// length) and insert its text in red (255, 0, 0); then caret at caret, and
// refusal (warning) or notice (exclamation) shown when not empty.
namespace modConVersion {

// Replace [position, position + length) by text; positions count on the text
// as the edits before this one left it.
struct Edit {
    int position;
    int length;
    QString text;
    bool operator==(const Edit&) const = default;
};

struct Span {
    int position;
    int length;
    bool operator==(const Span&) const = default;
};

struct Conversion {
    QString refusal;      // set when the text was refused; then nothing else is
    QList<Edit> edits;    // in the order they apply
    QString text;         // the text after the edits
    QList<Span> written;  // what the edits wrote, in text, in order
    QStringList notFound; // anchors that were not found, each once
    int caret = 0;

    // The message that counts notFound, or an empty text when all were found;
    // the list itself, one anchor a line, goes with it as its details.
    QString notice() const;
    QString noticeDetails() const;
};

// The 71 lines of new sound definitions, each ending in CR LF.
QString GetNewSounds();

// Runs the conversion steps on text, which holds one character ("\n") per
// line break, as the document does; written line breaks are "\n". No check
// and no sound block.
Conversion Convert(const QString& text);

// Refuses a converted script (it holds "QSIZE") and one that is no user
// script (no "definelevelname"), keeping caret; otherwise runs Convert,
// appends a line break and the sound block, and puts the caret at 0.
Conversion ConvertUserCon(const QString& text, int caret);

} // namespace modConVersion
