#pragma once

#include "device/presets/BUNDLE_MAP.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class BundleDialogDevice;
class GlobalConfiguration;
class ImageDepot;
class LanguageManager;
class SkinManager;
class VEXLDrawableButton;
class VEXLPaintedButton;

/** One block of the export dialog: its frame and icon and one check box per channel
    and cab slot (per channel in a NAM Player), with the lock marks and labels of rows
    that cannot be exported. Owned by the dialog. */
struct BUNDLE_BLOCK_GROUP
{
    int blockId = 0;
    bool nam = false;
    int channels = 0, slots = 0;
    std::unique_ptr<VEXLControlField> frame;
    std::unique_ptr<juce::ImageComponent> icon;
    std::unique_ptr<juce::Drawable> overlay; // drawn over the icon, its child
    juce::OwnedArray<VEXLCheckBox> boxes; // channel 0 slot 0, channel 0 slot 1, ...
    juce::OwnedArray<juce::Drawable> locks;
    juce::OwnedArray<VEXLLabelComponent> lockedLabels;
    juce::OwnedArray<VEXLLabelComponent> channelLabels, slotLabels;

    int SlotsPerChannel() const { return nam ? 1 : slots; }
};

/** Writes the current preset with the IRs and NAM models it uses into one ".vexlBundle":
    a group per block with a box per cab slot or model, a summary, and Export. A hidden
    overlay over the main content, laid out from "PresetCabBundleExport" or, with NAM
    support, "PresetCabBundleExportNAM"; message thread, no modal loop. */
class PresetCabBundleExport final : public juce::Component,
                                    public juce::Button::Listener,
                                    public VEXLResizableComponent,
                                    public juce::ChangeListener
{
public:
    static constexpr int kWidth = 1280, kHeight = 932;

    struct SERVICES
    {
        const SkinManager* skin = nullptr;
        BundleDialogDevice* device = nullptr;
        GlobalConfiguration* settings = nullptr;
        ImageDepot* images = nullptr;
        const LanguageManager* language = nullptr;
    };

    explicit PresetCabBundleExport (const SERVICES& services);
    ~PresetCabBundleExport() override;

    /** Lays out the section for the device, fills the rows from a copy of the map (null:
        an empty one) and shows the dialog. */
    void ShowForPreset (const BUNDLE_MAP* map);
    void CloseDialog();
    /** Asks for the file and writes the ticked entries to it. */
    void SaveBundle();
    /** The map as Export writes it: without the entries of unticked rows, shared files once. */
    void MakeExportMap (BUNDLE_MAP& out) const;
    /** Writes the bundle; on success the folder becomes the most recent one and the dialog hides. */
    bool WriteBundle (juce::File file);

    juce::String GetSkinSectionName() const;
    const juce::String& GetBuiltSection() const { return m_section; }
    const juce::OwnedArray<BUNDLE_BLOCK_GROUP>& GetGroups() const { return m_groups; }
    const BUNDLE_BLOCK_GROUP* FindGroup (int blockId) const;
    const BUNDLE_MAP& GetMap() const { return m_map; }
    juce::Rectangle<int> GetDialogBounds() const { return m_dialog; }
    VEXLLabelComponent* GetPresetName() const { return m_presetName.get(); }
    VEXLLabelComponent* GetHeading() const { return m_heading.get(); }
    VEXLLabelComponent* GetCabsInfo() const { return m_cabsInfo.get(); }
    VEXLLabelComponent* GetExportInfo() const { return m_exportInfo.get(); }
    VEXLPaintedButton* GetExportButton() const { return m_export.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_cancel.get(); }
    void UpdateExportInfo();

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    struct TEMPLATES
    {
        FIELD_GROUP group;
        VEXLControlField::PROPERTIES iconField;
        juce::Rectangle<int> iconBounds;
        VEXLCheckBox::PROPERTIES checkBox;
        VEXLLabelComponent::PROPERTIES channel, slot, locked;
        juce::Rectangle<int> lockBounds;
        juce::String lockImage;
        juce::uint32 lockColour = 0;
        bool channelLabels = false, lockMode = false;
    };

    void LoadSkinLayout (const juce::String& sectionName);
    void ClearWidgets();
    void ReadTemplates (const juce::XmlElement& element);
    void AddBlockGroup (const juce::XmlElement& element);
    int FillRows();
    std::unique_ptr<juce::Drawable> CreateSkinDrawable (const juce::String& name, juce::uint32 colour,
                                                        juce::Rectangle<int> bounds) const;

    SERVICES m_services;
    BUNDLE_MAP m_map;
    juce::String m_section;
    bool m_sectionLoaded = false;
    juce::Rectangle<int> m_dialog, m_body;
    int m_titleBarHeight = 28;
    juce::uint32 m_dialogColour = 0xff444444, m_viewportColour = 0xff2d2d2d;
    VEXLControlField::PROPERTIES m_footer;
    TEMPLATES m_templates;

    std::unique_ptr<VEXLDrawableButton> m_close;
    std::unique_ptr<VEXLLabelComponent> m_title, m_heading, m_description, m_preset, m_presetName, m_cabs, m_cabsInfo,
        m_factory, m_exportInfo, m_warning;
    std::unique_ptr<juce::Drawable> m_footerLock;
    std::unique_ptr<juce::ImageComponent> m_warningIcon;
    std::unique_ptr<VEXLPaintedButton> m_cancel, m_export;
    juce::OwnedArray<BUNDLE_BLOCK_GROUP> m_groups;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCabBundleExport)
};
