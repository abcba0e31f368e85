#pragma once

/** Follows the unit through the restart that ends a firmware install: armed when the send
    completed, it waits for the unit to go and then for its version to be read again. The
    updater window stays open meanwhile and tells the user once the unit is back. Plain
    state, owned by the updater window; message thread. */
class FirmwareRestartWatch
{
public:
    void Arm() { m_state = State::waitingToGo; }
    void Disarm() { m_state = State::idle; }

    /** Armed and the unit not back yet. */
    bool IsWaiting() const { return m_state != State::idle; }

    /** One look at the connection; true once, on the look that finds the unit back with
        its version read after it had gone. */
    bool Step (bool connected, bool firmwareKnown)
    {
        if (m_state == State::waitingToGo && ! connected)
            m_state = State::waitingForVersion;
        else if (m_state == State::waitingForVersion && connected && firmwareKnown)
        {
            m_state = State::idle;
            return true;
        }
        return false;
    }

private:
    enum class State
    {
        idle,
        waitingToGo,
        waitingForVersion
    };
    State m_state = State::idle;
};
