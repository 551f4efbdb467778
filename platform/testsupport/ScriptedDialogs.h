#pragma once

#include "../Dialogs.h"

#include <QList>

#include <gtest/gtest.h>

// A message box as the user sees it.
struct Message {
    QString text;
    platform::MsgIcon icon = platform::vbNoIcon;
    QString title = "Morvane";
    platform::MsgButtons buttons = platform::vbOKOnly;
};

// Dialogs answered in advance. Every call is recorded; a dialog that no
// answer was scripted for fails the test, and so does an answer still unused
// when the block ends. Installs itself while alive; outside such a block the
// test main's dialogs fail every call.
class ScriptedDialogs : public platform::Dialogs
{
public:
    enum class Kind { MsgBox, InputBox, OpenFile, SaveFile, ChooseFolder };

    struct Call {
        Kind kind;
        QString text; // message, prompt or file dialog title
        QString title;
        platform::MsgButtons buttons = platform::vbOKOnly;
        platform::MsgIcon icon = platform::vbNoIcon;
        int defaultButton = 0; // message boxes: from 0, in button order
        platform::FileDialogRequest request;
        QString details; // message boxes: the part shown where it scrolls
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Script the next answers, in order.
    ScriptedDialogs& answerMsg(platform::MsgAnswer a);
    ScriptedDialogs& answerInput(const QString& text, bool ok = true);
    ScriptedDialogs& answerFiles(const QStringList& files,
                                 int filterIndex = 1);                     // open dialog; empty: cancelled
    ScriptedDialogs& answerSave(const QString& file, int filterIndex = 1); // save dialog; empty: cancelled
    ScriptedDialogs& answerFolder(const QString& folder);                  // empty: cancelled

    const QList<Call>& calls() const { return m_calls; }
    QStringList messages() const; // texts of the message boxes, in order
    // Whether call `index` (from 0; -1 the last) is a message box showing
    // `expected`; names the fields that differ when it is not.
    testing::AssertionResult showed(int index, const Message& expected) const;
    int pending() const { return int(m_answers.size()); }
    void clear() { m_calls.clear(); }

    platform::MsgAnswer msgBox(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const QString& title, int defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     bool* ok) override;
    platform::FileDialogResult openFile(const platform::FileDialogRequest& request) override;
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& initialFolder) override;
    platform::MsgAnswer msgBoxWithDetails(const QString& text, const QString& details,
                                          platform::MsgButtons buttons, platform::MsgIcon icon,
                                          const QString& title) override;

private:
    struct Answer {
        explicit Answer(Kind k) : kind(k) {}
        Kind kind;
        platform::MsgAnswer msg = platform::vbOK;
        QString text;
        bool ok = true;
        QStringList files;
        int filterIndex = 1;
    };
    bool next(Kind kind, const Call& call, Answer* out);

    QList<Call> m_calls;
    QList<Answer> m_answers;
    platform::Dialogs* m_previous = nullptr;
};

// Installed by the test main: any dialog outside a scripted block fails.
class FailingDialogs : public platform::Dialogs
{
public:
    platform::MsgAnswer msgBox(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                               const QString& title, int defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     bool* ok) override;
    platform::FileDialogResult openFile(const platform::FileDialogRequest& request) override;
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& initialFolder) override;
};
