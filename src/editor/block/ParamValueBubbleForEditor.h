#pragma once

#include "editor/block/EditorValueBubble.h"
#include "editor/controls/ParamValueBubble.h"

#include <memory>

class SkinManager;

/** The skinned value bubble (root element "ParamValueBubble") as the block editor uses
    it. The editor notes "no parameter" as -1, the bubble as 0xFFFF: every call here
    carries the editor's note over. Owned by whoever wires the editor; message thread. */
class ParamValueBubbleForEditor final : public EditorValueBubble
{
public:
    /** Made from the skin's element, hidden; a skin without the element gives none. */
    static std::unique_ptr<ParamValueBubbleForEditor> FromSkin (const SkinManager* skin);
    explicit ParamValueBubbleForEditor (std::unique_ptr<ParamValueBubble> bubble);

    /** The bubble's note for the editor's: 0xFFFF for anything outside 0..0xFFFE. */
    static uint16_t ToBubbleParamId (int editorParamId);

    ParamValueBubble& GetBubble() { return *m_bubble; }

    juce::Component& GetBubbleComponent() override;
    void SetParamName (const juce::String& text) override;
    void SetValueText (const juce::String& text) override;
    void SetVisibleAfter (bool visible, int delayMs) override;
    void Show (bool visible) override;

private:
    void CarryNote() { m_bubble->shownParamId = ToBubbleParamId (shownParamId); }

    std::unique_ptr<ParamValueBubble> m_bubble;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamValueBubbleForEditor)
};
