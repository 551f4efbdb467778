#pragma once

#include <QString>

// The game timer's state: the limit the set-up dialog hands back, the
// elapsed running time, and whether the minute tick and the beep run. The
// control mirrors running() and beeping() onto its two timers after each call.
class GameTimer
{
public:
    static constexpr int kTickMs = 60000;
    static constexpr int kBeepMs = 2000;

    // What the set-up dialog hands back.
    int GameTimerMinutes = 0;
    bool GameTimerOff = false;
    bool GameTimerForce = false;

    // Applies the dialog's result: off (or no limit) switches everything off,
    // else the display is rebuilt and the elapsed time restarts.
    void applySetup();
    void cancel();
    void pause();
    void start();
    // A game was launched: a set timer runs, a paused one resumes; a running
    // one goes on with its pending minute.
    void launched();

    enum class Tick { Counted, Expired, Stopped };
    // One minute of play. Expired: the limit is reached, the beep starts and
    // the caller shows the dialog. While that dialog is still open the tick
    // stops instead (Stopped), the display and the beep stay.
    Tick tick(bool dialogOpen);
    // One tick of the beep timer; true when a beep is due.
    bool beepTick();

    bool running() const { return m_running; }
    bool beeping() const { return m_beeping; }
    bool shown() const { return m_shown; }
    bool paused() const { return m_caption.endsWith(kPauseMark); }
    QString caption() const { return m_caption; }
    qint64 elapsedMs() const { return m_elapsedMs; }
    int beeps() const { return m_beeps; }

    // The menu items "Timer Cancel", "Timer Pause", "Timer Start" ("Setup" is always on).
    bool cancelEnabled() const { return m_shown; }
    bool pauseEnabled() const { return m_shown && m_running; }
    bool startEnabled() const { return m_shown && !m_running && paused(); }

private:
    static constexpr auto kPauseMark = "   P";

    qint64 m_elapsedMs = 0;
    bool m_running = false;
    bool m_beeping = false;
    bool m_shown = false;
    QString m_caption;
    int m_beeps = 0;
};
