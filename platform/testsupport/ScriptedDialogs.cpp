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

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    m_previous = Dialogs::isInstalled() ? Dialogs::instance() : nullptr;
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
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

bool ScriptedDialogs::next(Kind kind, const Call& call, Answer* out)
{
    m_calls.append(call);
    const Kind want = kind == Kind::SaveFile ? Kind::OpenFile : kind;
    if (m_answers.isEmpty() || m_answers.first().kind != want) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << call.text.toStdString()
                      << "\" (title \"" << call.title.toStdString() << "\")";
        return false;
    }
    *out = m_answers.takeFirst();
    return true;
}

MsgAnswer ScriptedDialogs::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    Call c{Kind::MsgBox, text, title, buttons, icon, {}};
    Answer a(Kind::MsgBox);
    if (!next(Kind::MsgBox, c, &a)) return buttons == vbOKOnly ? vbOK : vbCancel;
    return a.msg;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                  bool* ok)
{
    Call c{Kind::InputBox, prompt, title, vbOKOnly, vbNoIcon, {}};
    c.request.fileName = defaultText;
    Answer a(Kind::InputBox);
    const bool got = next(Kind::InputBox, c, &a);
    if (ok) *ok = got && a.ok;
    return got && a.ok ? a.text : QString();
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    Call c{Kind::OpenFile, request.title, request.title, vbOKOnly, vbNoIcon, request};
    Answer a(Kind::OpenFile);
    FileDialogResult r;
    if (!next(Kind::OpenFile, c, &a) || a.files.isEmpty()) return r;
    r.ok = true;
    r.files = a.files;
    r.filterIndex = a.filterIndex;
    return r;
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    Call c{Kind::SaveFile, request.title, request.title, vbOKOnly, vbNoIcon, request};
    Answer a(Kind::OpenFile);
    FileDialogResult r;
    if (!next(Kind::SaveFile, c, &a) || a.files.isEmpty()) return r;
    r.ok = true;
    r.files = a.files;
    r.filterIndex = a.filterIndex;
    return r;
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString& initialFolder)
{
    Call c{Kind::ChooseFolder, title, title, vbOKOnly, vbNoIcon, {}};
    c.request.initialFolder = initialFolder;
    Answer a(Kind::ChooseFolder);
    return next(Kind::ChooseFolder, c, &a) ? a.text : QString();
}
