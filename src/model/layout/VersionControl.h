#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** The two firmware gates of a layout element: the element applies from the lower
    gate (inclusive) up to the upper gate (exclusive); a gate that is not set does
    not limit. Consumers test every variant, page and control before using it; the
    layout reader only sets the gates. Message thread. */
class VersionControl
{
public:
    static constexpr uint32_t lowerGateFlag = 2;   // attribute version_gtet
    static constexpr uint32_t upperGateFlag = 1;   // attribute version_lt

    VersionControl() = default;
    virtual ~VersionControl() = default;

    /** Whether firmware (major, minor) is inside the gates; versions compare major first. */
    bool AppliesTo (uint32_t major, uint32_t minor) const;

    void SetLowerGate (uint32_t major, uint32_t minor);
    void SetUpperGate (uint32_t major, uint32_t minor);

    uint32_t flags = 0;
    uint32_t gtetMajor = 0, gtetMinor = 0;
    uint32_t ltMajor = 0, ltMinor = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionControl)
};
