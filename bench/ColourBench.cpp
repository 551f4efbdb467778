// Times the keyword colouring on generated CON texts of 150 KB and 1 MB, a
// game script (actors, states, comments) and a user script (defines, quotes,
// sounds): the scan alone, the editor's one pass (scan and apply) and the
// uncolouring on an offscreen editor, beside two QSyntaxHighlighter passes
// with the same words on the same editor, one tokenizing and one in Qt's
// example form (a regular expression a rule). Then, on the control with a
// 1 MB user script open and one edit made beneath: the heap in use (glibc's
// mallinfo2) and the document's undo steps after 0 to 100 "Colorize"
// toggles, and the one Undo after them. Run by hand: build/bin/colour_bench.
// Each timed figure is the best of several rounds.

#include "BenchApp.h"
#include "BenchSupport.h"
#include "ColorizeKeywords.h"
#include "ConEditor.h"
#include "ConFormats.h"
#include "ucConEdit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <malloc.h>

namespace {

// Appends whole chunks until the length reaches size, so the text may run past it by less than one
// chunk. The first chunk holds PIGCOP0 and pigstate0.
QString gameScript(int size)
{
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("// actor %1 walks about\nactor PIGCOP%1 100 PIGWALK\n  ai AIPIGWALK\n"
                               "  state checkhit /* hit */\n  move PIGWALKVELS\nenda\nstate pigstate%1\n"
                               "  ifrnd 16 action PIGSHOOT ends\n")
                    .arg(i);
    return text;
}

// Starts with one quote line, then repeats a chunk of five lines numbered from 0. All of it is
// ASCII, so characters and Latin-1 bytes count the same, which toggles() relies on when it checks
// its write.
QString userScript(int size)
{
    QString text = QStringLiteral("definequote 0 START\n");
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("define THING%1 %1 // a value\ndefinequote %1 QUOTE NUMBER %1\n"
                               "definelevelname 0 %1 E1L1.map 01:45 00:53 LEVEL\n"
                               "definesound SOUND%1 s%1.voc 0 0 0 0 0\nmusic 1 a.mid\n")
                    .arg(i);
    return text;
}

// Kept in lower case because TokenHighlighter lowers a word before looking it up. definelevelname
// is absent: both highlighters give it blue on its own.
const char* const kRedWords[] = {"gamestartup",
                                 "define",
                                 "definequote",
                                 "definevolumename",
                                 "defineskillname",
                                 "music",
                                 "definesound",
                                 "action",
                                 "actor",
                                 "ai",
                                 "enda",
                                 "ends",
                                 "move",
                                 "state",
                                 "useractor"};

QTextCharFormat colour(unsigned rgb)
{
    QTextCharFormat f;
    f.setForeground(QColor::fromRgb(rgb));
    return f;
}

// Words and comments by one walk over each line.
class TokenHighlighter : public QSyntaxHighlighter
{
public:
    explicit TokenHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
    {
        for (const char* w : kRedWords)
            m_red.insert(QString::fromLatin1(w));
    }

protected:
    // Block state 1 means the line ends inside a block comment, 0 that it does not; the first line
    // sees -1 as its previous state and so starts outside one. The next line reads this state, so
    // each exit has to leave the right one.
    void highlightBlock(const QString& text) override
    {
        const int n = int(text.size());
        int i = 0;
        if (previousBlockState() == 1) {
            const int end = int(text.indexOf(QLatin1String("*/")));
            if (end < 0) {
                setFormat(0, n, m_green);
                setCurrentBlockState(1);
                return;
            }
            setFormat(0, end + 2, m_green);
            i = end + 2;
        }
        // Set before the walk, since a block keeps its old state until told otherwise; only an
        // unclosed comment below turns it to 1.
        setCurrentBlockState(0);
        while (i < n) {
            const QChar c = text[i];
            if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
                setFormat(i, n - i, m_green);
                return;
            }
            if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
                const int end = int(text.indexOf(QLatin1String("*/"), i + 2));
                if (end < 0) {
                    setFormat(i, n - i, m_green);
                    setCurrentBlockState(1);
                    return;
                }
                setFormat(i, end + 2 - i, m_green);
                i = end + 2;
                continue;
            }
            if (c.isLetterOrNumber() || c == u'_') {
                // Takes the whole run of letters, digits and underscores, so pigstate0 is looked
                // up as one word and the state in it stays uncoloured.
                int j = i + 1;
                while (j < n && (text[j].isLetterOrNumber() || text[j] == u'_'))
                    ++j;
                const QString word = text.mid(i, j - i).toLower();
                if (word == QLatin1String("definelevelname"))
                    setFormat(i, j - i, m_blue);
                else if (m_red.contains(word))
                    setFormat(i, j - i, m_redFormat);
                i = j;
                continue;
            }
            ++i;
        }
    }

private:
    QSet<QString> m_red;
    QTextCharFormat m_redFormat = colour(0xC80000), m_blue = colour(0x0000C0), m_green = colour(0x008000);
};

