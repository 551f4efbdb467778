/*
 * Stands in for the program's dialogs during a test. The answer methods queue replies; each dialog
 * override then passes its call to next(), which records it and takes the front reply if its kind
 * fits. When none fits, the test is marked as failed and the dialog returns a fallback, so the
 * code under test runs on. Afterwards messages() and showed() inspect the recorded calls.
 * FailingDialogs keeps no record and fails on each call it overrides. Nested ScriptedDialogs must
 * go in reverse order of creation, because each one reinstalls the one it found.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::MsgBox:
        return "message box";
    case ScriptedDialogs::Kind::InputBox:
        return "input box";
    case ScriptedDialogs::Kind::OpenFile:
        return "open file dialog";
    case ScriptedDialogs::Kind::SaveFile:
        return "save file dialog";
    case ScriptedDialogs::Kind::ChooseFolder:
        return "folder chooser";
    }
    return "dialog";
}

QString iconName(MsgIcon icon)
{
    switch (icon) {
    case vbNoIcon:
        return "vbNoIcon";
    case vbCritical:
        return "vbCritical";
    case vbQuestion:
        return "vbQuestion";
    case vbExclamation:
        return "vbExclamation";
    case vbInformation:
        return "vbInformation";
    }
    // A value without a name here is printed as its number, so a failure message still shows how
    // it differs.
    return QString::number(icon);
}

QString buttonsName(MsgButtons buttons)
{
    switch (buttons) {
    case vbOKOnly:
        return "vbOKOnly";
    case vbOKCancel:
        return "vbOKCancel";
    case vbAbortRetryIgnore:
        return "vbAbortRetryIgnore";
    case vbYesNoCancel:
        return "vbYesNoCancel";
    case vbYesNo:
        return "vbYesNo";
    case vbRetryCancel:
        return "vbRetryCancel";
    }
    return QString::number(buttons);
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    // Null records that no dialogs were installed; the destructor hands the same value back to
    // install().
    m_previous = Dialogs::isInstalled() ? Dialogs::instance() : nullptr;
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // One failure per leftover answer. ADD_FAILURE() does not leave the function, so the previous
    // dialogs are still reinstalled after it.
    for (const Answer& a : m_answers)
        ADD_FAILURE() << "scripted answer for a " << kindName(a.kind) << " was never asked for";
    Dialogs::install(m_previous);
}

ScriptedDialogs& ScriptedDialogs::answerMsg(MsgAnswer a)
{
    Answer ans(Kind::MsgBox);
    ans.msg = a;
    m_answers.append(ans);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInput(const QString& text, bool ok)
{
    Answer ans(Kind::InputBox);
    ans.text = text;
    ans.ok = ok;
    m_answers.append(ans);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFiles(const QStringList& files, int filterIndex)
{
    Answer ans(Kind::OpenFile);
    ans.files = files;
    ans.filterIndex = filterIndex;
    m_answers.append(ans);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerSave(const QString& file, int filterIndex)
{
    Answer ans(Kind::SaveFile);
    // An empty name must leave the list empty, which saveFile() reads as cancelled; a list holding
    // one empty string would count as a chosen file.
    if (!file.isEmpty()) ans.files = QStringList{file};
    ans.filterIndex = filterIndex;
    m_answers.append(ans);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFolder(const QString& folder)
{
    Answer ans(Kind::ChooseFolder);
    ans.text = folder;
    m_answers.append(ans);
    return *this;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Call& c : m_calls)
        if (c.kind == Kind::MsgBox) out << c.text;
    return out;
}

testing::AssertionResult ScriptedDialogs::showed(int index, const Message& expected) const
{
    // With 3 calls, -1 gives 3 - 1 = 2, the last one, while -4 gives -1 and is refused below.
    const int at = index < 0 ? int(m_calls.size()) + index : index;
    if (at < 0 || at >= m_calls.size())
        return testing::AssertionFailure() << "no call " << index << " among " << m_calls.size();
    const Call& c = m_calls[at];
    // The index counts calls of all kinds: for a message box shown after an input box it is 1, and
    // 0 fails here.
    if (c.kind != Kind::MsgBox)
        return testing::AssertionFailure()
               << "call " << index << " is not a message box: " << kindName(c.kind) << " \""
               << c.text.toStdString() << '"';
    testing::AssertionResult result = testing::AssertionSuccess();
    // The first difference turns the success into a failure with a heading and later ones add a
    // line to it, so one run names all differing fields. The default button and the details are
    // not compared; they can be read from calls().
    const auto differs = [&](const char* field, const QString& shown, const QString& wanted) {
        if (result) result = testing::AssertionFailure() << "message box " << index << ":";
        result << "\n  " << field << " \"" << shown.toStdString() << "\", expected \"" << wanted.toStdString()
               << '"';
    };
    if (c.text != expected.text) differs("text", c.text, expected.text);
    if (c.icon != expected.icon) differs("icon", iconName(c.icon), iconName(expected.icon));
    if (c.title != expected.title) differs("title", c.title, expected.title);
    if (c.buttons != expected.buttons)
        differs("buttons", buttonsName(c.buttons), buttonsName(expected.buttons));
    return result;
}

bool ScriptedDialogs::next(Kind kind, const Call& call, Answer* out)
{
    // Recorded before the check, so an unexpected dialog also has its place in calls() and the
    // indexes follow what was shown.
    m_calls.append(call);
    // On a mismatch the front answer stays queued. If an input answer is first and a message box
    // comes up, the box fails, but an input box after it still gets its answer.
    if (m_answers.isEmpty() || m_answers.first().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << call.text.toStdString()
                      << "\" (title \"" << call.title.toStdString() << "\")";
        return false;
    }
    *out = m_answers.takeFirst();
    return true;
}

MsgAnswer ScriptedDialogs::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                                  int defaultButton)
{
    Call c{Kind::MsgBox, text, title, buttons, icon, defaultButton, {}, {}};
    Answer a(Kind::MsgBox);
    if (!next(Kind::MsgBox, c, &a)) return buttons == vbOKOnly ? vbOK : vbCancel;
    return a.msg;
}

MsgAnswer ScriptedDialogs::msgBoxWithDetails(const QString& text, const QString& details, MsgButtons buttons,
                                             MsgIcon icon, const QString& title)
{
    // Draws on the same queue as msgBox(), so answerMsg() scripts both; the details are kept in
    // the recorded call.
    Call c{Kind::MsgBox, text, title, buttons, icon, 0, {}, details};
    Answer a(Kind::MsgBox);
    if (!next(Kind::MsgBox, c, &a)) return buttons == vbOKOnly ? vbOK : vbCancel;
    return a.msg;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                  bool* ok)
{
    Call c{Kind::InputBox, prompt, title, vbOKOnly, vbNoIcon, 0, {}, {}};
    // The offered default text has no field of its own in Call; a test finds it in
    // request.fileName.
    c.request.fileName = defaultText;
    Answer a(Kind::InputBox);
    const bool got = next(Kind::InputBox, c, &a);
    // The caller may pass no ok pointer. A scripted text counts only with ok set:
    // answerInput("abc", false) yields an empty string.
    if (ok) *ok = got && a.ok;
    return got && a.ok ? a.text : QString();
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    Call c{Kind::OpenFile, request.title, request.title, vbOKOnly, vbNoIcon, 0, request, {}};
    Answer a(Kind::OpenFile);
    FileDialogResult r;
    // next() has to run first, so that a scripted cancel is also recorded and used up; r then goes
    // back untouched.
    if (!next(Kind::OpenFile, c, &a) || a.files.isEmpty()) return r;
    r.ok = true;
    r.files = a.files;
    r.filterIndex = a.filterIndex;
    return r;
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    Call c{Kind::SaveFile, request.title, request.title, vbOKOnly, vbNoIcon, 0, request, {}};
    Answer a(Kind::SaveFile);
    FileDialogResult r;
    if (!next(Kind::SaveFile, c, &a) || a.files.isEmpty()) return r;
    r.ok = true;
    r.files = a.files;
    r.filterIndex = a.filterIndex;
    return r;
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString& initialFolder)
{
    Call c{Kind::ChooseFolder, title, title, vbOKOnly, vbNoIcon, 0, {}, {}};
    c.request.initialFolder = initialFolder;
    Answer a(Kind::ChooseFolder);
    // With no ok flag here, a scripted cancel and a missing answer both come out as an empty
    // string.
    return next(Kind::ChooseFolder, c, &a) ? a.text : QString();
}

namespace {

void unscripted(const char* kind, const QString& text, const QString& title)
{
    ADD_FAILURE() << "dialog outside a scripted block: " << kind << " \"" << text.toStdString()
                  << "\" (title \"" << title.toStdString() << "\")";
}

} // namespace

// The fallbacks here match those of ScriptedDialogs, so the code under test takes the same path
// after an unexpected dialog in either case.
MsgAnswer FailingDialogs::msgBox(const QString& text, MsgButtons buttons, MsgIcon, const QString& title, int)
{
    unscripted("message box", text, title);
    return buttons == vbOKOnly ? vbOK : vbCancel;
}

QString FailingDialogs::inputBox(const QString& prompt, const QString& title, const QString&, bool* ok)
{
    unscripted("input box", prompt, title);
    if (ok) *ok = false;
    return QString();
}

FileDialogResult FailingDialogs::openFile(const FileDialogRequest& request)
{
    unscripted("open file dialog", request.title, request.title);
    return {};
}

FileDialogResult FailingDialogs::saveFile(const FileDialogRequest& request)
{
    unscripted("save file dialog", request.title, request.title);
    return {};
}

QString FailingDialogs::chooseFolder(const QString& title, const QString&)
{
    unscripted("folder chooser", title, title);
    return QString();
}
