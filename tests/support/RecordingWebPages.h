#pragma once

#include "core/WebPages.h"

/** Records the pages it was asked to open and opens none; installed while it lives.
    `handedOn` is what it answers: false plays a desktop without a browser. */
struct RecordingWebPages final : WebPages
{
    RecordingWebPages() { WebPages::Install (this); }
    ~RecordingWebPages() override { WebPages::Install (nullptr); }
    bool Open (const juce::URL& page) override
    {
        opened.add (page.toString (true));
        return handedOn;
    }
    juce::StringArray opened;
    bool handedOn = true;
};
