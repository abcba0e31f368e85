#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/Vort3ComponentComm.h"
#include "skin/VEXLResizableComponent.h"
#include "tools/panels/SceneColumnChoice.h"
#include "tools/panels/SceneControl.h"
#include "tools/panels/SceneManagerServices.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class DropDownCtrl;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** The scene manager: the current preset's eight scenes as rows under four block columns
    chosen from the preset's blocks; it keeps the scene names, follows the grid's selected
    block in column 1, resets the columns, clears every scene name and sets a column's
    bypass or channel in all scenes. Built once, hidden, by the main content's slot, which
    calls PeriodicUpdate on every tick. Message thread. */
class SceneManagerPanel : public juce::Component,
                          public juce::ChangeListener,
                          public juce::Button::Listener,
                          public VEXLResizableComponent,
                          public Vort3ComponentComm
{
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = SceneColumnChoice::kColumns;
    static constexpr int kCloseCommand = 2407;
    static constexpr int kMaxPendingForRows = 19;
    enum COLUMN_ITEM { kBypassAll = 1, kEngageAll = 2, kChannelAll = 3, kAbcdAbcd = 7, kAabbccdd = 8 };

    explicit SceneManagerPanel (const SCENE_MANAGER_SERVICES& services);
    ~SceneManagerPanel() override;

    /** Opens the panel, or tells the user why the device cannot. */
    void ShowDialog();
    void CloseDialog();
    /** The main tick's step, open or not. */
    void PeriodicUpdate();
    /** While communication is down: only the finished replies. True while some are
        still out. */
    bool ProcessAllReplies();
    /** Some request of the panel or of a row still waits for its reply. */
    bool HasRepliesOut();
    void SetSceneNameCharMask (bool on);

    void ResetColumns();
    juce::PopupMenu BuildColumnMenu (int column) const;
    void ShowColumnMenu (int column);
    void OnColumnMenu (int column, int item);
    void SetChannelInAllScenes (int blockId, const std::array<int, kRows>& channels);
    void ClearAllNames();
    void ShowClearNamesMenu();

    SceneControl* GetRow (int scene) const;
    DropDownCtrl* GetColumnDropDown (int column) const;
    VEXLLabelComponent* GetColumnArrow (int column) const;
    VEXLLabelComponent* GetNamesArrow() const { return m_namesArrow.get(); }
    VEXLPaintedButton* GetTrackingButton() const { return m_tracking.get(); }
    VEXLPaintedButton* GetResetButton() const { return m_reset.get(); }
    VEXLDrawableButton* GetCloseButton() const { return m_close.get(); }
    const SceneColumnChoice& GetChoice() const { return m_choice; }
    bool IsTracking() const { return m_trackingOn; }
    bool IsStatusValid() const { return m_statusValid; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    void InitializeSkinComponents();
    void ReadStatus();
    void UpdateSceneNames();
    void ShowLists();
    void GiveRows (const std::vector<int>& columns);
    void TrackSelectedGridBlock();
    int ChannelCountOf (int blockId) const;
    uint8_t Model() const { return m_info.model; }

    SCENE_MANAGER_SERVICES m_services;
    SceneColumnChoice m_choice;
    int m_shownRebuild = -1;
    bool m_statusValid = false, m_trackingOn = false;
    /** Some row or the panel itself may have requests out. */
    bool m_repliesOut = false;
    PRESET_STATUS m_status;
    DEVICE_INFO m_info;

    CONTROL_FIELD_FRAME m_field;
    std::array<std::unique_ptr<SceneControl>, kRows> m_rows;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<VEXLLabelComponent> m_namesArrow;
    std::array<std::unique_ptr<VEXLLabelComponent>, kColumns> m_arrows;
    std::array<std::unique_ptr<DropDownCtrl>, kColumns> m_dropDowns;
    std::unique_ptr<VEXLPaintedButton> m_tracking, m_reset;
    std::unique_ptr<VEXLDrawableButton> m_close;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneManagerPanel)
};
