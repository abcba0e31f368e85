#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class Vort3ToggleCtrl;
class VEXLMeter;

/** The device's analog and USB input and output levels as bar meters in four sections,
    each with a switch, because every meter costs one device request per refresh. The
    analog inputs also show "CLIP" for at least kClipHoldMs after a value near full scale.
    Owned by the meters window; message thread. */
class MetersPanel : public juce::Component, public juce::ChangeListener, public Vort3ComponentComm
{
public:
    struct SERVICES
    {
        EditorServices editor;
        VORT3_COMM_SERVICES comm;
    };

    static constexpr int kNumSections = 4;
    static constexpr int kMaxPairs = 4;
    static constexpr uint32_t kClipHoldMs = 1500;
    static constexpr float kClipValue = 0.8912f; // about -1 dB
    static constexpr int kPendingLimit = 50;

    explicit MetersPanel (const SERVICES& services);
    ~MetersPanel() override;

    void ClearMeters();
    /** False, changing nothing, for a section above 3, a fifth pair or two negative ids. */
    bool AddMeter (int section, int leftId, int rightId, const juce::String& leftLabel, const juce::String& rightLabel);
    /** Without a notification; the section's meters drop to 0, lose their clip and take
        their colours. */
    void SetSectionEnabled (int section, bool enabled);
    bool IsSectionEnabled (int section) const;
    /** One request per meter of each enabled section, in order, no alert on time-out. */
    void RequestMeterValues();
    /** A linear level for every meter with that id in an enabled section. */
    void OnMeterValue (int meterId, float value);
    void ClearExpiredClips();
    /** The periodic step: requests when due and fewer than kPendingLimit wait, then the
        finished replies, then the expired clips. */
    void UpdateFromDevice();
    /** Forgets the time of the last request, so the next step requests at once. */
    void ResetRequestTime() { m_lastRequest = 0; }

    /** The meter of pair `pair` (left or right), or null. */
    VEXLMeter* GetMeter (int section, int pair, bool right) const;
    bool IsClipping (int section, int pair, bool right) const;
    Vort3ToggleCtrl* GetSwitch (int section) const;
    juce::String GetSectionName (int section) const;

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void OnParameterReply (SysExTransaction& transaction) override;

private:
    struct METER_HALF
    {
        int id = -1;
        juce::String label;
        juce::Rectangle<int> labelBounds, clipBounds;
        std::unique_ptr<VEXLMeter> meter;
        bool clip = false;
        uint32_t clipTime = 0;
    };
    struct METER_PAIR
    {
        METER_HALF halves[2];
    };
    struct METER_SECTION
    {
        juce::String name;
        bool input = false, enabled = false, hasClip = false;
        juce::Rectangle<int> title;
        std::vector<METER_PAIR> pairs;
        std::unique_ptr<Vort3ToggleCtrl> toggle;
    };

    void ReadSkin();
    void Layout();
    void UpdateMeterColours (const METER_SECTION& section, METER_HALF& half, bool clipping);
    const METER_HALF* FindHalf (int section, int pair, bool right) const;

    SERVICES m_services;
    std::array<METER_SECTION, kNumSections> m_sections;
    juce::Font m_titleFont, m_meterFont;
    juce::Colour m_titleColour { 0xffb6b6aa }, m_meterColour { 0xff9292aa };
    uint32_t m_lastRequest = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MetersPanel)
};
