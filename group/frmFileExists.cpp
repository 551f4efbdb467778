/*
 * Asks whether an existing file may be written over and turns the clicked button into a
 * FileExistsAnswer. Each button raises its own flag and hides the window, which ends exec(); ask()
 * then reads the flags, clears them and returns the answer. The same window serves one question
 * after another until finished() drops it, and a later ask() builds a new one.
 */
#include "frmFileExists.h"

#include "FormPlacement.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmFileExists::frmFileExists(QWidget* parent) : QDialog(parent, kFixedDialogFlags)
{
    setObjectName("frmFileExists");
    setWindowTitle("File Exists");
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
    Image1->setFixedSize(16, 16);
    Label1 = new QLabel("This file already exists in the directory. Overwrite existing file?", this);
    Label1->setObjectName("Label1");
    auto* fraSpc = new QFrame(this);
    fraSpc->setObjectName("fraSpc");
    fraSpc->setFrameShape(QFrame::HLine);
    fraSpc->setFrameShadow(QFrame::Sunken);

    // One builder serves the four buttons; the pointer to member says which flag a click raises.
    // Auto-default is off so that a button with the focus does not take over as the default, which
    // stays with cmdNo.
    auto button = [this](const char* name, const QString& caption, bool frmFileExists::*answer) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, answer] {
            this->*answer = true;
            hide();
        });
        return b;
    };
    cmdYes = button("cmdYes", "&Yes", &frmFileExists::bYes);
    cmdYesAll = button("cmdYesAll", "Y&es to All", &frmFileExists::bYesAll);
    cmdNo = button("cmdNo", "&No", &frmFileExists::bNo);
    cmdNoAll = button("cmdNoAll", "No to &All", &frmFileExists::bNoAll);
    cmdNo->setDefault(true);

    auto* question = new QHBoxLayout;
    question->addWidget(Image1);
    question->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdYes, cmdYesAll, cmdNo, cmdNoAll})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(question);
    layout->addWidget(fraSpc);
    layout->addLayout(buttons);

    setTabOrder(cmdYes, cmdYesAll);
    setTabOrder(cmdYesAll, cmdNo);
    setTabOrder(cmdNo, cmdNoAll);

    setFixedDialogSize(this, 4890, 1425);
    centreOnScreen(this);
}

void frmFileExists::ResetValues()
{
    bYes = bYesAll = bNo = bNoAll = false;
}

void frmFileExists::keyPressEvent(QKeyEvent* event)
{
    // No button answers Escape, so it must not close the question either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

FileExistsDialog::~FileExistsDialog() = default;

void FileExistsDialog::load()
{
    if (!m_dialog) m_dialog = std::make_unique<frmFileExists>(m_owner);
}

modGroup::FileExistsAnswer FileExistsDialog::ask(const QString& caption)
{
    using modGroup::FileExistsAnswer;
    load();
    // Read before the arrow is pushed, since the push itself would make this true. Override
    // cursors stack, so the one push here needs exactly one restore below.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    m_dialog->setWindowTitle(caption);
    m_dialog->exec();
    // Stays None when the window goes by its close box, which raises no flag.
    FileExistsAnswer answer = FileExistsAnswer::None;
    if (m_dialog->bYes) answer = FileExistsAnswer::Yes;
    if (m_dialog->bYesAll) answer = FileExistsAnswer::YesToAll;
    if (m_dialog->bNo) answer = FileExistsAnswer::No;
    if (m_dialog->bNoAll) answer = FileExistsAnswer::NoToAll;
    // The window is reused, so a flag left up would reach the next question: after No for one
    // file, Yes for the next would still give No, because bNo is tested after bYes.
    m_dialog->ResetValues();
    if (waiting) QApplication::restoreOverrideCursor();
    return answer;
}

void FileExistsDialog::finished()
{
    m_dialog.reset();
}
