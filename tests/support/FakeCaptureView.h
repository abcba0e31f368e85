#pragma once

#include "app/capture/NamCaptureSettings.h"
#include "capture/NamCaptureEngine.h"
#include "capture/tabs/CapturePage.h"
#include "support/FakeCaptureTabDevice.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

/** The capture view's dialog panels as a test sees them: every question and notice is kept
    with its buttons and stays open until the test presses one, unless its title is answered
    at once. Shared by the tabs' tests; message thread. */
class FakeCaptureDialogs
{
public:
    struct DIALOG
    {
        juce::String title;
        juce::String body;
        juce::StringArray buttons;
        std::vector<std::function<void()>> actions;
        bool open = true;
    };

    /** Every later dialog with this title is answered at once with that button. */
    void AnswerByTitle (const juce::String& title, const juce::String& button) { m_answers[title] = button; }

    /** A panel with any buttons, in the order shown; each runs its action (may be empty). */
    void Show (const juce::String& title, const juce::String& body, const juce::StringArray& buttons,
               std::vector<std::function<void()>> actions)
    {
        shown.push_back ({ title, body, buttons, std::move (actions), true });
        if (const auto it = m_answers.find (title); it != m_answers.end())
            Press (title, it->second);
    }

    /** `onConfirm`: "Cancel", then the confirm button. */
    void Confirm (const juce::String& title, const juce::String& body, const juce::String& buttonText,
                  std::function<void()> onOk, std::function<void()> onCancel)
    {
        Show (title, body, { "Cancel", buttonText }, { std::move (onCancel), std::move (onOk) });
    }

    /** `onMessage`: one "OK". */
    void Message (const juce::String& title, const juce::String& body) { Show (title, body, { "OK" }, { {} }); }

    /** Presses the button on the newest open dialog of that title; false when there is none. */
    bool Press (const juce::String& title, const juce::String& button)
    {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        {
            if (! it->open || it->title != title)
                continue;
            const int index = it->buttons.indexOf (button);
            if (index < 0)
                return false;
            it->open = false;
            // The action may show the next dialog, which moves `shown`.
            auto action = it->actions[(size_t) index];
            if (action)
                action();
            return true;
        }
        return false;
    }

    int Count (const juce::String& title) const
    {
        int n = 0;
        for (const auto& d : shown)
            n += d.title == title ? 1 : 0;
        return n;
    }

    const DIALOG* Last (const juce::String& title) const
    {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->title == title)
                return &*it;
        return nullptr;
    }

    int OpenCount() const
    {
        int n = 0;
        for (const auto& d : shown)
            n += d.open ? 1 : 0;
        return n;
    }

    std::vector<DIALOG> shown;

private:
    std::map<juce::String, juce::String> m_answers;
};

/** The capture view's side of the Capture tab, as its callbacks set it, and the tab's
    device role (the fake's engine, guard and records): dialogs recorded, the scene check
    passed at once (or held), TONE3000 lookups kept for the test to answer, everything else
    counted. Lives as long as the tab; message thread. */
struct FakeCaptureView : FakeCaptureTabDevice
{
    explicit FakeCaptureView (ncu::CapturePage& tab, NamCaptureEngine* captureEngine = nullptr,
                              NamCaptureSettings* captureGuard = nullptr)
        : FakeCaptureTabDevice (captureEngine, captureGuard), page (tab)
    {
        page.SetDevice (this);
        page.onSuggest = [this] (const juce::String& query, std::function<void (const juce::StringArray&)> done) {
            suggestQueries.add (query);
            suggestReplies.push_back (std::move (done));
        };
        page.onTabsChanged = [this] { ++tabsChanged; };
        page.onConfirm = [this] (const juce::String& title, const juce::String& body, const juce::String& button,
                                 std::function<void()> ok, std::function<void()> cancel) {
            dialogs.Confirm (title, body, button, std::move (ok), std::move (cancel));
        };
        page.onMessage = [this] (const juce::String& title, const juce::String& body) { dialogs.Message (title, body); };
        page.onCheckScene = [this] (std::function<void()> then) {
            ++sceneChecks;
            if (holdScene)
                heldScenes.push_back (std::move (then));
            else if (then)
                then();
        };
        page.onShowSettingLevels = [this] { ++settingLevelsShown; };
        page.onBack = [this] { ++backs; };
        page.onNext = [this] { ++nexts; };
        page.onLink = [this] (const juce::String& target) { links.add (target); };
    }

    /** Runs the scene checks held so far. */
    void ReleaseScenes()
    {
        auto held = std::move (heldScenes);
        heldScenes.clear();
        for (auto& then : held)
            if (then)
                then();
    }

    ncu::CapturePage& page;
    FakeCaptureDialogs dialogs;

    bool holdScene = false;
    std::vector<std::function<void()>> heldScenes;
    int sceneChecks = 0;

    juce::StringArray suggestQueries;
    std::vector<std::function<void (const juce::StringArray&)>> suggestReplies;
    int tabsChanged = 0, settingLevelsShown = 0, backs = 0, nexts = 0;
    juce::StringArray links;
};