// Qt's example form: one regular expression a rule, block comments by state.
class RegexHighlighter : public QSyntaxHighlighter
{
public:
    // Builds 17 rules: the 15 red words, the blue one and line comments. They run in list order
    // and a later setFormat overwrites an earlier one, so the comment rule must come last to cover
    // words inside a comment.
    explicit RegexHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
    {
        const auto ci = QRegularExpression::CaseInsensitiveOption;
        for (const char* w : kRedWords)
            m_rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(w)), ci), m_red});
        m_rules.append({QRegularExpression(QStringLiteral("\\bdefinelevelname\\b"), ci), m_blue});
        m_rules.append({QRegularExpression(QStringLiteral("//[^\n]*")), m_green});
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (const Rule& rule : m_rules) {
            QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                setFormat(int(m.capturedStart()), int(m.capturedLength()), rule.format);
            }
        }
        setCurrentBlockState(0);
        int start = previousBlockState() == 1 ? 0 : int(text.indexOf(m_open));
        while (start >= 0) {
            const QRegularExpressionMatch end = m_close.match(text, start);
            int length;
            if (!end.hasMatch()) {
                setCurrentBlockState(1);
                length = int(text.size()) - start;
            } else {
                length = int(end.capturedEnd()) - start;
            }
            setFormat(start, length, m_green);
            start = int(text.indexOf(m_open, start + length));
        }
    }

private:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    QTextCharFormat m_red = colour(0xC80000), m_blue = colour(0x0000C0), m_green = colour(0x008000);
    QList<Rule> m_rules;
    QRegularExpression m_open{QStringLiteral("/\\*")}, m_close{QStringLiteral("\\*/")};
};

// The editor passes share one editor, and load puts the text back in the untimed step, so no round
// starts from what the last one left.
void report(ConEditor& editor, const char* kind, const QString& text)
{
    auto load = [&] { editor.loadFileText(text); };
    const double scan = bestMs(
        5, [] {}, [&] { colorize::ColorizeKeywords(text); });
    const double pass = bestMs(5, load, [&] { conformats::colourText(&editor); });
    // The colouring belongs to the untimed step: without it there would be nothing to take off.
    const double uncolour = bestMs(
        5, [&] { load(), conformats::colourText(&editor); }, [&] { conformats::uncolourText(&editor); });
    // Times rehighlight() on a new highlighter per round. The old one is deleted before the load
    // so that it does not react to the new text. A new highlighter only queues its first pass, and
    // no events run between make and the timed call, so rehighlight() does the work.
    auto highlighted = [&](auto make) {
        QSyntaxHighlighter* h = nullptr;
        const double ms = bestMs(
            5,
            [&] {
                delete h;
                load();
                h = make();
            },
            [&] { h->rehighlight(); });
        delete h;
        return ms;
    };
    const double tokens = highlighted([&] { return new TokenHighlighter(editor.document()); });
    const double regex = highlighted([&] { return new RegexHighlighter(editor.document()); });
    std::printf("%5d KB %-11s scan %6.1f  pass %6.1f  uncolour %6.1f  tokenizing %6.1f  regex %6.1f ms"
                "   pass/tokenizing %4.2f  pass/regex %4.2f\n",
                int(text.size() / 1024), kind, scan, pass, uncolour, tokens, regex, pass / tokens,
                pass / regex);
}

// mallinfo2 counts in size_t, so the figure does not wrap at 2 GB as the int fields of mallinfo
// do.
double heapMB()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

// 100 toggles of a 1 MB file with an edit beneath: the heap and the undo
// steps stay as they are, and the Undo takes the edit back at once.
int toggles(const QString& folder)
{
    const QString text = userScript(1024 * 1024);
    const QString path = folder + QStringLiteral("/user.con");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) != text.size()) return 1;
    out.close();

    ucConEdit control;
    control.resize(800, 600);
    control.show();
    control.OpenConFile(path);
    ConEditor* editor = control.editor(control.GetCurrentIndex());
    QAction* colorize = control.findChild<QAction*>(QStringLiteral("Colorize"));
    QAction* undo = control.findChild<QAction*>(QStringLiteral("mnuRtbPopupEditUndo"));
    if (!editor || !colorize || !undo) return 1;
    // Taken before the edit, so it is the text that the single Undo must bring back.
    const QString before = editor->fileText();
    QTextCursor cursor(editor->document());
    cursor.setPosition(1000);
    cursor.insertText(QStringLiteral("define EDITED 1\n"));

    std::printf("1 MB user script, one edit beneath:\n");
    // Measured with the file open and the edit made, so the differences show what the toggles add.
    const double start = heapMB();
    double slowest = 0;
    // k is the number of toggles done so far, and a line is printed before the next one: at 0, 1,
    // 2, 25, 26, 50, 51, 75, 76, 99 and 100.
    for (int k = 0; k <= 100; ++k) {
        // Even counts leave the file black, odd ones coloured.
        if (k <= 2 || k % 25 <= 1 || k >= 99)
            std::printf("  %3d toggles  heap %7.1f MB (%+6.1f)  undo steps %d  last toggle %6.1f ms\n", k,
                        heapMB(), heapMB() - start, editor->document()->availableUndoSteps(), slowest);
        // Leaves after printing the hundredth, so the Undo below meets the file black.
        if (k == 100) break;
        QElapsedTimer timer;
        timer.start();
        colorize->trigger();
        // Overwritten on each pass, so it holds the time of the latest toggle, not the maximum.
        slowest = timer.nsecsElapsed() / 1e6;
    }
    QElapsedTimer timer;
    timer.start();
    undo->trigger();
    const double undoMs = timer.nsecsElapsed() / 1e6;
    std::printf("  one Undo %6.1f ms, text restored: %s, heap %7.1f MB (%+6.1f)\n", undoMs,
                editor->fileText() == before ? "yes" : "NO", heapMB(), heapMB() - start);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenBenchApp app(argc, argv);
    {
        // The inner scope destroys this editor and its document before toggles() measures the
        // heap.
        ConEditor editor;
        editor.resize(800, 600);
        editor.show();
        for (int size : {150 * 1024, 1024 * 1024}) {
            report(editor, "game script", gameScript(size));
            report(editor, "user script", userScript(size));
        }
    }
    return toggles(app.path());
}
