#pragma once

#include "device/manager/DeviceEvents.h"
#include "tools/panels/SceneManagerServices.h"
#include "tools/panels/SceneRowComm.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class DropDownCtrl;
class VEXLLabelComponent;
class VEXLPaintedButton;
class Vort3PaintedButton;

/** One scene's row of the scene manager: its number (selects the scene), its name
    (double-click renames it), and for each of the panel's four column blocks the bypass
    state and channel in this scene, polled through the row's own comm and changed from
    its buttons and drop-downs; the row menu copies, swaps and sets all blocks of the
    scene. Owned by the scene manager panel; message thread. */
class SceneControl : public juce::Component,
                     public juce::ChangeListener,
                     public juce::Label::Listener,
                     public DeviceEvents::Listener
{
public:
    static constexpr int kColumns = SceneRowPolling::kColumns;
    static constexpr int kBypassModifierText = 126;
    enum MENU_ITEM { kCopyToScene = 1, kCopyToAll = 9, kCopyToEnd = 10, kSwapWithScene = 101,
                     kAllBypass = 201, kAllEngage = 202, kAllChannelA = 203 };

    explicit SceneControl (const SCENE_MANAGER_SERVICES& services);
    ~SceneControl() override;

    /** The "SceneControl" element of the panel's section: the size and the widgets. */
    void InitializeSkinComponents (const juce::XmlElement* element);
    void SetSceneIndex (int scene);
    int GetSceneIndex() const { return m_comm.GetPolling().GetScene(); }
    void SetModel (uint8_t model);
    void SetCurrentScene (int currentScene);
    /** Leaves a label being edited alone. */
    void ShowSceneName (const juce::String& name);
    void SetUseCharMask (bool on);
    void SetColumnBlock (int column, int blockId);
    int GetColumnBlock (int column) const;

    /** One tick: polls while the panel holds a valid status and the row shows, and always
        takes the finished replies. */
    void Poll (bool statusValid);
    void ProcessReplies() { m_comm.ProcessReplies(); }

    void SetBypassInScene (int scene, int blockId, int state);
    void SetChannelInScene (int scene, int blockId, int channel);
    void ToggleBypass (int column);
    void EditBypassModifier (int column);

    /** The row menu as shown; its items act through OnSceneMenu. */
    juce::PopupMenu BuildSceneMenu();
    void ShowSceneMenu();
    void OnSceneMenu (int item);
    void SetAllBlocksBypass (int state);
    void SetAllBlocksChannel (int channel);

    SceneRowComm& GetComm() { return m_comm; }
    const SceneRowPolling& GetPolling() const { return m_comm.GetPolling(); }
    VEXLPaintedButton* GetSceneButton() const { return m_sceneButton.get(); }
    VEXLLabelComponent* GetNameLabel() const { return m_name.get(); }
    VEXLLabelComponent* GetMenuArrow() const { return m_arrow.get(); }
    Vort3PaintedButton* GetBypassButton (int column) const;
    DropDownCtrl* GetChannelDropDown (int column) const;

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void labelTextChanged (juce::Label* label) override;
    void OnDeviceEvent (const DeviceEvent& event) override;

private:
    void LoadChannelItems();
    void ShowReplies (SceneRowPolling::KIND kind, const std::vector<int>& columns);
    bool CanBypass (int blockId) const;
    bool BlockFacts (int blockId, int& channelCount, uint32_t& lastWord) const;

    SCENE_MANAGER_SERVICES m_services;
    SceneRowComm m_comm;
    uint8_t m_model = 0;

    std::unique_ptr<VEXLPaintedButton> m_sceneButton;
    std::unique_ptr<VEXLLabelComponent> m_arrow, m_name;
    std::array<std::unique_ptr<Vort3PaintedButton>, kColumns> m_bypass;
    std::array<std::unique_ptr<DropDownCtrl>, kColumns> m_channels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneControl)
};
