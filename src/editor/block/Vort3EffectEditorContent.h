#pragma once

#include "editor/block/CabPickerItems.h"
#include "editor/block/EffectEditorContent.h"
#include "editor/block/Vort3ValueReactions.h"
#include "editor/controls/NamModelDropdown.h"

/** The block editor the main content makes for the live device family: it chooses the
    parameters behind a block's type and layout variant by firmware, names an
    Amplifier's first page "Tone" from 19.02, serves the family's pseudo-parameter
    controls and opens the shared picker as cab slot picker. Message thread. */
class Vort3EffectEditorContent final : public EffectEditorContent,
                                       public NamModelDropdown::Listener,
                                       private CabNameSource,
                                       private ValueReactionHost
{
public:
    explicit Vort3EffectEditorContent (const EditorServices& services = EditorServices::Current(),
                                       const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess());
    ~Vort3EffectEditorContent() override;

    void SelectBlock (uint16_t blockId, bool refreshFromDevice) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void ShowCabPicker (int paramId) override;
    /** A dropped model file, turned into SysEx for its slot by the NAM model drop-down:
        sent to the device as one download, then the model names are read again. */
    void NamModelDropped (NamModelDropdown* dropdown) override;
    /** A NAM model file dropped on the grid's tile of a NAM Player: the block is shown and
        the drop is answered at once for the slot the block plays, as its model box answers
        one, whatever panel covers the page; false for another block. */
    bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file);
    /** The page's metadata shows the record its slot holds now. */
    void OnNamModelsRefreshed() override;
    /** A reply; the one naming the slot of a NAM Player that a file was dropped on answers
        that drop, whether or not its page shows. */
    void OnParamValue (const PARAM_VALUE& value) override;
    const TIMBREX_EXPORT_STATE& GetTimbrexExportState() const { return m_timbrex; }
    void SetTimbrexExportState (const TIMBREX_EXPORT_STATE& state) { m_timbrex = state; }

    /** The cab picker's parameter while it is open; 0xFFFF otherwise. */
    int GetPickerParamId() const { return m_pickerParamId; }

protected:
    juce::String GetPageTitle (const EffectPage& page) override;
    void OnPseudoControl (EDITOR_SEND_ROUTE route, VEXLEffectParam& control) override;
    void OnCabNamesChanged (bool keepPickerState) override;
    bool IsOwnPickerOpen() const override { return m_pickerParamId != 0xFFFF; }
    void OnParamValueShown (VEXLEffectParam& control, const PARAM_VALUE& value) override;
    /** Controls of a new page: the reactions start afresh, and the editor hears the
        mouse over every control a performance slot can take. */
    void OnControlCreated (VEXLEffectParam& control) override;

private:
    // CabNameSource, from the device manager
    bool HasPlenixUserBank() override;
    bool IsFirmwareAbove1700() override;
    bool HasTwoUserCabBanks() override;
    void GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& badges) override;

    // ValueReactionHost, from the editor's own state
    uint16_t GetReactionBlockId() override { return m_blockId; }
    int GetReactionEffectType() override { return m_effectType; }
    int GetReactionPageNumber() override;
    int GetReactionFirmwareMajor() override;
    int GetReactionScene() override;
    std::vector<VEXLEffectParam*> GetReactionControls() override;
    bool GetStoredValue (int paramId, PARAM_VALUE& out) override;
    void ResetWatchedBlock (bool refresh) override;
    void RequestValue (int effectId, int paramId, bool wholeNumber) override;
    juce::String GetModifierDescription (int modifierBlockId) override;
    bool GetCabName (int bank, int slot, juce::String& name) override;
    bool CanInstallNamModels() override;
    int GetNamScratchSlot() override;

    void ChooseTypeSelectors();
    /** Asks before the Timbrex result overwrites its user cab slot. */
    void ConfirmTimbrexExport();
    bool GetPickerValue (int& result) const;
    /** The chooser aims its drops at the slot the block plays, and the page's metadata
        views show that slot. */
    void FollowNamSlot (NamModelDropdown& dropdown, const PARAM_VALUE& value);
    /** Points a drop's question at the slot the block plays (or the scratch pad). */
    void AimNamQuestion (NamDropQuestion& question, int playedSlot);
    void SendNamUpload (const juce::OwnedArray<juce::MidiMessage>& messages);
    /** Asks about the file dropped on a tile, for the slot the block plays. */
    void AnswerTileDrop (int playedSlot, const juce::File& file);

    std::vector<SLC_ITEM> m_pickerItems;
    std::vector<PICKER_BANK> m_pickerBanks;
    int m_pickerParamId = 0xFFFF, m_pickerBankParam = 0, m_pickerSlotParam = 0;
    uint16_t m_pickerBlock = 0;
    bool m_rememberedPinned = false;
    juce::String m_rememberedSearch;
    Vort3ValueReactions m_reactions { *this };
    /** A model file for the NAM Player block, waiting for its page's model box to know
        its target slot. */
    juce::File m_pendingNamFile;
    uint16_t m_pendingNamBlock = 0;
    /** The question of a NAM file dropped on the block's tile. */
    NamDropQuestion m_tileDrop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3EffectEditorContent)
};
