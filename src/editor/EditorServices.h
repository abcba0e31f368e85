#pragma once

#include "device/manager/roles/DeviceRoles.h"

class BlockLibraryManager;
class CommandInvoker;
class EffectLayoutManager;
class EffectManager;
class Era3ControlManager;
class Era3DeviceManager;
class GlobalConfiguration;
class ImageDepot;
class LanguageManager;
class MidiProcessing;
class SkinManager;

/** The shared services the editor and librarian panels take at construction. The
    application fills the current set at start-up from its container; tests fill their
    own. Any pointer may be null (no running application, or the service not made yet):
    the panels skip what needs it. Message thread. */
struct EditorServices
{
    Era3DeviceManager* deviceManager = nullptr;
    MidiProcessing* midi = nullptr;
    SkinManager* skin = nullptr;
    ImageDepot* images = nullptr;
    EffectManager* effects = nullptr;
    EffectLayoutManager* layouts = nullptr;
    BlockLibraryManager* library = nullptr;
    GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;
    Era3ControlManager* controls = nullptr;
    CommandInvoker* commands = nullptr;

    // The device manager's roles: a panel holds the one it needs. Each role set here wins
    // (a test's fake); an unset one is the device manager's, or null without one.
    DeviceRoles roles;
    DeviceStatus* Status() const;
    DeviceModel* Model() const;
    DefinitionsRead* Definitions() const;
    PresetOps* Presets() const;
    SceneOps* Scenes() const;
    GridOps* Grid() const;
    PedlOps* Pedl() const;
    ContentOps* Content() const;
    CabOps* Cabs() const;
    VEXL_NAM::NamDevice* Nam() const;
    /** Every role as above, for a piece that is handed several. */
    DeviceRoles Roles() const;
    /** The device manager as the broadcaster of its change messages; null without one. */
    juce::ChangeBroadcaster* DeviceBroadcaster() const;

    /** The set in use; all null until the application (or a test) sets one. */
    static const EditorServices& Current();
    /** Replaces the set in use; keep the services alive while it is current. */
    static void SetCurrent (const EditorServices& services);
    static void ClearCurrent();
};
