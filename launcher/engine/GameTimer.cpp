/*
 * Tracks play time against a limit in whole minutes. applySetup readies the display, launched or
 * start sets the timer running, and each tick adds a minute until the limit starts the beep, which
 * lasts until cancel.
 */
#include "GameTimer.h"

void GameTimer::applySetup()
{
    // Without a limit there is nothing to time.
    if (GameTimerOff || GameTimerMinutes <= 0) {
        cancel();
        return;
    }
    m_elapsedMs = 0;
    m_caption = "Game Timer: " + QString::number(GameTimerMinutes);
    if (GameTimerForce) m_caption += " /F";
    m_shown = true;
}

void GameTimer::cancel()
{
    GameTimerOff = true;
    GameTimerMinutes = 0;
    GameTimerForce = false;
    m_elapsedMs = 0;
    m_caption.clear();
    m_shown = false;
    m_running = false;
    m_beeping = false;
}

void GameTimer::pause()
{
    if (!m_running) return;
    m_running = false;
    m_caption += kPauseMark;
}

void GameTimer::start()
{
    if (!m_shown) return;
    // The caption's ending is what records a pause, so the mark must come off exactly once.
    if (paused()) m_caption.chop(int(qstrlen(kPauseMark)));
    m_running = true;
}

void GameTimer::launched()
{
    if (GameTimerMinutes <= 0 || m_running) return;
    start();
}

GameTimer::Tick GameTimer::tick(bool dialogOpen)
{
    if (GameTimerMinutes <= 0) {
        m_running = false;
        return Tick::Stopped;
    }
    m_elapsedMs += kTickMs;
    if (m_elapsedMs < qint64(GameTimerMinutes) * kTickMs) return Tick::Counted;
    // With a limit of 2, the second tick expires; counting from zero again makes the next expiry
    // two minutes later.
    m_elapsedMs = 0;
    m_beeping = true;
    if (dialogOpen) {
        m_running = false;
        return Tick::Stopped;
    }
    return Tick::Expired;
}

bool GameTimer::beepTick()
{
    if (!m_beeping) return false;
    ++m_beeps;
    return true;
}
