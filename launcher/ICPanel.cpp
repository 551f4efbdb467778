/*
 * Builds the panel and keeps its join half and host half apart: choosing one option enables that
 * half's fields and clears and disables the other's. The panel starts with its options disabled;
 * enableOptions and clearAndDisable switch them as chkIC is ticked and unticked. In the join half
 * the address box and the opponent list follow each other, since picking an opponent fills in the
 * address and emptying the address drops the pick. The link label has its mouse events handled in
 * eventFilter and opens a stored URL that the button beside it can change.
 */
#include "ICPanel.h"

#include "ContactList.h"
#include "Dialogs.h"
#include "ICOptions.h"
#include "IcIni.h"
#include "ListCombo.h"
#include "MaskedBox.h"
#include "Settings.h"
#include "ToolbarIcons.h"
#include "frmTelBook.h"
#include "ucModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Must equal what MaskedBox::Text() gives for an unfilled address box, three blanks for each of
// the four numbers with dots between, 15 characters in total. A change to the mask or its blank
// needs the same change here.
const QString kEmptyIp = QStringLiteral("   .   .   .   ");

} // namespace

ICPanel::ICPanel(QWidget* parent) : OptionPanel(2, 3045, parent)
{
    chkIC = checkBox(this, "chkIC", "IC Game");
    place(chkIC, 120, 120, 975, 255);
    optJoin = new QRadioButton(QStringLiteral("Join"), this);
    optJoin->setObjectName("optJoin");
    place(optJoin, 120, 360, 1455, 375);
    lblIcIp = label(this, "lblIcIp", "IP address of host:");
    place(lblIcIp, 120, 720, 1455, 255);
    mskIcIp = new MaskedBox(MaskedBox::Kind::IPAddress, this);
    mskIcIp->setObjectName("mskIcIp");
    place(mskIcIp, 120, 960, 1935, 285);
    cboICOpponent = list(this, "cboICOpponent");
    place(cboICOpponent, 120, 1320, 1935, 315);
    cmdPlayerInfo = new QToolButton(this);
    cmdPlayerInfo->setObjectName("cmdPlayerInfo");
    cmdPlayerInfo->setToolTip(QStringLiteral("Nukem List"));
    cmdPlayerInfo->setIcon(toolbaricons::contactBook());
    place(cmdPlayerInfo, 2160, 1230, 372, 375);
    fraSep = new QFrame(this);
    fraSep->setObjectName("fraSep");
    fraSep->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    place(fraSep, 120, 1680, 2415, 132);
    optHost = new QRadioButton(QStringLiteral("Host"), this);
    optHost->setObjectName("optHost");
    place(optHost, 120, 1920, 1455, 375);
    lblTic = label(this, "lblTic", "TICDUP:");
    place(lblTic, 120, 2400, 735, 255);
    cboTic = list(this, "cboTic");
    place(cboTic, 1800, 2280, 735, 315);
    lblIcNumPlayer = label(this, "lblIcNumPlayer", "Number of Players:");
    place(lblIcNumPlayer, 120, 2760, 1455, 255);
    cboICPlayers = list(this, "cboICPlayers");
    place(cboICPlayers, 1800, 2640, 735, 315);
    lblIcsGames = label(this, "lblIcsGames", "Check games at ICQ's Game Request:");
    place(lblIcsGames, 120, 3120, 2892, 252);
    lblIcqCom = label(this, "lblIcqCom", "www.icq.com");
    QFont link(QStringLiteral("MS Sans Serif"));
    link.setPointSizeF(8.25);
    link.setUnderline(true);
    lblIcqCom->setFont(link);
    QPalette blue = lblIcqCom->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblIcqCom->setPalette(blue);
    // Without tracking, a label gets move events only while a button is held down, so the pointer
    // would not change on plain hovering.
    lblIcqCom->setMouseTracking(true);
    // QLabel has no clicked signal, so the filter has to recognise the click.
    lblIcqCom->installEventFilter(this);
    place(lblIcqCom, 120, 3480, 1452, 252);
    cmdChangeUrl = new QPushButton(QStringLiteral("&Change URL"), this);
    cmdChangeUrl->setObjectName("cmdChangeUrl");
    place(cmdChangeUrl, 1680, 3360, 1332, 372);

    tmrOperation = new QTimer(this);
    tmrOperation->setObjectName("tmrOperation");
    tmrOperation->setInterval(250);

    // chkIC is left out because it must stay usable for the user to switch the rest on.
    enable({optJoin, lblIcIp, mskIcIp, cboICOpponent, cmdPlayerInfo, optHost, lblTic, cboTic, lblIcNumPlayer,
            cboICPlayers, lblIcsGames, lblIcqCom, cmdChangeUrl},
           false);

    // toggled also fires for the option that goes off, so the handlers run only for the one that
    // goes on. It fires for setChecked in code as well, not just for mouse clicks.
    connect(optJoin, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optJoin_Click();
    });
    connect(optHost, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optHost_Click();
    });
    connect(cboICOpponent, &ListCombo::Click, this, &ICPanel::cboICOpponent_Click);
    connect(mskIcIp, &QLineEdit::textChanged, this, &ICPanel::mskIcIp_Change);
    connect(cmdPlayerInfo, &QToolButton::clicked, this, &ICPanel::cmdPlayerInfo_Click);
    connect(cmdChangeUrl, &QPushButton::clicked, this, &ICPanel::cmdChangeUrl_Click);
    connect(tmrOperation, &QTimer::timeout, this, &ICPanel::tmrOperation_Timer);
}

