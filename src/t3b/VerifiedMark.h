#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
/** The badge beside a verified creator's name, 18 x 18. Owned by its row; message thread. */
class VerifiedMark final : public juce::Component, public juce::SettableTooltipClient
{
public:
    VerifiedMark();

    void paint (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerifiedMark)
};
} // namespace t3b
