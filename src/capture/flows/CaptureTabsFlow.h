#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/CaptureSteps.h"

#include <functional>

namespace ncu
{
/** What a click on a step tab or on a page's Back or Next leads to, as the steps' gates
    answer: the tab opens (asked first to choose the Tone Pack when Setup is left for an
    existing pack not chosen yet), or the step or tab still needed flashes. Holds no state;
    owned by the capture view, which shows and flashes; message thread. */
class CaptureTabsFlow
{
public:
    CaptureTabsFlow (const CaptureSteps& steps, CaptureDialogs& dialogs) : m_steps (steps), m_dialogs (dialogs) {}

    /** The tab that shows now. */
    std::function<int()> currentTab;
    std::function<void (int tab)> onShowTab;
    /** Flash what the page of `step` still needs. */
    std::function<void (int step)> onFlashStep;
    std::function<void (int tab)> onFlashTab;
    std::function<void()> onChooseTonePack;

    /** Opens the tab, unless the Tone Pack must be chosen first. */
    void RequestTab (int tab);
    /** The tab's button. */
    void GoToTab (int tab) { Follow (m_steps.OnTabClicked (tab, currentTab())); }
    /** The Next button of the page of `step`. */
    void NextStep (int step) { Follow (m_steps.OnNext (step)); }

private:
    void Follow (const CaptureSteps::ACTION& action);

    const CaptureSteps& m_steps;
    CaptureDialogs& m_dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureTabsFlow)
};
} // namespace ncu