void ICPanel::enableOptions()
{
    // The fields of both halves stay disabled here; they wait until Join or Host is chosen.
    enable({optJoin, optHost, lblIcsGames, lblIcqCom, cmdChangeUrl}, true);
}

void ICPanel::clearAndDisable()
{
    // Both options off at once, which an exclusive group would not allow.
    for (QRadioButton* option : {optJoin, optHost}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        option->setEnabled(false);
    }
    // An option going off runs no click handler, so both halves have to be reset explicitly.
    DisableICJoin();
    DisableICHost();
    DisableIcqLink();
}

void ICPanel::fillLists(const QString& iniText)
{
    cboTic->Clear();
    cboTic->AddItems({"1", "2", "4"});
    cboICPlayers->Clear();
    cboICPlayers->AddItems(numbers(2, 8));
    const std::optional<QString> tic =
        comln::icini::readKey(iniText, QStringLiteral("[Game Setup]"), QStringLiteral("Ticdup_ItemIndex="));
    // Without the key the lists are filled but no TICDUP item is chosen here.
    if (!tic) return;
    const QString index = tic->trimmed();
    // The stored value is an index and not the TICDUP number itself: "1" selects the item "2", and
    // "2" selects "4". The text is compared before converting because toInt() gives 0 for
    // unreadable text, which would wrongly select "1".
    if (index == QLatin1String("0") || index == QLatin1String("1") || index == QLatin1String("2"))
        cboTic->SetListIndex(index.toInt());
}

void ICPanel::fillOpponents()
{
    frmTelBook::fillOpponents(cboICOpponent);
}

void ICPanel::optJoin_Click()
{
    DisableICHost();
    enable({lblIcIp, mskIcIp, cboICOpponent, cmdPlayerInfo}, true);
    // Clearing a filled box already resets the opponent through mskIcIp_Change, but a box that is
    // empty sends no textChanged, so the list is reset separately below.
    mskIcIp->Clear();
    cboICOpponent->SetListIndex(-1);
}

void ICPanel::optHost_Click()
{
    // Resets the join half but leaves the host lists' selections alone, so a TICDUP item picked by
    // fillLists is still there.
    DisableICJoin();
    enable({lblTic, cboTic, lblIcNumPlayer, cboICPlayers}, true);
}

