/*
 * Derives the tab gates afresh from the session on each call, so a step that stops being passed
 * locks the later tabs again. IsStepPassed is the base: IsTabLocked requires it of the steps
 * before a tab, and OnTabClicked turns a refusal into a hint at what is missing.
 */
#include "capture/flows/CaptureSteps.h"

namespace ncu
{
bool CaptureSteps::IsStepPassed (int step) const
{
    switch (step)
    {
        case SETUP: return m_session.settingsApplied;
        case CAPTURE: return m_session.CanReview();
        case TONE_PACK: return m_session.PackDetailsReady();
        // Without a callback, no rows count as training.
        case SAVE_UPLOAD: return m_session.trainedMovedToPack && ! (m_hasTrainingRows && m_hasTrainingRows());
        default: return true;
    }
}

bool CaptureSteps::IsStepDone (int step) const
{
    switch (step)
    {
        // Trained captures leave the rows for the pack's list: that step stays done.
        case CAPTURE: return m_session.AllRecorded() || (m_session.captures.empty() && m_session.trainedMovedToPack);
        case YOUR_CAPTURES: return false;
        default: return IsStepPassed (step);
    }
}

bool CaptureSteps::IsTabLocked (int tab) const
{
    if (tab >= YOUR_CAPTURES)
        return false;
    for (int j = 0; j < tab; ++j)
        if (! IsStepPassed (j))
            return true;
    return false;
}

CaptureSteps::ACTION CaptureSteps::OnTabClicked (int tab, int current) const
{
    if (tab >= YOUR_CAPTURES || tab <= SETUP || ! IsTabLocked (tab))
        return { ACTION::OPEN, tab };
    // The page on show comes first: its own gap is flashed before any other step's.
    if (current <= TONE_PACK && ! IsStepPassed (current))
        return { ACTION::FLASH_STEP, current };
    if (current == SAVE_UPLOAD)
        return IsStepPassed (SAVE_UPLOAD) ? ACTION {} : ACTION { ACTION::FLASH_STEP, SAVE_UPLOAD };
    // With Setup showing and passed but Capture not, a click on Save / Upload flashes tab 1, the
    // first gap.
    for (int i = 0; i < tab; ++i)
        if (! IsStepPassed (i))
            return { ACTION::FLASH_TAB, i };
    return {};
}

CaptureSteps::ACTION CaptureSteps::OnNext (int step) const
{
    // Capture's Next asks CanUpload, whereas the tab lock asks CanReview.
    const bool passed = step == CAPTURE ? m_session.CanUpload() : IsStepPassed (step);
    return passed ? ACTION { ACTION::OPEN, step + 1 } : ACTION { ACTION::FLASH_STEP, step };
}

bool CaptureSteps::NeedsPackChoice (int current, int tab) const
{
    return current == SETUP && tab != SETUP && m_session.activity == 1 && m_session.existingToneId == 0;
}
} // namespace ncu
