/*
 * Builds a fixed-size About dialog from labels placed in twips, with two pictures painted at run
 * time instead of loaded. The constructor makes the window, the labels and the button, centres the
 * dialog, and then sets the version text. Its last step fits the one-line captions to their texts,
 * so it must follow every change of text or font.
 */
#include "frmAbout.h"

#include "FormPlacement.h"
#include "Twips.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width = 1900,
              int height = 240)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(twipsRect(left, top, width, height));
    return l;
}

// A one-line label exactly as wide as its text, moved left where it would pass
// `right` (pixels), so that no caption is cut.
void fitText(QLabel* l, int right)
{
    // For example, with right at 290 a text of 200 pixels gets the width 202; a label at x 144
    // then moves to 88, while one at x 16 stays. A text wider than right starts at 0 and not at a
    // negative x.
    const int width = l->fontMetrics().horizontalAdvance(l->text()) + 2;
    l->setGeometry(std::max(0, std::min(l->x(), right - width)), l->y(), width, l->height());
}

QPixmap logo(const QSize& size)
{
    // A new pixmap holds undefined pixels, so the gradient must cover all of it before the text is
    // drawn.
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(120, 0, 0));
    g.setColorAt(1, QColor(230, 120, 0));
    p.fillRect(pm.rect(), g);
    QFont f("Sans", 26, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(255, 230, 120));
    p.drawText(pm.rect(), Qt::AlignCenter, "Morvane");
    return pm;
}

QPixmap showoff(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(200, 200, 200));
    // The outline is drawn one pixel past a rectangle's width and height, so without the
    // adjustment the right and bottom edges would fall outside the picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.setFont(QFont("Sans", 8, QFont::Bold));
    p.drawText(pm.rect(), Qt::AlignCenter, "Built with Qt");
    return pm;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAbout");
    setWindowTitle("About Morvane");
    setWindowFlags(kFixedDialogFlags);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Set before centreOnScreen() and before right is worked out, as both read the dialog's size.
    setFixedSize(twipsToPx(4440), twipsToPx(4095));

    imgLogo = label(this, "imgLogo", QString(), 300, 120, 3810, 1410);
    // label() has already set the geometry, so the picture is painted at exactly the label's size.
    imgLogo->setPixmap(logo(imgLogo->size()));

    lblVersion = label(this, "lblVersion", "Version:", 240, 1680);
    lblWin32 = label(this, "lblWin32", "Windows 32-bit application", 2160, 1680, 2200);
    label(this, "lblDescription", "A front end for the game and its tools", 240, 2040, 4000);
    label(this, "lblParts", "Launcher, group files, TCs and CON scripts", 240, 2280, 4000);
    label(this, "lblCopyright", "Copyright the Morvane developers", 240, 2520, 4000);
    QLabel* lblThanks = label(this, "lblThanks", "Thanks to every tester", 240, 2880, 2000);

    imgShowoff = label(this, "imgShowoff", QString(), 2280, 2880, 1920, 480);
    imgShowoff->setPixmap(showoff(imgShowoff->size()));

    lblMS = label(this, "lblMS",
                  "Microsoft is a registered trademark of Microsoft Corporation in the United States and "
                  "other countries.",
                  240, 3480, 1935, 615);
    // Wrapping also keeps this text out of the last loop, which would stretch it to a single line.
    lblMS->setWordWrap(true);
    QFont small = lblMS->font();
    small.setPointSize(6);
    lblMS->setFont(small);

    cmdOk = new QPushButton("&OK", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setGeometry(twipsRect(3120, 3600, 1095, 375));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // Form load: centre on the screen and show the program's version.
    centreOnScreen(this);
    lblVersion->setText(QString("Version %1.%2.%3")
                            .arg(MORVANE_VERSION_MAJOR)
                            .arg(MORVANE_VERSION_MINOR)
                            .arg(MORVANE_VERSION_PATCH));
    const int right = width() - twipsToPx(80);
    // The picture labels have no text and are skipped. lblThanks shares its row with imgShowoff,
    // so it has to end 4 pixels before the picture and not at the window's margin.
    for (QLabel* l : findChildren<QLabel*>())
        if (!l->wordWrap() && !l->text().isEmpty()) fitText(l, l == lblThanks ? imgShowoff->x() - 4 : right);
}
