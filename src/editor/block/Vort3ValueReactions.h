#pragma once

#include "model/catalogue/EffectValueSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class VEXLEffectParam;
class Vort3GraphCtrl;

/** What the value reactions read of and ask of the block editor they serve. */
class ValueReactionHost
{
public:
    virtual ~ValueReactionHost() = default;

    virtual uint16_t GetReactionBlockId() = 0;
    virtual int GetReactionEffectType() = 0;
    /** The shown page's number; -1 without a page. */
    virtual int GetReactionPageNumber() = 0;
    /** Firmware major with the beta bit cleared. */
    virtual int GetReactionFirmwareMajor() = 0;
    /** The preset's current scene, 0-based. */
    virtual int GetReactionScene() = 0;
    /** The controls of the page and of the MIDI/remote panel, in page order. */
    virtual std::vector<VEXLEffectParam*> GetReactionControls() = 0;
    /** The catalogue's value of a parameter of the edited block in its current channel. */
    virtual bool GetStoredValue (int paramId, PARAM_VALUE& out) = 0;
    /** The edited block is read again: its watched state back to 0, and a refresh asked. */
    virtual void ResetWatchedBlock (bool refresh) = 0;
    virtual void RequestValue (int effectId, int paramId, bool wholeNumber) = 0;
    virtual juce::String GetModifierDescription (int modifierBlockId) = 0;
    virtual bool GetCabName (int bank, int slot, juce::String& name) = 0;
    virtual bool CanInstallNamModels() = 0;
    virtual int GetNamScratchSlot() = 0;
};

/** Where a model file dropped on the NAM Player's model drop-down goes. */
struct NAM_DROP_TARGET
{
    int kind = 0; // 127 the scratch slot, 0 a numbered slot
    int slot = 0;
    bool operator== (const NAM_DROP_TARGET& o) const { return kind == o.kind && slot == o.slot; }
};

/** The device family's reactions to a value a page control was given: labels that
    change meaning, controls shown, hidden, enabled or dimmed by another parameter,
    controls whose parameter moves with a selector. A table by effect type and
    parameter; one object per block editor, which keeps the Timbrex export's state.
    Message thread. */
class Vort3ValueReactions
{
public:
    explicit Vort3ValueReactions (ValueReactionHost& host) : m_host (host) {}

    /** Runs the rules of the edited block's type for one control that got the value. */
    void Apply (VEXLEffectParam& control, const PARAM_VALUE& value);

    static NAM_DROP_TARGET GetNamDropTarget (bool canInstall, int selectedSlot, int scratchSlot);

    int GetTimbrexBank() const { return m_timbrexBank; }
    int GetTimbrexSlot() const { return m_timbrexSlot; }
    const juce::String& GetTimbrexBankText() const { return m_timbrexBankText; }
    const juce::String& GetTimbrexSlotText() const { return m_timbrexSlotText; }
    const juce::String& GetTimbrexCabName() const { return m_timbrexCabName; }
    void SetTimbrexNameEdited (bool edited) { m_timbrexNameEdited = edited; }
    /** A new page: the custom scale acts again on its first value. */
    void ResetPage() { m_lastScale = -1; }

private:
    struct RULE
    {
        int effectType, first, last;
        void (Vort3ValueReactions::*react) (VEXLEffectParam&, const PARAM_VALUE&);
    };
    static const RULE kRules[];

    /** The first control bound to the parameter of that block (or with it as its
        secondary parameter); all of them. */
    VEXLEffectParam* ControlOf (int effectId, int paramId);
    std::vector<VEXLEffectParam*> ControlsOf (int effectId, int paramId);
    void SetVisible (int effectId, int paramId, bool visible);
    void SetEnabled (int effectId, int paramId, bool enabled);

    void CustomScale (VEXLEffectParam&, const PARAM_VALUE&);
    void ModifierSource (VEXLEffectParam&, const PARAM_VALUE&);
    void ModifierTarget (VEXLEffectParam&, const PARAM_VALUE&);
    void EqBandType (VEXLEffectParam&, const PARAM_VALUE&);
    void Presence (VEXLEffectParam&, const PARAM_VALUE&);
    void AutoSpeakerImpedance (VEXLEffectParam&, const PARAM_VALUE&);
    void SpeakerModel (VEXLEffectParam&, const PARAM_VALUE&);
    void CabInputSelect (VEXLEffectParam&, const PARAM_VALUE&);
    void CabMute (VEXLEffectParam&, const PARAM_VALUE&);
    void TextDropDown (VEXLEffectParam&, const PARAM_VALUE&);
    void Formant (VEXLEffectParam&, const PARAM_VALUE&);
    void InputImpedance (VEXLEffectParam&, const PARAM_VALUE&);
    void OutputScene (VEXLEffectParam&, const PARAM_VALUE&);
    void LooperUndo (VEXLEffectParam&, const PARAM_VALUE&);
    void TimbrexBank (VEXLEffectParam&, const PARAM_VALUE&);
    void TimbrexSlot (VEXLEffectParam&, const PARAM_VALUE&);
    void SceneMidi (VEXLEffectParam&, const PARAM_VALUE&);
    void MasterVolumeMeter (VEXLEffectParam&, const PARAM_VALUE&);
    void CabNameSelect (VEXLEffectParam&, const PARAM_VALUE&);
    void IrPlayerNameSelect (VEXLEffectParam&, const PARAM_VALUE&);
    void LooperPlayCursor (VEXLEffectParam&, const PARAM_VALUE&);
    void LooperThreshold (VEXLEffectParam&, const PARAM_VALUE&);
    void LooperTrim (VEXLEffectParam&, const PARAM_VALUE&);
    /** The first graph of the page that uses line 0; null when none. */
    Vort3GraphCtrl* LineZeroGraph();
    /** The cab name label bound to `nameParamId` follows a bank or slot value. */
    void ShowCabNameOf (int effectId, int nameParamId, bool bank, int value);

    ValueReactionHost& m_host;
    /** The custom scale last acted on (-1: none on this page): a repeat does nothing. */
    int m_lastScale = -1;
    int m_timbrexBank = 0, m_timbrexSlot = 0;
    juce::String m_timbrexBankText, m_timbrexSlotText, m_timbrexCabName;
    bool m_timbrexNameEdited = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ValueReactions)
};
