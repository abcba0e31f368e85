/*
 * Keeps the open panels in a vector whose last entry is the top one, and makes each a child of the
 * owner. Show() ties a panel's onClose to Close(), which moves the panel to a second list that a
 * posted message empties, then gives the keyboard to the panel beneath. The message and confirm
 * helpers build their panel and pass it to Show().
 */
#include "capture/view/CaptureDialogStack.h"

ncu::DialogPanel* CaptureDialogStack::Get (int index) const
{
    return juce::isPositiveAndBelow (index, (int) m_dialogs.size()) ? m_dialogs[(size_t) index].get() : nullptr;
}

void CaptureDialogStack::LayOut (ncu::DialogPanel& panel)
{
    // The panel covers the whole owner either way; only the area given to SetArea() leaves out the
    // header when coverTabs is false.
    panel.setBounds (m_owner.getLocalBounds());
    panel.SetArea (panel.coverTabs ? m_owner.getLocalBounds() : m_contentArea());
}

void CaptureDialogStack::LayOutAll()
{
    for (auto& panel : m_dialogs)
        LayOut (*panel);
}

void CaptureDialogStack::Show (std::unique_ptr<ncu::DialogPanel> panel)
{
    if (panel == nullptr)
        return;
    auto* raw = panel.get();
    raw->onClose = m_alive.wrap ([this, raw] { Close (raw); });
    m_dialogs.push_back (std::move (panel));
    LayOut (*raw);
    m_owner.addAndMakeVisible (raw);
    raw->toFront (false);
    // JUCE expects a component to be showing before it takes the focus, and the owner may itself
    // be hidden.
    if (raw->isShowing())
        raw->grabKeyboardFocus();
}

void CaptureDialogStack::Close (ncu::DialogPanel* panel)
{
    const auto it = std::find_if (m_dialogs.begin(), m_dialogs.end(),
                                  [panel] (const auto& entry) { return entry.get() == panel; });
    if (it == m_dialogs.end())
        return;
    // The panel's own click is still being handled: it goes on a later turn of the loop,
    // or with the view.
    auto* closing = it->get();
    // Moved out before the erase, which then drops only an empty pointer, so `closing` still
    // points to a live panel below.
    m_closedDialogs.push_back (std::move (*it));
    m_dialogs.erase (it);
    m_owner.removeChildComponent (closing);
    // Two panels closed in one turn post two messages: the first frees both, the second finds the
    // list empty.
    juce::MessageManager::callAsync (m_alive.wrap ([this] { m_closedDialogs.clear(); }));
    if (auto* top = Top(); top != nullptr && top->isShowing())
        top->grabKeyboardFocus();
}

void CaptureDialogStack::Clear()
{
    m_dialogs.clear();
    m_closedDialogs.clear();
}

void CaptureDialogStack::ShowMessage (const juce::String& title, const juce::String& text, int width)
{
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "OK", 1, nullptr, false, nullptr });
    Show (ncu::DialogPanel::CreateWithText (title, text, buttons, width, true));
}

void CaptureDialogStack::ShowConfirm (const juce::String& title, const juce::String& text,
                                      const juce::String& confirmLabel, std::function<void()> confirm,
                                      std::function<void()> cancel)
{
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, std::move (cancel), true, nullptr });
    buttons.add ({ confirmLabel, 1, std::move (confirm), false, nullptr });
    Show (ncu::DialogPanel::CreateWithText (title, text, buttons, 500, false));
}
