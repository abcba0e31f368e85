#pragma once

#include "app/panels/PanelSlot.h"

/** The file browser; the librarian listens to it. */
class BrowserChooserSlot : public PanelSlot
{
public:
    virtual void Close (bool discardResults) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class BrowserChooserPlaceholder : public BrowserChooserSlot
{
public:
    BrowserChooserPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close (bool) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserChooserPlaceholder)
};
