/*
 * Reads the frames from the skin, moves those that follow the tab or the mixer, and paints them.
 * Read must come before the moves, as it fills the whole frame and they change one coordinate.
 */
#include "editor/block/EffectEditorFrames.h"

namespace
{
// One name per ROLE, in the same order: the index found here is the role.
const char* const kRoleNames[] = { "fieldBlockIcon", "fieldChannels", "fieldSeparator", "param_field_stroke",
                                   "param_page_stroke", "param_field_fill", "param_page_fill", "mixerDivider" };
} // namespace

int EffectEditorFrames::RoleOfName (const juce::String& name)
{
    for (int i = 0; i < NUM_ROLES; ++i)
        if (name == kRoleNames[i])
            return i;
    return -1;
}

void EffectEditorFrames::Read (ROLE role, const juce::XmlElement& element)
{
    VEXLControlField::ReadSkinProperties (&element, &m_frames[role]);
    if (role == MIXER_DIVIDER)
    {
        // Kept apart because placing overwrites x. With an offset of 4, mixer x 900 gives 904 and
        // then 700 gives 704, with nothing adding up.
        m_dividerOffset = m_frames[role].bounds.getX();
        m_drawDivider = true;
    }
}

void EffectEditorFrames::FollowTab (int tabY)
{
    m_frames[PAGE_STROKE].bounds.setY ((float) tabY);
    m_frames[PAGE_FILL].bounds.setY ((float) tabY + 1.0f);
}

void EffectEditorFrames::PlaceMixerDivider (int mixerX)
{
    m_drawDivider = mixerX != 0;
    if (m_drawDivider)
        m_frames[MIXER_DIVIDER].bounds.setX ((float) mixerX + m_dividerOffset);
}

void EffectEditorFrames::Paint (juce::Graphics& g, bool showBlockIcon, bool showChannels, bool showPageArea) const
{
    if (showBlockIcon)
        DrawControlField (g, m_frames[BLOCK_ICON]);
    if (showChannels)
        DrawControlField (g, m_frames[CHANNELS]);
    if (! showPageArea)
        return;
    // Later frames cover earlier ones, so this order matters.
    for (const auto role : { SEPARATOR, FIELD_STROKE, PAGE_STROKE, FIELD_FILL, PAGE_FILL })
        DrawControlField (g, m_frames[role]);
    if (m_drawDivider)
        DrawControlField (g, m_frames[MIXER_DIVIDER]);
}
