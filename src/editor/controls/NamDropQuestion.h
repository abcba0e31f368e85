#pragma once

#include "content/NamModelRecord.h"
#include "device/family/DeviceRecords.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>

/** The question one dropped ".nam" file or NAM ".syx" dump asks: the model it holds, to be
    installed into the target slot (or sent to the scratch pad) once the user confirms; on
    OK the upload is built. Asked by the NAM model box and by a NAM Player tile alike. It
    sends nothing itself. Message thread only. */
class NamDropQuestion
{
public:
    /** Dropped files larger than this are no model. */
    static constexpr juce::int64 kMaxDropBytes = 16 * 1024 * 1024;

    NamDropQuestion();
    ~NamDropQuestion();

    void SetDeviceModel (uint8_t model) { m_deviceModel = model; }
    /** Bank 0 and the 0-based slot, or the scratch pad's bank 127 and slot 0. */
    void SetTarget (uint16_t bank, uint16_t slot);
    uint16_t GetTargetBank() const { return m_targetBank; }
    uint16_t GetTargetSlot() const { return m_targetSlot; }
    /** Where an install's question finds the name of the model the slot holds. */
    void SetMetadataProvider (std::function<bool (int slot, NAM_SLOT_INFO& out)> provider) { m_metadataProvider = std::move (provider); }
    /** A slot record whose values are all unset (NaN), for a provider to fill. */
    static NAM_SLOT_INFO UnsetSlotRecord();

    /** Reads the file and asks the user; on OK builds the upload and calls `confirmed`. A
        question answered after this object went does nothing. */
    void Ask (const juce::File& file, std::function<void()> confirmed);
    /** The upload of the last confirmed drop. */
    const juce::OwnedArray<juce::MidiMessage>& GetMessages() const { return m_messages; }

private:
    /** The model of the file in m_model, or the text telling why there is none. */
    bool ReadModel (const juce::File& file, juce::String& error);
    /** The name of the model the slot holds, from the metadata; empty for a free slot. */
    juce::String StoredModelName (int slot) const;

    std::unique_ptr<NAM_MODEL_RECORD> m_model;
    juce::OwnedArray<juce::MidiMessage> m_messages;
    std::function<bool (int, NAM_SLOT_INFO&)> m_metadataProvider;
    uint8_t m_deviceModel = 0;
    uint16_t m_targetBank = 0;
    uint16_t m_targetSlot = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NamDropQuestion)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamDropQuestion)
};
