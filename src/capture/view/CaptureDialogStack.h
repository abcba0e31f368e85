#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/kit/DialogPanel.h"
#include "t3k/AsyncScope.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** The capture view's dialog panels, stacked over it: the newest on top with the keyboard
    focus, each laid over the whole view or the area below its header, a closed one kept
    until a later turn (its own click may still be on the stack). Also the flows' notices and
    questions. Owned by the view, whose children the panels are; message thread. */
class CaptureDialogStack final : public ncu::CaptureDialogs
{
public:
    /** `contentArea`: the owner's area below its header, in its own coordinates. */
    CaptureDialogStack (juce::Component& owner, std::function<juce::Rectangle<int>()> contentArea)
        : m_owner (owner), m_contentArea (std::move (contentArea))
    {
    }

    void Show (std::unique_ptr<ncu::DialogPanel> panel);
    void Close (ncu::DialogPanel* panel);
    void ShowMessage (const juce::String& title, const juce::String& text, int width = 500) override;
    void ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                      std::function<void()> confirm, std::function<void()> cancel = nullptr) override;
    /** Lays every panel over the owner as it is now. */
    void LayOutAll();
    /** Every panel goes, closed or not (the owner is going). */
    void Clear();

    int Count() const { return (int) m_dialogs.size(); }
    ncu::DialogPanel* Get (int index) const;
    ncu::DialogPanel* Top() const { return m_dialogs.empty() ? nullptr : m_dialogs.back().get(); }

private:
    void LayOut (ncu::DialogPanel& panel);

    juce::Component& m_owner;
    std::function<juce::Rectangle<int>()> m_contentArea;
    std::vector<std::unique_ptr<ncu::DialogPanel>> m_dialogs;
    std::vector<std::unique_ptr<ncu::DialogPanel>> m_closedDialogs;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureDialogStack)
};
