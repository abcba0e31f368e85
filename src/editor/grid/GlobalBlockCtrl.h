#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLabelComponent.h"

#include <memory>

class SkinManager;

/** The block editor's link to a global block: a caption over a framed field that reads
    "Linked to: G<n>" or "(Unlinked)", and a menu to link, load, do both or unlink. It shows
    only what it is given and reports the user's choice as a request (action and value)
    that the listener reads with GetRequest after the asynchronous change message. Owned by
    the block editor; message thread, except GetRequest (any thread, under the lock). */
class GlobalBlockCtrl final : public juce::Component,
                              public juce::ChangeBroadcaster,
                              public VEXLResizableComponent
{
public:
    enum REQUEST
    {
        REQUEST_NONE = 0,
        REQUEST_LINK = 1,          // value: global block index 0..7
        REQUEST_LOAD = 2,          // value: index 0..7
        REQUEST_LINK_AND_LOAD = 3, // value: index 0..7
        REQUEST_UNLINK = 4,        // value: the linked number when the menu was built
        REQUEST_CAPTION = 5        // the caption was clicked, or the focus came by click or tab
    };
    static constexpr int kGlobalBlocks = 8;

    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        VEXLControlField::PROPERTIES field;
        VEXLLabelComponent::PROPERTIES label, labelValue;
    };

    GlobalBlockCtrl();
    ~GlobalBlockCtrl() override;

    /** Fills the record from the skin widget ("dropdownGlobalBlock" in the shipped skin);
        nothing without an element or a store. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    static std::unique_ptr<GlobalBlockCtrl> CreateFromProperties (const PROPERTIES& properties);

    void SetBlockId (juce::uint16 id);
    juce::uint16 GetBlockId() const { return m_blockId; }
    void SetLinkedNumber (juce::uint16 number);
    juce::uint16 GetLinkedNumber() const { return m_linkedNumber; }
    /** The last request's action (REQUEST) and its value. */
    int32_t GetRequest (juce::uint16& value) const;

    VEXLLabelComponent* GetCaption() const { return m_caption.get(); }
    VEXLLabelComponent* GetValueLabel() const { return m_value.get(); }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void resized() override {}
    void Rescale (bool applyTransform) override;

private:
    void ShowMenu();
    void StoreRequest (int32_t action, juce::uint16 value);

    int32_t m_requestAction = REQUEST_NONE;
    juce::uint16 m_requestValue = 0;
    juce::CriticalSection m_requestLock;
    juce::uint16 m_blockId = 0;
    juce::uint16 m_linkedNumber = 0;
    VEXLControlField::PROPERTIES m_fieldStyle;
    std::unique_ptr<VEXLLabelComponent> m_caption, m_value;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalBlockCtrl)
};
