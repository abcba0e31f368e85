#pragma once

#include "capture/upload/SaveUploadPage.h"
#include "capture/upload/YourCapturesPage.h"

#include <functional>
#include <map>
#include <vector>

/** Stands in for the capture view around the Save / Upload and Your Captures tabs: records
    every callback they fire, answers the dialogs by title from a script (confirm, cancel, or
    leave open), and keeps their delayed calls for the test to run. Message thread. */
struct FakeUploadTabHost
{
    struct DIALOG
    {
        juce::String title, body, confirmLabel;
        std::function<void()> confirm, cancel;
    };
    enum ANSWER
    {
        CONFIRM,
        CANCEL,
        LEAVE_OPEN
    };
    struct DELAYED
    {
        int ms = 0;
        std::function<void()> call;
    };

    std::vector<juce::String> calls;
    std::vector<DIALOG> dialogs;
    std::map<juce::String, ANSWER> answers;
    std::vector<DELAYED> delayed;
    int changes = 0;

    void Attach (ncu::SaveUploadPage& page)
    {
        page.onUploadTrain = [this] { calls.push_back ("upload"); };
        page.onShowLog = [this] (int row) { calls.push_back ("log " + juce::String (row)); };
        page.onDownload = [this] (int row) { calls.push_back ("download " + juce::String (row)); };
        page.onDownloadExisting = [this] (int i) { calls.push_back ("download existing " + juce::String (i)); };
        page.onAudition = [this] (int i, bool existing)
        { calls.push_back ("audition " + juce::String (i) + (existing ? " existing" : "")); };
        page.onInstall = [this] (int i, bool existing)
        { calls.push_back ("install " + juce::String (i) + (existing ? " existing" : "")); };
        page.onShowDialog = [this] (const juce::String& title, const juce::String& body, const juce::String& label,
                                    std::function<void()> confirm, std::function<void()> cancel)
        {
            dialogs.push_back ({ title, body, label, confirm, cancel });
            const auto answer = answers.count (title) != 0 ? answers[title] : LEAVE_OPEN;
            // As the view's panel does: exactly one of the two runs when a button closes it.
            if (answer == CONFIRM && confirm)
                confirm();
            else if (answer == CANCEL && cancel)
                cancel();
        };
        page.onChanged = [this] { ++changes; };
        page.onReviewLink = [this] (const juce::String& target) { calls.push_back ("review " + target); };
        page.onGuidelinesLink = [this] (const juce::String& target) { calls.push_back ("guidelines " + target); };
        page.onBack = [this] { calls.push_back ("back"); };
        page.onNext = [this] { calls.push_back ("next"); };
        page.schedule = [this] (int ms, std::function<void()> call) { delayed.push_back ({ ms, std::move (call) }); };
    }

    void Attach (ncu::YourCapturesPage& page)
    {
        page.onAudition = [this] (const t3k::Model& model) { calls.push_back ("audition " + model.name); };
        page.onInstall = [this] (const juce::Array<t3k::Model>& models)
        {
            juce::StringArray names;
            for (const auto& model : models)
                names.add (model.name);
            calls.push_back ("install " + names.joinIntoString (", "));
        };
        page.onSignIn = [this] { calls.push_back ("sign in"); };
        page.schedule = [this] (int ms, std::function<void()> call) { delayed.push_back ({ ms, std::move (call) }); };
    }

    /** Runs the delayed call made `index`-th, as its time comes. */
    void RunDelayed (size_t index)
    {
        if (index < delayed.size() && delayed[index].call)
            std::exchange (delayed[index].call, nullptr)();
    }
};
