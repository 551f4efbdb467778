#pragma once

#include "DefineValue.h"
#include "ItemLists.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

// The randomizer: gives every row of one property pane, or of all four, a
// random whole number between two bounds, through the panes' lookup and typed
// write. RandomizeSection works on a copy of the text and returns the steps;
// the widget replays them (pane shown, row selected, combo text set, edit
// applied, repaint), all edits inside one undo step.
namespace randomizer {

// Uniform values in [0, 1).
using RandomSource = std::function<float()>;

// The program's generator: std::mt19937 from its fixed default seed, never the
// time, so each start of the program repeats the same numbers. r is the top 24
// bits of a raw output, which a float holds exactly.
class DefaultRandom
{
public:
    float operator()();

private:
    std::mt19937 m_engine;
};

// One generator for the whole process.
RandomSource processRandom();

// n = Int((U - L + 1) * r + L): the count as a 16-bit whole number, the
// product and the sum in single precision.
int draw(qint16 upper, qint16 lower, float r);

struct Bounds {
    qint16 upper = 0;
    qint16 lower = 0;
    bool leaveUpper = false;
    bool leaveLower = false;
};

struct Step {
    itemlists::Pane pane = itemlists::Player;
    int category = -1;       // Weapon pane: the category's row
    int row = -1;            // the row of the pane's list (of the weapon list); -1 for a category click
    definevalue::Span shown; // what the lookup selected (the value, or the heading); invalid when not found
    QString comboText;       // the number set into the pane's combo; empty when none was drawn
    std::optional<definevalue::Edit> edit; // in the text as the steps before left it
};

struct Randomized {
    QString text; // the text after every step
    QList<Step> steps;
    bool changed() const;
};

// key "All" runs "Player", "Weapon", "Enemy" and "Misc" in that order; any other key does nothing.
// A row without a value is skipped and draws no number; a kept row draws none either.
Randomized RandomizeSection(const QString& text, const QString& key, const Bounds& bounds,
                            const RandomSource& random);

// frmRand: its list entries, caption and OK check.
QStringList boundValues();
QString caption(const QString& key);
enum class BoundsCheck { Accept, NoValue, UpperBelowLower };
BoundsCheck checkBounds(const QString& upperText, const QString& lowerText);
inline const QString NoValueMessage = QStringLiteral("Please select a value");
inline const QString UpperBelowLowerMessage =
    QStringLiteral("Upper Bounds must be a number greater than Lower Bounds");
// A list's text as a bound: rounded to a whole number, 0 when empty.
qint16 boundValue(const QString& listText);

} // namespace randomizer