void ICPanel::DisableICHost()
{
    lblTic->setEnabled(false);
    cboTic->SetListIndex(-1);
    cboTic->setEnabled(false);
    lblIcNumPlayer->setEnabled(false);
    cboICPlayers->SetListIndex(-1);
    cboICPlayers->setEnabled(false);
}

void ICPanel::DisableICJoin()
{
    lblIcIp->setEnabled(false);
    mskIcIp->Clear();
    mskIcIp->setEnabled(false);
    cboICOpponent->SetListIndex(-1);
    cboICOpponent->setEnabled(false);
    cmdPlayerInfo->setEnabled(false);
}

void ICPanel::DisableIcqLink()
{
    enable({lblIcsGames, lblIcqCom, cmdChangeUrl}, false);
}

void ICPanel::cboICOpponent_Click()
{
    // No item is selected after a reset to -1, so there is no contact to look up.
    if (cboICOpponent->ListIndex() < 0) return;
    const QString ip = ContactList::field(cboICOpponent->Text(), ContactList::IP);
    // A contact without an address leaves the box as it is.
    if (!ip.isEmpty()) mskIcIp->SetText(ip);
}

void ICPanel::mskIcIp_Change()
{
    // Filling in a contact's address also lands here, but the text is then not blank, so the pick
    // stays. Editing part of the address keeps it too; only a fully emptied box drops it.
    if (mskIcIp->Text() == kEmptyIp) cboICOpponent->SetListIndex(-1);
}

void ICPanel::cmdPlayerInfo_Click()
{
    frmTelBook::showAndRefresh(window(), cboICOpponent);
}

void ICPanel::lblIcqCom_Click()
{
    const QString url = comln::ic::GetIcqGameUrl();
    // Checked again before opening, because the stored text need not have come through
    // cmdChangeUrl_Click.
    if (!comln::ic::isWebAddress(url)) {
        platform::MsgBox(url + " is not a web address.", platform::vbOKOnly | platform::vbExclamation,
                         "Morvane");
        return;
    }
    ucModule::ShellOpen(url);
}

void ICPanel::cmdChangeUrl_Click()
{
    bool ok = false;
    const QString answer = platform::Dialogs::instance()->inputBox(
        QStringLiteral("Please enter the new URL:"), QStringLiteral("New ICQ Game Request URL"),
        comln::ic::GetIcqGameUrl(), &ok);
    // Cancelling and confirming an empty box both keep the stored URL.
    if (!ok || answer.isEmpty()) return;
    if (!comln::ic::isWebAddress(answer)) {
        platform::MsgBox(answer + " is not a web address.", platform::vbOKOnly | platform::vbExclamation,
                         "Morvane");
        return;
    }
    platform::settings::SaveSetting(comln::ic::kUrlSection, comln::ic::kUrlKey, answer);
}

bool ICPanel::eventFilter(QObject* watched, QEvent* event)
{
    // While the link is disabled its events go on to the base class, so it neither changes the
    // pointer nor opens anything.
    if (watched == lblIcqCom && lblIcqCom->isEnabled()) {
        // Override cursors form a stack and moves arrive in quick succession. Setting one only
        // when there is none keeps the stack one deep, so a single restore is enough to undo it.
        if (event->type() == QEvent::MouseMove) {
            // The whole program's pointer, until a move over the panels takes it back.
            if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WhatsThisCursor);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lblIcqCom_Click();
            return true;
        }
    }
    return OptionPanel::eventFilter(watched, event);
}

void ICPanel::WaitOperation()
{
    // The timer must run before the loop starts: WaitForMoreEvents blocks until an event comes,
    // and the timeout is what is sure to end the wait after about 250 ms. Other events may wake
    // the loop earlier, which is why it tests the flag again.
    tmrOperation->start();
    while (!OperationDone)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tmrOperation->stop();
    // Reset for the next call, which would otherwise return at once.
    OperationDone = false;
}

void ICPanel::tmrOperation_Timer()
{
    OperationDone = true;
    tmrOperation->stop();
}
