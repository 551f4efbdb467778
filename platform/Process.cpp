/*
 * Builds command lines and starts programs detached: DOS programs inside DOSBox, Windows programs
 * through a runner, others directly. startProgram resolves the path, checks that the file exists
 * and, for DOS programs, vets the argument text and folders before dosboxArguments turns them into
 * batch lines. That order matters, because dosboxArguments does no checking of its own. A failure
 * comes back as text in StartResult, with started still false.
 */
#include "Process.h"

#include "Files.h"
#include "StartedPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform::process {

bool isDosProgram(const QString& path)
{
    // The suffix alone decides, in any case: "SETUP.EXE" counts, and the file is not opened.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "exe" || suffix == "com" || suffix == "bat";
}

QString dosboxProgram()
{
    const QString env = qEnvironmentVariable("MORVANE_DOSBOX");
    return env.isEmpty() ? QStringLiteral("dosbox") : env;
}

namespace {

// DOSBox runs each -c text as a batch line and expands %...% in it; "%%"
// reaches DOS as one "%".
QString batchLiteral(QString text)
{
    return text.replace('%', "%%");
}

QString dosQuoted(const QString& folder)
{
    // The quotes keep a folder name with blanks together as one argument of mount. A folder
    // "/games/50% off" becomes "/games/50%% off" here, so that DOSBox's expansion yields the real
    // name again.
    return '"' + batchLiteral(QDir::cleanPath(folder)) + '"';
}

} // namespace

QString dosFolderRefusal(const QString& folder)
{
    // The number is padded to two digits: a line feed, code 10, is reported as 0x0A.
    for (QChar c : folder) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return QString("DOSBox cannot use the folder %1: its name holds the control character 0x%2.")
                .arg(folder, QString::number(u, 16).toUpper().rightJustified(2, '0'));
    }
    if (folder.contains('"'))
        return QString("DOSBox cannot use the folder %1: its name holds a double quote.").arg(folder);
    return QString();
}

QStringList dosboxArguments(const QString& programPath, const QString& argumentText,
                            const QString& workingFolder, WindowStyle style)
{
    const QFileInfo program(programPath);
    // Without a working folder the program's own folder becomes drive C, so the comparison below
    // finds them equal and no drive D is mounted.
    const QString folder = workingFolder.isEmpty() ? program.absolutePath() : workingFolder;
    QStringList args{"-c", "mount c " + dosQuoted(folder), "-c", "c:"};
    QString command = program.fileName();
    // A program outside the working folder is reached through a second drive.
    if (QDir::cleanPath(program.absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) {
        // With working folder /games and program /games/tools/a.exe, C is /games, D is
        // /games/tools and the command becomes d:\a.exe. The current drive stays C, so the program
        // still starts in its working folder.
        args << "-c"
             << "mount d " + dosQuoted(program.absolutePath());
        command = "d:\\" + command;
    }
    const QString tail = argumentText.trimmed();
    if (!tail.isEmpty()) command += ' ' + tail;
    // MOUNT, IMGMOUNT and BOOT are refused from here on.
    args << "-c"
         << "z:\\config.com -securemode";
    // The mounts have to come before the secure mode line, and the program after it. The command
    // is doubled for "%" as a whole, once, so the program name and its arguments both arrive as
    // given. The final exit closes DOSBox when the program ends.
    args << "-c" << batchLiteral(command) << "-c"
         << "exit";
    if (style == WindowStyle::Maximized) args << "-fullscreen";
    return args;
}

StartResult startProgram(const QString& programPath, const QString& argumentText,
                         const QString& workingFolder, WindowStyle style)
{
    StartResult result;
    const QString program = files::resolvePath(programPath);
    if (!files::FileExists(program)) {
        result.error = programPath + " not found.";
        return result;
    }
    QString executable;
    QStringList args;
    if (isDosProgram(program)) {
        // DOS counts the blank that parts the tail from the program's name.
        const QString tail = argumentText.trimmed();
        // With the limit at 126, a trimmed tail of 125 characters passes (125 + 1 = 126) and one
        // of 126 is refused.
        if (!tail.isEmpty() && tail.size() + 1 > kDosArgumentLimit) {
            result.error = QString("The command line for %1 is longer than %2 characters.")
                               .arg(QFileInfo(program).fileName())
                               .arg(kDosArgumentLimit);
            return result;
        }
        // DOSBox's shell would take these as redirections and write files in the game folder.
        if (argumentText.contains(QRegularExpression("[<>|]"))) {
            result.error = QString("The command line for %1 holds \"<\", \">\" or \"|\", which DOS would "
                                   "take as a redirection.")
                               .arg(QFileInfo(program).fileName());
            return result;
        }
        const QString folder = workingFolder.isEmpty() ? QFileInfo(program).absolutePath() : workingFolder;
        // Both folders are checked because dosboxArguments may mount both, one as C and one as D.
        for (const QString& f : {folder, QFileInfo(program).absolutePath()}) {
            result.error = dosFolderRefusal(f);
            if (!result.error.isEmpty()) return result;
        }
        executable = dosboxProgram();
        args = dosboxArguments(program, argumentText, workingFolder, style);
    } else {
        executable = program;
        // Quotes have no grouping effect here: the text "a b", quotes included, becomes two
        // arguments, split at the blank.
        args = argumentText.split(' ', Qt::SkipEmptyParts);
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(executable, args, workingFolder, &pid)) {
        result.error = executable + " could not be started.";
        return result;
    }
    // The window backend names DOSBox's window after the program it runs.
    if (isDosProgram(program)) recordDosProgram(pid, program);
    result.started = true;
    result.pid = pid;
    return result;
}

QString windowsRunner()
{
    const QString named = qEnvironmentVariable("MORVANE_WINE");
    const QString runner = named.isEmpty() ? QStringLiteral("wine") : named;
    // A name with a slash is taken as a path and skips the PATH search.
    if (runner.contains('/')) return runner;
    const QString found = QStandardPaths::findExecutable(runner);
    // A name not found on PATH is returned unchanged, which lets startWindowsProgram name it in
    // its error.
    return found.isEmpty() ? runner : found;
}

StartResult startWindowsProgram(const QString& programPath, const QString& workingFolder, WindowStyle style)
{
    StartResult result;
    const QString program = files::resolvePath(programPath);
    if (!files::FileExists(program)) {
        result.error = program + " not found.";
        return result;
    }
    const QString runner = windowsRunner();
    if (!files::FileExists(runner)) {
        result.error = runner + " not found. It runs Windows programs.";
        return result;
    }
    // The runner's own "start /min" opens the program minimized; the name,
    // a file of the working folder, is one argument of its own.
    QStringList args{"start"};
    if (style == WindowStyle::Minimized) args << "/min";
    // The folder part is dropped, so workingFolder has to be the folder that holds the program.
    args << QFileInfo(program).fileName();
    QProcess process;
    process.setProgram(runner);
    process.setArguments(args);
    process.setWorkingDirectory(workingFolder);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        result.error = runner + " could not be started.";
        return result;
    }
    result.started = true;
    result.pid = pid;
    return result;
}

} // namespace platform::process
