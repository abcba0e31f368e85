#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Counts the repaints that reach a component: Attach makes the component visible and hands
    it a cached image that only counts (the component owns it). */
struct RepaintCounter : juce::CachedComponentImage
{
    static RepaintCounter& Attach (juce::Component& component)
    {
        component.setVisible (true);
        auto* counter = new RepaintCounter();
        component.setCachedComponentImage (counter);
        counter->invalidations = 0;
        return *counter;
    }

    int invalidations = 0;
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++invalidations;
        return false;
    }
    bool invalidate (const juce::Rectangle<int>&) override
    {
        ++invalidations;
        return false;
    }
    void releaseResources() override {}
};
