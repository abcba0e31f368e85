#pragma once

#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The frames the block editor paints behind its header and pages, read from its skin
    section: the block icon's and the channels' fields, the separator, the parameter
    area's outline and inside, the selected page tab's outline and inside (which follow
    the tab) and the mixer divider (placed from the page layout's mixer x). Owned by the
    editor; message thread. */
class EffectEditorFrames
{
public:
    enum ROLE
    {
        BLOCK_ICON, CHANNELS, SEPARATOR, FIELD_STROKE, PAGE_STROKE, FIELD_FILL, PAGE_FILL, MIXER_DIVIDER, NUM_ROLES
    };

    /** The role a skin widget name reads into; -1 for other names. */
    static int RoleOfName (const juce::String& name);

    void Read (ROLE role, const juce::XmlElement& element);
    const CONTROL_FIELD_FRAME& Get (ROLE role) const { return m_frames[role]; }

    /** The page stroke at the tab's y, the page fill one pixel below it. */
    void FollowTab (int tabY);
    /** mixerX 0 hides the divider; otherwise it stands at mixerX plus its skin offset. */
    void PlaceMixerDivider (int mixerX);
    bool IsMixerDividerDrawn() const { return m_drawDivider; }

    /** The header fields, then the parameter area in the order separator, field stroke,
        page stroke, field fill, page fill, so that the tab's outline and the field's read
        as one line; then the mixer divider. Frames that were not read draw nothing. */
    void Paint (juce::Graphics& g, bool showBlockIcon, bool showChannels, bool showPageArea) const;

private:
    CONTROL_FIELD_FRAME m_frames[NUM_ROLES];
    float m_dividerOffset = 0.0f;
    bool m_drawDivider = false;
};
