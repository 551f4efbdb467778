/*
 * Tests two dialogs: the modal question about an existing file and the non-modal form for the
 * extraction chunk size. ask() does not return until the question is answered, so each answer is
 * given by a timer set beforehand. The size form reads the ExtractSize setting when it loads and
 * writes it on OK. A closed form is freed by a deferred delete, which unloadDeleted() has to carry
 * out before the next form can be a new one.
 */
#include "ListCombo.h"
#include "Settings.h"
#include "TestEnv.h"
#include "frmFileExists.h"
#include "frmOptimize.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using modGroup::FileExistsAnswer;

namespace {

frmFileExists* shownQuestion()
{
    // The question's window is kept between two questions, so it may exist while hidden; a visible
    // one is wanted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmFileExists*>(w); d && d->isVisible()) return d;
    return nullptr;
}

void pressKey(QWidget* w, int key)
{
    // Sends the key straight to the widget and waits for it to be handled, so the window needs no
    // keyboard focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// The label shows its whole text at the size the dialog gives it.
bool textFits(QLabel* label)
{
    // A wrapped label can run out of height at its given width. One without wrapping can run out
    // of width instead.
    if (label->wordWrap()) return label->height() >= label->heightForWidth(label->width());
    return label->width() >= label->sizeHint().width();
}

void unloadDeleted()
{
    // Deferred deletes normally wait for an event loop, and between two steps of a test none is
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(FileExistsDialog, EachWayOfAnsweringGivesItsAnswer)
{
    QWidget owner;
    const struct {
        const char* how;
        std::function<void(frmFileExists*)> answer;
        FileExistsAnswer expected;
    } cases[] = {
        {"Yes", [](frmFileExists* d) { d->cmdYes->click(); }, FileExistsAnswer::Yes},
        {"Yes to All", [](frmFileExists* d) { d->cmdYesAll->click(); }, FileExistsAnswer::YesToAll},
        {"No", [](frmFileExists* d) { d->cmdNo->click(); }, FileExistsAnswer::No},
        {"No to All", [](frmFileExists* d) { d->cmdNoAll->click(); }, FileExistsAnswer::NoToAll},
        {"Enter", [](frmFileExists* d) { pressKey(d, Qt::Key_Return); }, FileExistsAnswer::No},
        {"Escape does nothing",
         [](frmFileExists* d) {
             // Escape must leave the question open, so the lambda goes on to press Yes. Without
             // that, ask() would never return; hence the expected answer is Yes.
             pressKey(d, Qt::Key_Escape);
             EXPECT_TRUE(d->isVisible());
             d->cmdYes->click();
         },
         FileExistsAnswer::Yes},
        {"close box", [](frmFileExists* d) { d->close(); }, FileExistsAnswer::None},
    };
    FileExistsDialog question(&owner);
    QPointer<frmFileExists> first;
    for (const auto& c : cases) {
        QString caption;
        // The timer fires once ask() runs its event loop. Capturing by reference works because
        // ask() returns before this round's variables go away.
        QTimer::singleShot(0, [&] {
            frmFileExists* d = shownQuestion();
            ASSERT_NE(d, nullptr) << c.how;
            caption = d->windowTitle();
            EXPECT_TRUE(textFits(d->Label1));
            EXPECT_EQ(d->parentWidget(), &owner);
            if (!first) first = d;
            // The first round stores the window and the later ones compare with it, so a question
            // that builds a new window each time would fail here.
            EXPECT_EQ(d, first.data()) << "one dialog for the whole call";
            c.answer(d);
        });
        EXPECT_EQ(question.ask("GAME.CON already exists!"), c.expected) << c.how;
        EXPECT_EQ(caption, "GAME.CON already exists!");
        // The flags are cleared after each answer. Otherwise an earlier Yes could turn the close
        // box, which must give None, into an answer.
        EXPECT_FALSE(first->bYes || first->bYesAll || first->bNo || first->bNoAll) << c.how;
    }
    EXPECT_EQ(first->Label1->text(), "This file already exists in the directory. Overwrite existing file?");
    // The & marks the shortcut letter. Y, E, N and A differ, so no two buttons share one.
    EXPECT_EQ(first->cmdYes->text(), "&Yes");
    EXPECT_EQ(first->cmdYesAll->text(), "Y&es to All");
    EXPECT_EQ(first->cmdNo->text(), "&No");
    EXPECT_EQ(first->cmdNoAll->text(), "No to &All");
    question.finished();
    // finished() frees the window right away, with no need for unloadDeleted().
    EXPECT_TRUE(first.isNull());
}

namespace {

const char kInfo[] =
    "Group file extraction is typically performed by reading 'chunks' of the file, one piece at a time. When "
    "all "
    "of the chunks are read, the file is written to disk. Computers with less RAM and Virtual Memory (VM) "
    "can "
    "read only small chunks at a time. Computers with larger amounts of RAM and VM work well with larger "
    "chunks. "
    "Bexlar extracted 512 bytes of data in each chunk. Most Pentium class computers can easily extract the "
    "entire file at once. By changing the values below, you can optimize the extraction of files for your "
    "particular computer.";

QString stored()
{
    // The default tells a setting that was never stored from one stored as empty text.
    return platform::settings::GetSetting("Prefs", "ExtractSize", "<missing>");
}

} // namespace

TEST(Optimize, ShowsItsTextsAndTheStoredChoice)
{
    TestEnv env;
    frmOptimize* d = frmOptimize::ShowInstance();
    EXPECT_EQ(d->windowTitle(), "Optimize Extraction");
    for (QLabel* label : {d->lblInfo, d->lblSize, d->lblSizeInfo, d->lblEntire})
        EXPECT_TRUE(textFits(label)) << label->objectName().toStdString();
    EXPECT_EQ(d->findChild<QGroupBox*>("fraInfo")->title(), "Information:");
    EXPECT_EQ(d->lblInfo->text(), kInfo);
    EXPECT_EQ(d->optSize->text(), "Extract files at");
    EXPECT_EQ(d->lblSize->text(), "bytes per chunk");
    EXPECT_EQ(d->lblSizeInfo->text(),
              "* A setting that is too low or too high will cause the extraction process to slow down.");
    EXPECT_EQ(d->optEntire->text(), "Extract the entire file in 1 chunk, regardless of size");
    EXPECT_EQ(d->lblEntire->text(),
              "* Using this option may cause the extraction process to be very slow for some computers.");
    EXPECT_EQ(d->cmdOk->text(), "&OK");
    EXPECT_EQ(d->cmdCancel->text(), "&Cancel");
    // The sizes double from 512 on. Their positions matter to the next test, where entry 7 stands
    // for 65536 and entry 0 for 512.
    QStringList items;
    for (int i = 0; i < d->cboSize->ListCount(); ++i)
        items << d->cboSize->List(i);
    EXPECT_EQ(items,
              QStringList({"512", "1024", "2048", "4096", "8192", "16384", "32768", "65536", "131072"}));
    EXPECT_FALSE(d->cboSize->isEditable());

    // Nothing stored: the whole-file choice, the size row disabled and unselected.
    EXPECT_TRUE(d->optEntire->isChecked());
    EXPECT_FALSE(d->cboSize->isEnabled());
    EXPECT_FALSE(d->lblSize->isEnabled());
    EXPECT_FALSE(d->lblSizeInfo->isEnabled());
    EXPECT_TRUE(d->lblEntire->isEnabled());
    EXPECT_EQ(d->cboSize->ListIndex(), -1);
    // OK without a change still writes the setting, so the absent value becomes "Full".
    d->cmdOk->click();
    EXPECT_EQ(stored(), "Full");

    // A number selects the size option even if the list lacks it: 3000 does so and shows no size.
    // "Full", empty text and text that is no number select the whole file.
    const struct {
        const char* value;
        bool sizeChosen;
        QString shown;
    } cases[] = {{"16384", true, "16384"}, {"512", true, "512"}, {"3000", true, ""},
                 {"Full", false, ""},      {"", false, ""},      {"abc", false, ""}};
    for (const auto& c : cases) {
        // Frees the form closed just before; while it exists, ShowInstance() could hand it back
        // without reading the new setting.
        unloadDeleted();
        platform::settings::SaveSetting("Prefs", "ExtractSize", c.value);
        frmOptimize* o = frmOptimize::ShowInstance();
        EXPECT_EQ(o->optSize->isChecked(), c.sizeChosen) << c.value;
        EXPECT_EQ(o->cboSize->isEnabled(), c.sizeChosen) << c.value;
        EXPECT_EQ(o->lblEntire->isEnabled(), !c.sizeChosen) << c.value;
        EXPECT_EQ(o->cboSize->Text(), c.shown) << c.value;
        o->cmdCancel->click();
        // Cancel leaves the stored text untouched, even one like "abc" that the form could not
        // use.
        EXPECT_EQ(stored(), c.value);
    }
    unloadDeleted();
}

TEST(Optimize, OkStoresTheChoiceAndEveryOtherWayOutStoresNothing)
{
    TestEnv env;
    frmOptimize* d = frmOptimize::ShowInstance();
    d->optSize->setChecked(true);
    EXPECT_TRUE(d->cboSize->isEnabled());
    EXPECT_FALSE(d->lblEntire->isEnabled());
    d->cboSize->SetListIndex(7);
    d->cmdOk->click();
    EXPECT_EQ(stored(), "65536");

    // The size option without a size stores the empty text, read back as whole files.
    unloadDeleted();
    d = frmOptimize::ShowInstance();
    EXPECT_EQ(d->cboSize->Text(), "65536");
    // Position -1 means that no size is selected, while the size option itself stays checked.
    d->cboSize->SetListIndex(-1);
    d->cmdOk->click();
    EXPECT_EQ(stored(), "");
    unloadDeleted();
    d = frmOptimize::ShowInstance();
    EXPECT_TRUE(d->optEntire->isChecked());

    const std::function<void(frmOptimize*)> ways[] = {
        [](frmOptimize* o) { o->cmdCancel->click(); },
        [](frmOptimize* o) { pressKey(o, Qt::Key_Escape); },
        [](frmOptimize* o) { o->close(); },
    };
    for (const auto& leave : ways) {
        unloadDeleted();
        // In the first round this is the form still open from above; in later rounds it is a new
        // one.
        frmOptimize* o = frmOptimize::ShowInstance();
        o->optSize->setChecked(true);
        // Picks 512, so a way out that did store something would replace the empty text checked
        // below.
        o->cboSize->SetListIndex(0);
        // Becomes null when the form is deleted, which shows that closing also frees it.
        QPointer<frmOptimize> watch(o);
        leave(o);
        unloadDeleted();
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(stored(), "");
    }
}

TEST(Optimize, OneInstanceAtATime)
{
    TestEnv env;
    frmOptimize* first = frmOptimize::ShowInstance();
    // Serves as a marker: with nothing stored, a reload would go back to the whole-file option.
    first->optSize->setChecked(true);
    // Showing it again brings the same dialog forward without reloading it.
    EXPECT_EQ(frmOptimize::ShowInstance(), first);
    EXPECT_TRUE(first->optSize->isChecked());
    EXPECT_EQ(frmOptimize::instance(), first);
    EXPECT_FALSE(first->isModal());
    first->cmdCancel->click();
    unloadDeleted();
    EXPECT_EQ(frmOptimize::instance(), nullptr);
    frmOptimize* second = frmOptimize::ShowInstance();
    // The choice made in the first form was cancelled, so the new one loads the whole-file option
    // again.
    EXPECT_TRUE(second->optEntire->isChecked());
    second->cmdCancel->click();
    unloadDeleted();
}
