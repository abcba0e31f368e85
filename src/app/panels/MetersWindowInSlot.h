/*
 * Adapts the I/O meters window to its slot and lays out the device's meters. Window calls go to
 * the window, while meter setup and the pending count go to the panel inside it. SetupMeters works
 * through the slot interface alone, so it runs on a placeholder as well.
 */
#pragma once

#include "app/panels/MetersWindowSlot.h"
#include "editor/block/MetersWindow.h"

/** The I/O meters window in its slot. Owned by the main content; message thread. */
class MetersWindowInSlot final : public MetersWindowSlot
{
public:
    explicit MetersWindowInSlot (const MetersPanel::SERVICES& services) : m_window (services) {}

    MetersWindow& GetWindow() { return m_window; }

    juce::Component* GetComponent() override { return &m_window; }
    /* Takes the window's own close handler, so closing from code follows the same path as its
       button. */
    void PressCloseButton() override { m_window.closeButtonPressed(); }
    void PeriodicUpdate() override { m_window.UpdateFromDevice(); }
    bool HasRequestOut() override { return m_window.GetPanel().GetNumPending() > 0; }
    void SetConnected (bool connected) override { m_window.SetConnected (connected); }
    void Open (const DEVICE_INFO& info) override { m_window.Open (info); }
    void ClearMeters() override { m_window.GetPanel().ClearMeters(); }
    void AddMeter (int section, int meter, int secondMeter, const juce::String& label,
                   const juce::String& secondLabel) override
    {
        m_window.GetPanel().AddMeter (section, meter, secondMeter, label, secondLabel);
    }

private:
    MetersWindow m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MetersWindowInSlot)
};

/** The device's sixteen meter pairs: analog in (INST alone, then 2-4 L/R), analog out,
    USB in and USB out. */
inline void SetupMeters (MetersWindowSlot& meters)
{
    /* Clearing first lets the setup run again without doubling the meters. */
    meters.ClearMeters();
    /* INST stands alone: -1 means no second meter, so index 1 is not used. */
    meters.AddMeter (0, 0, -1, "INST", {});
    /* Starts at 1 because INST took the first place: pair 1 gives meters 2 and 3, labelled 2L and
       2R, and pair 3 gives 6 and 7. */
    for (int pair = 1; pair < 4; ++pair)
        meters.AddMeter (0, 2 * pair, 2 * pair + 1, juce::String (pair + 1) + "L", juce::String (pair + 1) + "R");
    /* Analog out follows at 8: pair 0 gives 8 and 9, pair 3 gives 14 and 15. */
    for (int pair = 0; pair < 4; ++pair)
        meters.AddMeter (1, 8 + 2 * pair, 9 + 2 * pair, juce::String (pair + 1) + "L", juce::String (pair + 1) + "R");
    for (int section = 2; section < 4; ++section)
        for (int pair = 0; pair < 4; ++pair)
        {
            /* USB in starts at 16 and USB out at 24. Section 3, pair 3 gives 30 and 31, labelled 7
               and 8, since USB channels are numbered singly. */
            const int first = (section == 2 ? 16 : 24) + 2 * pair;
            meters.AddMeter (section, first, first + 1, juce::String (2 * pair + 1), juce::String (2 * pair + 2));
        }
}
