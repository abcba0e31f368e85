/*
 * Puts the scene manager and quick-build panels behind their slots. One function maps the editor's
 * services to the struct that both panels take; each slot makes its own device adapter over the
 * device manager, builds its panel with that adapter, and from then on forwards slot calls to the
 * panel. The scene manager alone also gets two callbacks, added to the struct just before its
 * panel is built.
 */
#pragma once

#include "app/panels/QuickBuildSlot.h"
#include "app/panels/SceneManagerSlot.h"
#include "editor/EditorServices.h"
#include "tools/panels/QuickBuildPanel.h"
#include "tools/panels/SceneManagerDevice.h"
#include "tools/panels/SceneManagerPanel.h"

#include <memory>

/** What the scene manager and the quick-build panel take, from the editor's services. */
inline SCENE_MANAGER_SERVICES SceneManagerServicesOf (const EditorServices& s, SceneManagerDevice* device,
                                                      const VORT3_COMM_SERVICES& comm)
{
    /* The modifier and selectedGridBlock entries keep their defaults here; WithHooks fills them
       for the scene manager, and the quick-build panel goes without. */
    SCENE_MANAGER_SERVICES out;
    out.skin = s.skin;
    out.controls = s.controls;
    out.layouts = s.layouts;
    out.language = s.language;
    out.commands = s.commands;
    out.images = s.images;
    out.device = device;
    out.comm = comm;
    return out;
}

/** The scene manager in its slot, with the device manager in the panel's role. Owned by
    the main content; message thread. */
class SceneManagerInSlot final : public SceneManagerSlot
{
public:
    /* Without a device manager the adapter is null and the panel is built with a null device. The
       default comm argument is evaluated anew at each construction that omits it. */
    SceneManagerInSlot (const EditorServices& services, std::function<ModifierDialog*()> modifier,
                        std::function<int()> selectedGridBlock,
                        const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess())
        : m_device (services.deviceManager != nullptr
                        ? std::make_unique<SceneManagerDeviceOfManager> (*services.deviceManager)
                        : nullptr),
          m_panel (WithHooks (SceneManagerServicesOf (services, m_device.get(), comm), std::move (modifier),
                              std::move (selectedGridBlock)))
    {
    }

    SceneManagerPanel& GetPanel() { return m_panel; }
    juce::Component* GetComponent() override { return &m_panel; }
    void Close() override { m_panel.CloseDialog(); }
    void PeriodicUpdate() override { m_panel.PeriodicUpdate(); }
    void ProcessReplies() override { m_panel.ProcessAllReplies(); }
    bool HasRequestOut() override { return m_panel.HasRepliesOut(); }
    void ShowDialog() override { m_panel.ShowDialog(); }
    void SetSceneNameCharMask (bool on) override { m_panel.SetSceneNameCharMask (on); }

private:
    /* Static because it runs in the initializer list, before m_panel exists. It takes the struct
       by value, so it fills and returns its own copy. */
    static SCENE_MANAGER_SERVICES WithHooks (SCENE_MANAGER_SERVICES s, std::function<ModifierDialog*()> modifier,
                                             std::function<int()> selectedGridBlock)
    {
        s.modifier = std::move (modifier);
        s.selectedGridBlock = std::move (selectedGridBlock);
        return s;
    }

    /* Must stay declared before m_panel: members are built in declaration order and destroyed in
       reverse, so the panel gets a finished adapter and is gone before the adapter is. */
    std::unique_ptr<SceneManagerDeviceOfManager> m_device;
    SceneManagerPanel m_panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneManagerInSlot)
};

/** The quick-build panel in its slot. Owned by the main content; message thread. */
class QuickBuildInSlot final : public QuickBuildSlot
{
public:
    explicit QuickBuildInSlot (const EditorServices& services,
                               const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess())
        : m_device (services.deviceManager != nullptr
                        ? std::make_unique<SceneManagerDeviceOfManager> (*services.deviceManager)
                        : nullptr),
          m_panel (SceneManagerServicesOf (services, m_device.get(), comm))
    {
    }

    QuickBuildPanel& GetPanel() { return m_panel; }
    juce::Component* GetComponent() override { return &m_panel; }
    void Close() override { m_panel.CloseDialog(); }
    void PeriodicUpdate() override { m_panel.PeriodicUpdate(); }
    void ShowDialog() override { m_panel.ShowDialog(); }

private:
    /* The same order rule as in the scene manager's slot: the panel is given a raw pointer to this
       adapter. */
    std::unique_ptr<SceneManagerDeviceOfManager> m_device;
    QuickBuildPanel m_panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuickBuildInSlot)
};
