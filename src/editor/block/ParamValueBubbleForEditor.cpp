/*
 * Wraps the skinned value bubble for the editor and forwards its calls. Each override first copies
 * the editor's shownParamId into the bubble, so a changed note reaches it with the next such call
 * and not before.
 */
#include "editor/block/ParamValueBubbleForEditor.h"

#include "skin/SkinManager.h"

std::unique_ptr<ParamValueBubbleForEditor> ParamValueBubbleForEditor::FromSkin (const SkinManager* skin)
{
    auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* element = root != nullptr ? root->getChildByName ("ParamValueBubble") : nullptr;
    if (element == nullptr)
        return nullptr;
    ParamValueBubble::PROPERTIES p;
    ParamValueBubble::ReadSkinProperties (skin, element, &p);
    auto bubble = ParamValueBubble::CreateFromProperties (p);
    // Hidden before it is handed over, so it stays out of sight until a caller shows it.
    bubble->setVisible (false);
    return std::make_unique<ParamValueBubbleForEditor> (std::move (bubble));
}

ParamValueBubbleForEditor::ParamValueBubbleForEditor (std::unique_ptr<ParamValueBubble> bubble)
    : m_bubble (std::move (bubble))
{
    // The assertion acts in debug builds only, and CarryNote dereferences the pointer at once, so
    // callers must pass a real bubble.
    jassert (m_bubble != nullptr);
    CarryNote();
}

uint16_t ParamValueBubbleForEditor::ToBubbleParamId (int editorParamId)
{
    // The range test precedes the cast, which would otherwise wrap 0x10000 round to parameter 0.
    return editorParamId >= 0 && editorParamId < 0xFFFF ? (uint16_t) editorParamId : (uint16_t) 0xFFFF;
}

juce::Component& ParamValueBubbleForEditor::GetBubbleComponent()
{
    CarryNote();
    return *m_bubble;
}

void ParamValueBubbleForEditor::SetParamName (const juce::String& text)
{
    CarryNote();
    m_bubble->SetParamName (text);
}

void ParamValueBubbleForEditor::SetValueText (const juce::String& text)
{
    CarryNote();
    m_bubble->SetValueText (text);
}

void ParamValueBubbleForEditor::SetVisibleAfter (bool visible, int delayMs)
{
    CarryNote();
    m_bubble->SetVisibleAfter (visible, delayMs);
}

void ParamValueBubbleForEditor::Show (bool visible)
{
    CarryNote();
    m_bubble->Show (visible);
}
