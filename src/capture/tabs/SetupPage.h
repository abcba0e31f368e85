#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitButton.h"
#include "capture/kit/RemotePhotos.h"
#include "capture/kit/Session.h"
#include "capture/kit/ToggleControl.h"
#include "capture/tabs/SetupNotesContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The capture tool's first tab: the activity and capture type, the rig diagram with its
    notes, and "Apply Settings and Load Preset". Shows the view's session and writes it only
    on a toggle click; everything else goes to the view through the callbacks. Owned by the
    capture view; message thread. */
class SetupPage final : public juce::Component
{
public:
    using NotesContent = SetupNotesContent;

    explicit SetupPage (SESSION& session);
    ~SetupPage() override;

    std::function<void()> onChanged;
    std::function<bool()> canChange;
    std::function<void()> onApply;
    std::function<void()> onReset;
    std::function<void()> onShowRequiredSettings;
    std::function<void()> onChooseTonePack;
    std::function<void()> onNext;
    std::function<void()> onRemoveTonePack;
    std::function<void()> onStartNewSession;
    std::function<void (const juce::MouseEvent&)> onAudioSettings;

    /** Brings every widget in line with the session, lays out and repaints. */
    void Refresh();
    void SetApplyEnabled (bool enabled);
    /** Flashes the Apply button while the settings are not applied and it shows. */
    void FlashNeeded();

    /** The built-in drawing the diagram shows for the session's capture type. */
    juce::String DiagramName() const;
    /** The words of the rig diagram drawn in `placed`. */
    void PaintDiagramLabels (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> placed) const;
    juce::Rectangle<int> GetDiagramBounds() const { return m_diagram; }
    juce::Rectangle<int> GetTitleRowBounds() const { return m_titleRect; }
    juce::Rectangle<int> GetPackBounds() const { return m_packRect; }
    const NotesContent& GetNotes() const { return m_notes; }
    const FormattedText& GetLockedText() const { return m_lockedText; }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void CreateTypeControls();
    void OnToggleClick (ToggleControl& toggle);
    void PaintTitleRow (juce::Graphics& g);
    void PaintPackArea (juce::Graphics& g);
    int TitleRowHeight() const;

    SESSION& m_session;
    HelpTip m_activityTip;
    ToggleControl m_newPack, m_existingPack;
    Button m_choosePack, m_removePack;
    RemotePhotos m_photos;
    ToggleControl m_amp, m_plusPedal, m_withCab, m_pedal, m_outboard, m_experimental;
    HelpTip m_ampTip, m_plusPedalTip, m_withCabTip, m_pedalTip, m_outboardTip, m_experimentalTip;
    FormattedText m_connectText;
    juce::Rectangle<int> m_titleRect;
    FormattedText m_lockedText;
    Button m_startNew;
    FormattedText m_signalText, m_settingsText;
    Button m_apply;
    FormattedText m_reset;
    juce::Viewport m_notesView;
    NotesContent m_notes;
    Button m_next;
    juce::Rectangle<int> m_packRect;
    juce::Array<juce::Rectangle<int>> m_dividers;
    juce::Rectangle<int> m_leftCard, m_rightCard, m_typeHeading, m_unitHeading, m_settingsHeading, m_diagramTitle,
        m_diagram, m_appliedRow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupPage)
};
} // namespace ncu
