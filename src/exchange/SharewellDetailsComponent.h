#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VEXLCheckBox;
class VEXLLabelComponent;
class VEXLPaintedButton;
class RectTextButton;
struct SHAREWELL_RESULT;

/** The actions the details pane reports. */
enum DETAILS_ACTION
{
    DETAILS_NONE = 0,
    DETAILS_PREVIOUS = 1,
    DETAILS_NEXT = 2,
    DETAILS_AUDITION = 3,
    DETAILS_SAVE_TO_DISK = 4,
    DETAILS_SAVE_TO_DEVICE = 5,
};

/** The pane under the exchange's result table: the selected result's lines and the buttons
    that act on it. A click records one DETAILS_ACTION and broadcasts a change; the dialog
    that owns the pane carries it out. Message thread only. */
class SharewellDetailsComponent : public juce::Component,
                                  public juce::ChangeBroadcaster,
                                  public juce::ChangeListener,
                                  public juce::Button::Listener,
                                  public VEXLResizableComponent
{
public:
    explicit SharewellDetailsComponent (const SkinManager* skin);
    ~SharewellDetailsComponent() override;

    /** kind 0 a preset, 1 a cab; anything else, or no record, changes nothing. */
    void ShowDetails (const SHAREWELL_RESULT* result, int kind);
    void ClearDetails();
    void SetItemIndexText (const juce::String& text);
    int GetAction() const;
    int GetAuditionTarget() const { return m_auditionTarget; }
    bool IsAutoAudition() const;
    /** A target beyond the new count goes back to the first scratchpad. */
    void SetScratchpadCount (int count);
    int GetScratchpadCount() const { return m_scratchpadCount; }
    void SetAuditionTargetVisible (bool visible);
    /** Audition and both saves stay disabled while no result is shown. */
    void SetButtonsEnabled (bool enabled);
    /** Resizes the panel and the description with it; the buttons and lines stay. */
    void SetPaneBounds (int x, int y, int width, int height);
    void SetPaneBounds (juce::Rectangle<int> bounds) { setBounds (bounds); }
    /** The menu of scratchpads; a pick becomes the audition target. */
    void ShowAuditionTargetMenu();

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** For tests and the dialog's own checks: a widget by its skin name, or null. */
    juce::Component* FindWidget (const juce::String& name) const;
    juce::String GetLineText (const juce::String& name) const;

private:
    void InitializeSkinComponents();
    void ReadWidget (const juce::XmlElement& e);
    void SetAuditionTargetText (int slot);
    void SetLine (VEXLLabelComponent* label, const juce::String& text);

    const SkinManager* m_skin;
    juce::Colour m_topColour { 0xFF808080 }, m_bottomColour { 0xFF808080 }, m_dividerColour { 0xFF808080 };
    juce::Rectangle<int> m_dividerRect, m_topRect, m_bottomRect;
    float m_cornerSize = 0.0f, m_outlineThickness = 0.0f;
    int m_bottomMargin = 0;

    std::unique_ptr<VEXLPaintedButton> m_btnPrevious, m_btnNext, m_btnAuditionTo;
    std::unique_ptr<RectTextButton> m_ddAuditionTo;
    std::unique_ptr<VEXLPaintedButton> m_btnAudition, m_btnSaveToDisk, m_btnSaveToDevice;
    std::unique_ptr<VEXLLabelComponent> m_labelIndex, m_labelAuditionTo;
    std::unique_ptr<VEXLCheckBox> m_autoAudition;
    std::unique_ptr<VEXLLabelComponent> m_labelName, m_labelAuthor, m_labelArtist, m_labelSong, m_labelInstrument;
    std::unique_ptr<juce::TextEditor> m_description;

    int m_auditionTarget = 0;
    bool m_buttonsEnabled = true, m_hasResult = false;
    int m_scratchpadCount = 4;
    mutable juce::CriticalSection m_lock;
    int m_action = DETAILS_NONE;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellDetailsComponent)
};
