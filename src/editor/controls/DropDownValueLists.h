#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class CabOps;
class DeviceModel;
class DeviceStatus;
class EffectManager;

/** What the value lists read of the connected device. The control manager adapts its
    device manager (DeviceManagerListSource); tests give a fake. Message thread. */
class DropDownListDevice
{
public:
    virtual ~DropDownListDevice() = default;

    /** The block's current channel; 0 when it is not known. */
    virtual int GetBlockChannel (uint16_t blockId) const = 0;
    /** Cab bank lists lose the banks the device lacks only on the live model family. */
    virtual bool KnowsCabBanks() const = 0;
    virtual bool HasTwoUserCabBanks() const = 0;
    virtual bool HasPlenixCabBank() const = 0;
    virtual int GetNamSlotCount() const = 0;
    virtual bool CanInstallNamModels() const = 0;
};

/** The device manager's answers, for the value lists: its status, model and cab roles,
    held, never owned. */
class DeviceManagerListSource final : public DropDownListDevice
{
public:
    DeviceManagerListSource (const DeviceStatus& status, DeviceModel& model, CabOps& cabs)
        : m_status (status), m_model (model), m_cabs (cabs)
    {
    }

    int GetBlockChannel (uint16_t blockId) const override;
    bool KnowsCabBanks() const override;
    bool HasTwoUserCabBanks() const override;
    bool HasPlenixCabBank() const override;
    int GetNamSlotCount() const override;
    bool CanInstallNamModels() const override;

private:
    const DeviceStatus& m_status;
    DeviceModel& m_model;
    CabOps& m_cabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerListSource)
};

/** The choices of one block parameter's drop-down: texts, the value id each stands for
    and a numbered caption each ("01  " ...). Most parameters list their definition's
    value names in natural order; the device's exceptions give ranges, controller
    sources, channels, notes, channel letters, a "TEMP" model slot, and drop the cab
    banks the device lacks. Holds references only; message thread. */
class DropDownValueLists
{
public:
    DropDownValueLists (const EffectManager& effects, const DropDownListDevice& device);

    /** Appends the three index-aligned lists; false (lists untouched) when a rule needs
        the parameter's definition and there is none. */
    bool Build (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                juce::Array<int>& ids) const;

    /** The 163 controller sources, "CC #0" (id 0) to "Pedl 4 Sw 4" (id 162). */
    static const juce::StringArray& GetControlSourceNames();

private:
    struct LIST;
    struct DEFINITION;

    bool BuildList (uint16_t blockId, uint16_t paramId, LIST& list) const;
    bool BuildGlobal (const DEFINITION& d, uint16_t paramId, LIST& list) const;
    bool BuildRemaining (const DEFINITION& d, uint16_t blockId, uint16_t paramId, int type, bool plain,
                         bool modifierList, LIST& list) const;
    bool BuildNamModels (const DEFINITION& d, LIST& list) const;
    void BuildKeyNotes (const DEFINITION& d, uint16_t blockId, LIST& list) const;
    bool SortedNames (const DEFINITION& d, bool format, LIST& list) const;
    bool PlainNames (const DEFINITION& d, bool format, LIST& list) const;
    /** What follows a name list: the cab banks the device lacks go, then display case. */
    void FinishNames (const DEFINITION& d, bool format, LIST& list) const;
    void DropMissingCabBanks (const DEFINITION& d, LIST& list) const;
    int CurrentValue (uint16_t blockId, uint16_t paramId, int channelOfBlock) const;

    const EffectManager& m_effects;
    const DropDownListDevice& m_device;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropDownValueLists)
};
