#pragma once

#include "content/NamModelRecord.h"
#include "device/family/DeviceRecords.h"
#include "editor/controls/NamDropQuestion.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "skin/PickerSkinStores.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>

/** The NAM Player's model chooser: its picker shows each slot's gear type icons and
    sorts and filters by type, and one dropped ".nam" file or NAM ".syx" dump becomes,
    once the user confirms, the upload of that model into the slot the block plays (or
    the scratch pad). It sends nothing itself: its listeners take the upload. Owned by
    its page; message thread only. */
class NamModelDropdown : public Vort3DropDownCtrl, public juce::FileDragAndDropTarget
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** The upload is ready in GetMessages(). */
        virtual void NamModelDropped (NamModelDropdown* dropdown) = 0;
    };

    /** Dropped files larger than this are no model. */
    static constexpr juce::int64 kMaxDropBytes = NamDropQuestion::kMaxDropBytes;
    static constexpr juce::uint32 kFreeSlotColour = 0xff666666;

    NamModelDropdown();
    ~NamModelDropdown() override;

    static std::unique_ptr<NamModelDropdown> CreateFromProperties (const PROPERTIES& properties);

    void AddListener (Listener* listener) { m_listeners.add (listener); }
    void RemoveListener (Listener* listener) { m_listeners.remove (listener); }

    /** The question a drop on this box asks: its target and the device's model. */
    NamDropQuestion& GetDropQuestion() { return m_question; }
    void SetDeviceModel (uint8_t model) { m_question.SetDeviceModel (model); }
    /** Bank 0 and the 0-based slot, or the scratch pad's bank 127 and slot 0. */
    void SetTarget (uint16_t bank, uint16_t slot) { m_question.SetTarget (bank, slot); }
    uint16_t GetTargetBank() const { return m_question.GetTargetBank(); }
    uint16_t GetTargetSlot() const { return m_question.GetTargetSlot(); }
    void SetTypeIcons (const NAM_PICKER_SKIN& icons);
    /** Fills a stored slot's metadata record; false when it has none. */
    void SetMetadataProvider (std::function<bool (int slot, NAM_SLOT_INFO& out)> provider)
    {
        m_question.SetMetadataProvider (provider);
        m_metadataProvider = std::move (provider);
    }

    /** The upload of the last confirmed drop. */
    const juce::OwnedArray<juce::MidiMessage>& GetMessages() const { return m_question.GetMessages(); }
    bool IsDragHovering() const { return m_dragHover; }

    /** Reads the file, asks the user (naming the model an install replaces) and, on OK, builds the upload and tells the listeners. */
    void HandleDroppedFile (const juce::File& file);

    void CustomisePickerItem (const DROPDOWN_ITEM& item, SLC_ITEM& cell) override;
    bool GetPickerSortFilter (PICKER_SORT_FILTER& out) override;

    void paint (juce::Graphics& g) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int, int) override {}
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    NamDropQuestion m_question;
    std::function<bool (int, NAM_SLOT_INFO&)> m_metadataProvider;
    NAM_PICKER_SKIN m_typeIcons;
    juce::ListenerList<Listener> m_listeners;
    bool m_dragHover = false;
    juce::Colour m_dragOutlineColour { 0xffffbc00 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamModelDropdown)
};
