/*
 * Carries out what CaptureSteps decides about moving between the capture tabs, through callbacks
 * the owner must set before the first click, as they are called untested.
 */
#include "capture/flows/CaptureTabsFlow.h"

#include "capture/kit/Placeholders.h"

namespace ncu
{
void CaptureTabsFlow::RequestTab (int tab)
{
    if (m_steps.NeedsPackChoice (currentTab(), tab))
    {
        // The requested tab is not remembered: confirming runs onChooseTonePack only.
        m_dialogs.ShowConfirm ("CHOOSE A TONE PACK",
                               "Choose the existing Tone Pack to add captures to, or select New Tone Pack.",
                               ExpandPlaceholders ("Choose Tone Pack\u2026"), [this] { onChooseTonePack(); });
        return;
    }
    onShowTab (tab);
}

void CaptureTabsFlow::Follow (const CaptureSteps::ACTION& action)
{
    switch (action.kind)
    {
        // Goes through RequestTab rather than onShowTab, so the pack question applies here too.
        case CaptureSteps::ACTION::OPEN: RequestTab (action.step); break;
        case CaptureSteps::ACTION::FLASH_STEP: onFlashStep (action.step); break;
        case CaptureSteps::ACTION::FLASH_TAB: onFlashTab (action.step); break;
        case CaptureSteps::ACTION::NOTHING: break;
    }
}
} // namespace ncu
