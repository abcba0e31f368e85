#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;

/** The frame the four foot-controller dialogs share: it covers the main window's design
    area, dims it and draws a centred panel with a title strip, a title and a close
    button from the dialog's skin section. The close button, Escape and a press outside
    the panel close it, except while a control's text editor is open. Made hidden by the
    main content's adapter, which owns it; message thread only. */
class PedlDialogFrame : public juce::Component,
                       public juce::Button::Listener,
                       public VEXLResizableComponent,
                       public Vort3ComponentComm
{
public:
    static constexpr int kWidth = 1280, kHeight = 932;
    static constexpr int kTitleHeight = 28;

    /** `defaultSize` stands in for a width or height of 0 in the skin section (none: 0). */
    PedlDialogFrame (const SkinManager* skin, const juce::String& sectionTag, const VORT3_COMM_SERVICES& comm,
                     juce::Point<int> defaultSize = {});
    ~PedlDialogFrame() override;

    /** Hidden, without focus, the dialog's controls deleted. */
    void CloseDialog();
    /** Every tick while connected: while visible a poll pass once the refresh interval has
        passed (never while polling is suspended), then the replies. */
    void PeriodicUpdate();
    /** The clock at the last poll pass; 0 after opening. */
    uint32_t GetLastRefresh() const { return m_lastRefresh; }

    juce::Rectangle<int> GetPanel() const { return m_panel; }
    juce::Rectangle<int> GetContent() const { return m_content; }
    VEXLDrawableButton* GetCloseButton() const { return m_closeButton.get(); }
    VEXLLabelComponent* GetTitle() const { return m_title.get(); }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;

protected:
    /** A control's text editor is open: the dialog stays open. */
    virtual bool IsEditing() const { return false; }
    /** The dialog's own part of closing (its controls). */
    virtual void ClearControls() {}
    /** One poll pass of the dialog's controls. */
    virtual void RequestValues() {}
    /** Visible, wanting and taking the keyboard focus; the first poll pass is due at once. */
    void OpenFrame();

private:
    void LoadSkin (const SkinManager* skin, const juce::String& sectionTag, juce::Point<int> defaultSize);

    juce::Rectangle<int> m_panel, m_content;
    std::unique_ptr<VEXLDrawableButton> m_closeButton;
    std::unique_ptr<VEXLLabelComponent> m_title;
    uint32_t m_lastRefresh = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlDialogFrame)
};
