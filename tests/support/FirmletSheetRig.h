#pragma once

#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletSheet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <vector>

/** A store holding the updater's built-in skin. */
struct FirmletTestSkin
{
    FirmletTestSkin() { loaded = LoadFirmletSkin (store); }
    SkinManager store;
    bool loaded = false;
};

/** Alert fallbacks recorded, questions answered from a script (no when unscripted).
    Installed for the process while it lives. */
class RecordingAlertFallback final : public firmletAlertFallback
{
public:
    struct Shown
    {
        juce::String kind; // "message", "async" or "okcancel"
        juce::String title, message, first, second;
        bool onMessageThread = false;
    };

    RecordingAlertFallback() { firmletAlertFallback::Install (this); }
    ~RecordingAlertFallback() override { firmletAlertFallback::Install (nullptr); }

    void AnswerNext (bool ok) { m_answers.push_back (ok); }
    const std::vector<Shown>& GetShown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

    void ShowMessage (Icon, const juce::String& title, const juce::String& message, const juce::String& button,
                      juce::Component*) override
    {
        Record ("message", title, message, button, {});
    }
    void ShowMessageAsync (Icon, const juce::String& title, const juce::String& message, const juce::String& button,
                           juce::Component*) override
    {
        Record ("async", title, message, button, {});
    }
    bool ShowOkCancel (Icon, const juce::String& title, const juce::String& message, const juce::String& ok,
                       const juce::String& cancel, juce::Component*) override
    {
        Record ("okcancel", title, message, ok, cancel);
        if (m_answers.empty())
            return false;
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

private:
    void Record (const char* kind, const juce::String& title, const juce::String& message, const juce::String& first,
                 const juce::String& second)
    {
        auto* mm = juce::MessageManager::getInstanceWithoutCreating();
        m_shown.push_back ({ kind, title, message, first, second, mm != nullptr && mm->isThisTheMessageThread() });
    }

    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
};

/** An 850 by 538 component registered as the sheet host on the updater skin, off screen
    unless put on the desktop; forgets itself (and any scripted sheet answers) when gone. */
struct FirmletSheetHost
{
    FirmletSheetHost()
    {
        host.setSize (850, 538);
        firmletSheet::SetHost (&host, &skin.store, [this] (juce::Component* c, bool shown) {
            overlays.push_back ({ c, shown });
            if (shown)
                host.addAndMakeVisible (c);
            else
                host.removeChildComponent (c);
        });
    }
    ~FirmletSheetHost()
    {
        firmletSheet::ClearHost (&host);
        firmletSheet::ClearSheetAnswers();
        if (onDesktop)
            host.removeFromDesktop();
    }

    /** On screen, so that sheets show on it; false without a display. */
    bool PutOnDesktop()
    {
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            return false;
        host.setTopLeftPosition (40, 40);
        host.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        host.setVisible (true);
        onDesktop = true;
        return true;
    }

    /** The sheet now on the host, or null. */
    firmletSheet* FindSheet() const
    {
        for (auto* c : host.getChildren())
            if (auto* sheet = dynamic_cast<firmletSheet*> (c))
                return sheet;
        return nullptr;
    }

    FirmletTestSkin skin;
    juce::Component host;
    std::vector<std::pair<juce::Component*, bool>> overlays;
    bool onDesktop = false;
};
