#pragma once

#include "contentui/BundleImportModel.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class BundleDialogDevice;
class Era3ControlManager;
class GlobalConfiguration;
class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** Unpacks a preset bundle onto the device: a table of its preset, IRs and NAM models,
    a location for each (the shared picker per row, Auto Pick or Use Current) and the
    device manager's import. A hidden overlay over the main content, built once from the
    "PresetCabBundleImport" skin section; message thread, no modal loop. */
class PresetCabBundleImport final : public juce::Component,
                                    public juce::Button::Listener,
                                    public VEXLResizableComponent,
                                    public juce::ChangeListener,
                                    public DeviceEvents::Listener
{
public:
    static constexpr int kWidth = 1280, kHeight = 932;

    struct SERVICES
    {
        const SkinManager* skin = nullptr;
        BundleDialogDevice* device = nullptr;
        GlobalConfiguration* settings = nullptr;
        Era3ControlManager* controls = nullptr;
    };

    explicit PresetCabBundleImport (const SERVICES& services);
    ~PresetCabBundleImport() override;

    /** The shared picker the rows choose their locations in. */
    void SetPicker (PickerWindow* picker) { m_model.SetPicker (picker); }
    /** Copies the bundle (null: none), proposes locations and shows the dialog. */
    void OpenBundle (const BUNDLE_MAP* bundle);
    /** Every main-window tick: the count of chosen rows, paced by the third polling interval. */
    void PeriodicUpdate();
    void CloseDialog();

    void AutoPick();
    void ConfirmUseCurrent();
    void StartImport();

    BundleModel& GetModel() { return m_model; }
    juce::TableListBox* GetTable() const { return m_table.get(); }
    VEXLLabelComponent* GetDescription() const { return m_description.get(); }
    VEXLLabelComponent* GetPresetNote() const { return m_presetNote.get(); }
    VEXLLabelComponent* GetItemCount() const { return m_itemCount.get(); }
    VEXLLabelComponent* GetItemsSelected() const { return m_itemsSelected.get(); }
    VEXLPaintedButton* GetImportButton() const { return m_import.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_cancel.get(); }
    VEXLPaintedButton* GetAutoPickButton() const { return m_autoPick.get(); }
    VEXLPaintedButton* GetUseCurrentButton() const { return m_useCurrent.get(); }
    juce::Rectangle<int> GetDialogBounds() const { return m_dialog; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    /** Its buttons. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Each of the device manager's events while a bundle is open, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;

private:
    void LoadSkinLayout();
    void Import();
    /** The import itself, once any question about blocks that cannot be carried is answered. */
    void ImportCarried();
    void ImportEnded();
    void StopListening();
    void ShowChosenCount();

    SERVICES m_services;
    juce::Rectangle<int> m_dialog, m_body;
    uint32_t m_lastUpdate = 0;
    juce::String m_text, m_textNam, m_noteText;
    bool m_listening = false;
    bool m_updateDue = false; // the first update after opening counts at once
    BundleModel m_model;

    std::unique_ptr<VEXLLabelComponent> m_title, m_description, m_presetNote, m_itemCount, m_itemsSelected, m_importHelp;
    std::unique_ptr<VEXLDrawableButton> m_close;
    std::unique_ptr<VEXLPaintedButton> m_autoPick, m_useCurrent, m_cancel, m_import;
    std::unique_ptr<juce::TableListBox> m_table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCabBundleImport)
};
