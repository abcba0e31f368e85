#pragma once

#include "capture/tabs/SetupPage.h"
#include "capture/tabs/TonePackPage.h"

#include <functional>
#include <vector>

/** With RW_SAVE_RENDERS set to a folder, a tab's picture is kept there for a person to look at. */
inline void SaveRender (const juce::Image& image, const juce::String& name)
{
    if (const auto out = juce::SystemStats::getEnvironmentVariable ("RW_SAVE_RENDERS", {}); out.isNotEmpty())
    {
        const auto file = juce::File (out).getChildFile (name + ".png");
        file.deleteFile();
        if (auto stream = file.createOutputStream())
            juce::PNGImageFormat().writeImageToStream (image, *stream);
    }
}

// The capture view's side of the Setup tab for tests: every callback counted, canChange
// answered from a script (yes once the script runs out) and, like the real view, a change
// of activity or type clears settingsApplied and refreshes the tab.
struct FakeSetupHost
{
    explicit FakeSetupHost (ncu::SetupPage& page, ncu::SESSION& session) : m_page (page), m_session (session)
    {
        page.canChange = [this] {
            ++canChangeAsked;
            if (refusals > 0)
            {
                --refusals;
                ++refused;
                return false;
            }
            return true;
        };
        page.onChanged = [this] {
            ++changed;
            if (m_session.activity == 0 && m_session.existingToneId != 0)
            {
                m_session.existingToneId = 0;
                m_session.loadedTitle.clear();
                m_session.loadedGear.clear();
                m_session.existing.clear();
            }
            m_session.settingsApplied = false;
            m_page.Refresh();
        };
        page.onApply = [this] {
            ++applied;
            m_page.SetApplyEnabled (false);
            // The host answers on a later turn, as the device does.
            juce::MessageManager::callAsync ([this, weak = juce::Component::SafePointer<ncu::SetupPage> (&m_page)] {
                if (weak == nullptr)
                    return;
                m_page.SetApplyEnabled (true);
                if (applyFails.isNotEmpty())
                {
                    messages.add (applyFails);
                    return;
                }
                m_session.settingsApplied = m_session.deviceSettingsChanged = true;
                m_page.Refresh();
            });
        };
        page.onReset = [this] { ++reset; };
        page.onShowRequiredSettings = [this] { ++requiredSettings; };
        page.onChooseTonePack = [this] { ++choosePack; };
        page.onNext = [this] {
            ++next;
            if (! m_session.settingsApplied)
                m_page.FlashNeeded();
        };
        page.onRemoveTonePack = [this] { ++removePack; };
        page.onStartNewSession = [this] { ++startNew; };
        page.onAudioSettings = [this] (const juce::MouseEvent&) { ++audioSettings; };
    }

    int refusals = 0;        // the next canChange answers that say no
    juce::String applyFails; // the message of a failed apply; empty: it succeeds
    juce::StringArray messages;
    int canChangeAsked = 0, refused = 0, changed = 0, applied = 0, reset = 0, requiredSettings = 0, choosePack = 0,
        next = 0, removePack = 0, startNew = 0, audioSettings = 0;

private:
    ncu::SetupPage& m_page;
    ncu::SESSION& m_session;
};

// The capture view's side of the Tone Pack tab: suggestion requests kept with their replies
// so that a test answers them when it likes (or never), notices and the rest recorded.
struct FakeTonePackHost
{
    struct REQUEST
    {
        ncu::TonePackPage::SUGGEST kind;
        juce::String query;
        ncu::TonePackPage::Reply reply;
    };
    struct NOTICE
    {
        juce::String title, message;
    };

    explicit FakeTonePackHost (ncu::TonePackPage& page)
    {
        page.onSuggest = [this] (ncu::TonePackPage::SUGGEST kind, const juce::String& query,
                                 ncu::TonePackPage::Reply reply) { requests.push_back ({ kind, query, reply }); };
        page.onNotice = [this] (const juce::String& title, const juce::String& message) {
            notices.push_back ({ title, message });
        };
        page.onChanged = [this] { ++changed; };
        page.onFaq = [this] { ++faq; };
        page.onBack = [this] { ++back; };
        page.onNext = [this] { ++next; };
    }

    /** Answers the last request with these texts (ids 1, 2, ... unless given). */
    void Answer (const juce::StringArray& texts, const std::vector<int>& ids = {})
    {
        juce::Array<ncu::TonePackPage::SUGGESTION> answer;
        for (int i = 0; i < texts.size(); ++i)
            answer.add ({ texts[i], i < (int) ids.size() ? ids[(size_t) i] : i + 1 });
        requests.back().reply (answer);
    }

    std::vector<REQUEST> requests;
    std::vector<NOTICE> notices;
    int changed = 0, faq = 0, back = 0, next = 0;
};
