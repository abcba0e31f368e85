#pragma once

#include "editor/EditorServices.h"
#include "editor/LastApplied.h"
#include "editor/block/EffectEditorContent.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

/** The block editor's header labels that the editor itself does not make: the overview
    shown while no block is edited (instructions, preset and scene numbers and names), the
    perform-view warning and the three menu arrows. Reads them from the skin section
    "EffectEditorSkin", adds them to the editor and hands them to its overview and perform
    view; an arrow's click opens its menu, a scene number's click selects that scene.
    Owned by whoever wires the editor (destroyed before the editor); message thread. */
class EditorHeaderLabels final : private juce::ChangeListener
{
public:
    static constexpr int kFirstSceneCommand = 1109;
    static constexpr int kNameLength = 31;
    static const char* const kPerformWarningText;

    EditorHeaderLabels (EffectEditorContent& editor, const EditorServices& services);
    ~EditorHeaderLabels() override;

    /** The overview is visible exactly while no block is edited and the editor is
        connected; the block arrow while connected; the channel arrow while the edited
        block has channels to choose; the library arrow while the page offers the block
        library for a block that has one. */
    void Update (bool connected);

    VEXLLabelComponent* GetInstructions() const { return m_instructions.get(); }
    VEXLLabelComponent* GetArrow (EffectEditorContent::BLOCK_MENU which) const;
    VEXLLabelComponent* GetSceneNumber (int index) const;
    VEXLLabelComponent* GetSceneName (int index) const;
    VEXLLabelComponent* GetPresetName() const { return m_presetName.get(); }
    VEXLLabelComponent* GetPerformWarning() const { return m_performWarning.get(); }

private:
    /** Which of the labels show. */
    struct SHOWN
    {
        bool overview = false, blockArrow = false, channelArrow = false, libraryArrow = false;
        bool operator== (const SHOWN&) const = default;
    };

    void Read (const juce::XmlElement& widget);
    std::unique_ptr<VEXLLabelComponent> MakeLabel (const juce::XmlElement& widget, int rowsDown = 0);
    void MakeNameEditable (VEXLLabelComponent& label);
    void MakeArrow (EffectEditorContent::BLOCK_MENU which, const juce::XmlElement& widget);
    void HandOver();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EffectEditorContent& m_editor;
    EditorServices m_services;
    std::unique_ptr<VEXLLabelComponent> m_instructions, m_presetNumber, m_presetName, m_performWarning;
    std::array<std::unique_ptr<VEXLLabelComponent>, 8> m_sceneNumbers, m_sceneNames;
    std::array<std::unique_ptr<VEXLLabelComponent>, 3> m_arrows;
    LastApplied<SHOWN> m_shown;
    juce::Colour m_arrowNormal { 0xff888888 }, m_arrowPerform { 0xff888888 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorHeaderLabels)
};
