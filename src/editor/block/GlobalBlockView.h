#pragma once

#include "editor/LastApplied.h"
#include "editor/block/EditorGlobalBlock.h"
#include "editor/grid/GlobalBlockCtrl.h"

#include <memory>

class SkinManager;

/** The skinned global-block control in the block editor's header: the control fills this
    component and each request it makes is passed on to the editor at once. Owned by the
    editor; message thread. */
class GlobalBlockView final : public EditorGlobalBlockControl, private juce::ChangeListener
{
public:
    /** From the skin widget "dropdownGlobalBlock", placed at its bounds. */
    GlobalBlockView (const SkinManager* skin, const juce::XmlElement& widget);
    ~GlobalBlockView() override;

    void SetBlockId (uint16_t blockId) override;
    void SetLinkedNumber (int number) override;
    REQUEST GetRequest (int& index) const override;

    GlobalBlockCtrl& GetControl() { return *m_control; }
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    std::unique_ptr<GlobalBlockCtrl> m_control;
    /** The number the control shows; forgotten when its block changed. */
    LastApplied<int> m_shownNumber;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalBlockView)
};
