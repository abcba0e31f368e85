#pragma once

#include "capture/tabs/CapturePage.h"

namespace ncu
{
/** One capture of the Capture tab's list: number, chevron, name, tone type, recorded peak,
    status chip, Listen and Delete, and when opened the capture's device metadata. It reads
    the session on every refresh, stores metadata edits in its capture and hands every other
    action to the tab. Owned by the tab's row list; message thread. */
class CapturePage::CaptureRow final : public juce::Component
{
public:
    static constexpr int kHeight = 48;
    static constexpr int kExpandedHeight = 128;

    CaptureRow (CapturePage& page, int row);
    ~CaptureRow() override;

    void Refresh();

    NameEditor& GetNameEditor() { return m_name; }
    juce::ComboBox& GetToneType() { return m_toneType; }
    Button& GetListen() { return m_listen; }
    Button& GetDelete() { return m_delete; }
    Button& GetMetadataButton() { return m_metadataButton; }
    juce::TextEditor& GetChannel() { return m_channel; }
    juce::TextEditor& GetOptions() { return m_options; }
    juce::TextEditor& GetKnob (int index) { return *m_knobs[index]; }
    SegToggle& GetInput() { return m_input; }
    SegToggle& GetBright() { return m_bright; }
    juce::Rectangle<int> GetChevron() const { return m_chevron; }
    juce::Rectangle<int> GetStatusArea() const { return m_statusArea; }
    juce::Rectangle<int> GetPeakArea() const { return m_peakArea; }
    int GetIndex() const { return m_row; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    /** The tab takes the focus, which commits the name being typed. */
    void FocusPage();
    SESSION::CAPTURE* Capture() const;
    bool IsEditable() const;
    void CommitMetadata();
    void SetHover (bool hover);

    CapturePage& m_page;
    const int m_row;
    NameEditor m_name;
    HelpTip m_nameTip;
    juce::ComboBox m_toneType { "Tone Type" };
    HelpTip m_toneTip;
    Button m_listen, m_delete;
    HelpTip m_metadataTip;
    juce::TextEditor m_channel, m_options;
    SegToggle m_input { "LO", "HI" }, m_bright { "OFF", "ON" };
    juce::OwnedArray<juce::TextEditor> m_knobs;
    Button m_metadataButton;

    juce::Rectangle<int> m_chevron, m_nameCaption, m_toneCaption, m_peakArea, m_statusArea, m_headerStrip,
        m_fieldStrip;
    juce::Array<juce::Range<int>> m_columns;
    bool m_hover = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureRow)
};
} // namespace ncu
