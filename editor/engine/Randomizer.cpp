/*
 * Replaces the values of whole property panes with random numbers and records each lookup as a
 * step that can be replayed. RandomizeSection() picks the panes, and Randomizing runs their rows
 * through one ValueWriter on a working copy of the text. Each lookup reads the text as the edits
 * before it left it, so the steps have to be replayed in their order. The remaining functions
 * serve the bounds dialog.
 */
#include "Randomizer.h"

#include <cmath>

namespace randomizer {

using namespace itemlists;
using definevalue::Span;

float DefaultRandom::operator()()
{
    // The shift leaves 24 bits and the factor is 2 to the power of -24, so the largest result is
    // 16777215/16777216, still below 1.
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

RandomSource processRandom()
{
    // The lambda needs no capture because the generator is static; all sources returned here
    // continue the same sequence.
    static DefaultRandom random;
    return [] { return random(); };
}

int draw(qint16 upper, qint16 lower, float r)
{
    const qint16 count = qint16(upper - lower + 1);
    // volatile keeps each operation in single precision (no fused multiply-add).
    volatile float product = float(count) * r;
    volatile float sum = product + float(lower);
    // With bounds 100 and 1, r = 0.5 gives 100 * 0.5 + 1 = 51. Rounding down matters below zero:
    // bounds 0 and -5 with r = 0.1 give -4.4 and so -5, where cutting off the fraction would give
    // -4.
    return int(std::floor(sum));
}

bool Randomized::changed() const
{
    // Rows that were not found or were kept are steps too, so a filled list does not mean a
    // change.
    for (const Step& step : steps)
        if (step.edit) return true;
    return false;
}

namespace {

class Randomizing
{
public:
    Randomizing(const QString& text, const Bounds& bounds, const RandomSource& random)
        : m_bounds(bounds), m_random(random)
    {
        m_run.text = text;
    }

    void rows(Pane pane, const QList<Row>& rows, int category = -1)
    {
        for (int r = 0; r < rows.size(); ++r)
            row(pane, category, r, rows[r]);
    }

    void category(int c, const QString& heading)
    {
        Step step;
        step.pane = Weapon;
        step.category = c;
        step.shown = m_writer.category(m_run.text, heading);
        m_run.steps.append(step);
    }

    Randomized take() { return std::move(m_run); }

private:
    void row(Pane pane, int category, int r, const Row& item)
    {
        Step step;
        step.pane = pane;
        step.category = category;
        step.row = r;
        step.shown = m_writer.lookup(m_run.text, item.defineName, searchOptions(pane), item.fallbackName);
        // A value "YES" is no number and so is not kept: it uses up a draw, but typed() then
        // refuses the write and the step has no edit.
        if (step.shown.isValid() && !kept(m_run.text.mid(step.shown.start, step.shown.length))) {
            step.comboText = QString::number(draw(m_bounds.upper, m_bounds.lower, m_random()));
            QString comboText = step.comboText;
            step.edit = m_writer.typed(m_run.text, step.shown, comboText);
            // Later spans are positions in this changed text, also when the new number has another
            // length.
            if (step.edit) m_run.text = step.edit->applied(m_run.text);
        }
        m_run.steps.append(step);
    }

    // A value outside the bounds stays when its flag says so; a text that is
    // not a number is always randomized.
    bool kept(const QString& value) const
    {
        bool isNumber = false;
        const double v = std::floor(value.toDouble(&isNumber));
        if (!isNumber) return false;
        // With an upper bound of 20 and leaveUpper set, 50 stays, while 20 itself is randomized.
        return (m_bounds.leaveUpper && v > m_bounds.upper) || (m_bounds.leaveLower && v < m_bounds.lower);
    }

    Bounds m_bounds;
    const RandomSource& m_random;
    definevalue::ValueWriter m_writer;
    Randomized m_run;
};

} // namespace

Randomized RandomizeSection(const QString& text, const QString& key, const Bounds& bounds,
                            const RandomSource& random)
{
    // The longest lists are used for any script; extra rows that an older script lacks come back
    // as not found.
    const ItemLists lists = LoadItemLists(QStringLiteral("Duke15"));
    Randomizing run(text, bounds, random);
    const bool all = key == QLatin1String("All");
    if (all || key == QLatin1String("Player")) run.rows(Player, lists.players);
    if (all || key == QLatin1String("Weapon"))
        for (int c = 0; c < lists.categories.size(); ++c) {
            run.category(c, lists.categories[c].heading);
            run.rows(Weapon, lists.categories[c].weapons, c);
        }
    if (all || key == QLatin1String("Enemy")) run.rows(Enemy, lists.enemies);
    if (all || key == QLatin1String("Misc")) run.rows(Misc, lists.misc);
    return run.take();
}

QStringList boundValues()
{
    return {"1",   "6",   "11",  "16",  "25",   "50",   "75",   "100",  "200",  "300",  "400", "500",
            "600", "700", "800", "900", "1000", "2000", "3000", "4000", "5000", "6000", "7000"};
}

QString caption(const QString& key)
{
    if (key == QLatin1String("All")) return QStringLiteral("Randomize All Sections");
    return key + QStringLiteral(" Section Randomizer");
}

BoundsCheck checkBounds(const QString& upperText, const QString& lowerText)
{
    if (upperText.isEmpty() || lowerText.isEmpty()) return BoundsCheck::NoValue;
    // Equal bounds pass; draw() then has a count of 1 and returns that number.
    if (std::floor(upperText.toDouble()) < std::floor(lowerText.toDouble()))
        return BoundsCheck::UpperBelowLower;
    return BoundsCheck::Accept;
}

qint16 boundValue(const QString& listText)
{
    return qint16(std::lround(listText.toDouble()));
}

} // namespace randomizer
