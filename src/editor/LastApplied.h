#pragma once

/** What a panel last put on screen from a cheap input (a number, an id, a small struct):
    the main window's tick asks again 30 times a second, and formatting or applying the
    same state again costs more than comparing it. Forget() when the widgets were made
    anew or something else may have changed what they show. Owned by its panel; the
    panel's thread. */
template <typename Value>
class LastApplied
{
public:
    /** True (and the value kept) when it differs from the last one or none is kept. */
    bool Changed (const Value& value)
    {
        if (m_known && m_value == value)
            return false;
        m_value = value;
        m_known = true;
        return true;
    }

    void Forget() { m_known = false; }

private:
    Value m_value {};
    bool m_known = false;
};
