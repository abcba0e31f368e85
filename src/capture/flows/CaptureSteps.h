#pragma once

#include "capture/kit/Session.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** The five steps' gates: which step is passed (lets the next tabs open), which shows its
    check mark, which tab is locked, and what a click on a tab or a Next button does. Reads
    the session and, for the Save / Upload step, whether rows still train; holds no state of
    its own. Owned by the capture view; message thread. */
class CaptureSteps
{
public:
    enum STEP
    {
        SETUP = 0,
        CAPTURE,
        TONE_PACK,
        SAVE_UPLOAD,
        YOUR_CAPTURES,
        STEP_COUNT
    };

    /** What a tab's click or a Next button leads to. */
    struct ACTION
    {
        enum KIND
        {
            OPEN,        // request the tab `step`
            FLASH_STEP,  // flash what the page `step` still needs
            FLASH_TAB,   // flash the tab button `step`
            NOTHING
        };
        KIND kind = NOTHING;
        int step = 0;
    };

    CaptureSteps (const SESSION& session, std::function<bool()> hasTrainingRows)
        : m_session (session), m_hasTrainingRows (std::move (hasTrainingRows))
    {
    }

    bool IsStepPassed (int step) const;
    /** A step as the tab buttons' check marks count it. */
    bool IsStepDone (int step) const;
    /** An earlier step not passed locks the tab. */
    bool IsTabLocked (int tab) const;
    /** A click on the tab `tab` while `current` shows. */
    ACTION OnTabClicked (int tab, int current) const;
    /** The Next button of `step`. */
    ACTION OnNext (int step) const;
    /** Leaving the Setup tab for an existing Tone Pack not chosen yet asks for one first. */
    bool NeedsPackChoice (int current, int tab) const;

private:
    const SESSION& m_session;
    std::function<bool()> m_hasTrainingRows;
};
} // namespace ncu
