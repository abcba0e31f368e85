#pragma once

#include "editor/controls/CabFileConverter.h"
#include "widgets/VEXLLabelComponent.h"

#include <memory>

class CabOps;
class ContentOps;
class DeviceModel;
class Era3DeviceManager;
class GlobalConfiguration;
class LanguageManager;
struct OpResult;

/** The services a cab name label uses; none is owned, any may be null. */
struct CAB_LABEL_SERVICES
{
    Era3DeviceManager* deviceManager = nullptr;
    GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;

    /** Those the running application published (EditorServices::Current). */
    static CAB_LABEL_SERVICES FromCurrent();
};

/** The name of one user-cab slot, coloured by the slot's resolution, into which the user
    drops or picks a cab IR file, and whose cab the user saves to a ".syx" file. Both
    transfers are the device manager's "Import User Cab" and "Export User Cab"
    operations, which the label queues itself through the manager's cab and content
    roles; an export's cab comes back to the label that asked for it. Labels whose bank was never set show what
    their binding gives and refuse imports. Owned by its page; message thread only. */
class CabNameLabel : public VEXLLabelComponent, public juce::FileDragAndDropTarget
{
public:
    static constexpr int kMenuImport = 1;
    static constexpr int kMenuExport = 2;
    static constexpr juce::uint32 kStandardColour = 0xff008000;
    static constexpr juce::uint32 kHighResColour = 0xff9361e6;
    static constexpr juce::uint32 kHighlightColour = 0xffffbc00;

    explicit CabNameLabel (const CAB_LABEL_SERVICES& services = CAB_LABEL_SERVICES::FromCurrent());
    ~CabNameLabel() override;

    /** Null for a record that is not valid. */
    static std::unique_ptr<CabNameLabel> CreateFromProperties (const VEXLLabelComponent::PROPERTIES& properties,
                                                               const CAB_LABEL_SERVICES& services
                                                               = CAB_LABEL_SERVICES::FromCurrent());

    void SetBank (int bank);
    void SetSlot (int slot);
    int GetBank() const { return m_bank; }
    int GetSlot() const { return m_slot; }
    /** Takes effect at the next UpdateName. */
    void SetColourByResolution (bool on) { m_colourByResolution = on; }
    /** For tests: the converter every later import uses. */
    void SetConverter (std::unique_ptr<CabFileConverter> converter) { m_converter = std::move (converter); }

    /** The slot's name and resolution from the device manager; nothing when it has none. */
    void UpdateName();
    /** Converts the file and queues its import into the bank and slot, or says why not. */
    void ImportCab (const juce::String& path);
    /** The context menu: import from a chosen file, or export to one. */
    void ShowContextMenu();
    /** Writes the cab the device sent to a file the user names; an empty dump is refused. */
    void SaveExportedCab (const juce::MemoryBlock& dump);
    bool IsDropHighlighted() const { return m_dropHighlight; }
    /** An export this label asked for has not ended yet. */
    bool IsExportPending() const { return m_exportPending; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int, int) override {}
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    /** The file name an export offers: the cab's name made legal, "Cab" when that is empty. */
    static juce::String DefaultExportFileName (const juce::String& cabName);

private:
    void ChooseFileToImport();
    void RequestExport();
    void OnExportEnded (const OpResult& result);
    static void Refuse (const juce::String& message);

    CabOps* m_cabs;
    ContentOps* m_content;
    DeviceModel* m_model;
    GlobalConfiguration* m_settings;
    LanguageManager* m_language;
    bool m_dropHighlight = false;
    juce::uint32 m_highlightColour = kHighlightColour;
    std::unique_ptr<CabFileConverter> m_converter;
    bool m_colourByResolution = true;
    int m_bank = -1;
    int m_slot = -1;
    bool m_exportPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CabNameLabel)
};
