/*
 * Keeps a level that rises at once and falls slowly, and draws the matching part of the lit image
 * over the unlit one. StepLevel sets m_level and derives m_shown from it, and m_shown is what
 * paint reads.
 */
#include "widgets/VortaneMeter.h"

VortaneMeter::VortaneMeter (int x, int y, const juce::String& name, const juce::String& text, const juce::Image& lit,
                            const juce::Image& unlit)
    : juce::Component (name), m_name (name), m_text (text), m_unlitImage (unlit), m_litImage (lit),
      m_litHeight (lit.getHeight()), m_litWidth (lit.getWidth())
{
    setBounds (x, y, lit.getWidth(), lit.getHeight());
}

VortaneMeter::~VortaneMeter()
{
    stopTimer();
}

void VortaneMeter::StepLevel (double source)
{
    if (source > m_level)
        m_level = source;
    else if (m_decay != 0.0)
        // Never below the source: decaying alone would make a steady source flicker
        // between its level and 90 % of it from tick to tick (issue 19).
        m_level = juce::jmax (source, m_level > 0.001 ? m_level * m_decay : 0.0);
    else
        m_level = source;

    // With a gain of 10 a level of 0.05 shows half the meter, and 0.1 or more shows all of it.
    m_shown = juce::jlimit (0.0, 1.0, m_gain * m_level);
}

void VortaneMeter::SetLevel (double level)
{
    StepLevel (level);
    repaint();
}

void VortaneMeter::UpdateLevel (double level)
{
    // StepLevel overwrites m_shown, so the old value is put back and a later paint still draws it.
    const auto shown = m_shown;
    StepLevel (level);
    m_shown = shown;
}

void VortaneMeter::Stop()
{
    stopTimer();
}

void VortaneMeter::timerCallback()
{
    if (m_levelSource != nullptr)
    {
        StepLevel (m_levelSource->GetLevel());
        repaint();
    }
    if (! m_stopped)
        startTimer (m_interval);
}

void VortaneMeter::paint (juce::Graphics& g)
{
    if (m_unlitImage.isValid())
        g.drawImageWithin (m_unlitImage, m_imageX, m_imageY, getWidth(), getHeight(), juce::RectanglePlacement::centred);

    // Source and target widths are equal, so the image is cut, not squeezed: 200 wide at 0.5 draws
    // the left 100.
    const auto litWidth = (int) (m_litWidth * m_shown);
    if (m_litImage.isValid() && litWidth > 0)
        g.drawImage (m_litImage, m_imageX, m_imageY, litWidth, getHeight(), 0, 0, litWidth, m_litHeight);
}
