#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The image level meter: an unlit image with a lit one revealed from the left in
    proportion to the level, rising at once and falling by a factor per tick. Its owner
    starts the timer; each tick polls the level source, when one is given. Owned by its
    panel; message thread only. */
class VortaneMeter : public juce::Component,
                     public VEXLResizableComponent,
                     public juce::Timer,
                     public juce::SettableTooltipClient
{
public:
    /** Where a polled meter reads its level. */
    class LevelSource
    {
    public:
        virtual ~LevelSource() = default;
        virtual double GetLevel() = 0;
    };

    VortaneMeter (int x, int y, const juce::String& name, const juce::String& text, const juce::Image& lit,
                  const juce::Image& unlit);
    ~VortaneMeter() override;

    void SetTooltipText (const juce::String& text) { setTooltip (text); }
    /** The level step, then the shown part and a repaint. */
    void SetLevel (double level);
    /** The level step only; the display stays as it is. */
    void UpdateLevel (double level);
    void Stop();

    void SetLevelSource (std::unique_ptr<LevelSource> source) { m_levelSource = std::move (source); }
    double GetLevel() const { return m_level; }
    double GetShown() const { return m_shown; }
    const juce::String& GetText() const { return m_text; }

    void paint (juce::Graphics& g) override;
    void timerCallback() override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    void StepLevel (double source);

    juce::String m_name, m_text;
    double m_level = 0.0;
    int m_imageX = 0, m_imageY = 0;
    juce::Image m_unlitImage, m_litImage;
    std::unique_ptr<LevelSource> m_levelSource;
    int m_interval = 100;
    double m_decay = 0.9;
    double m_shown = 0.0;
    bool m_stopped = false;
    int m_litHeight = 0, m_litWidth = 0;
    int m_gain = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortaneMeter)
};
