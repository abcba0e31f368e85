#pragma once

#include "app/panels/PanelSlot.h"
#include "device/manager/ops/OpResult.h"

/** The control strip along the top of the main content (preset, scene, connection). */
class ControlUnitSlot : public PanelSlot
{
public:
    /** "Connected!" or "Disconnected!". */
    virtual void SetConnected (bool connected) = 0;
    /** The tick's handler. */
    virtual void UpdateFromDevice (bool connected) = 0;
    virtual void ProcessReplies() = 0;
    virtual void EditPresetName() = 0;
    virtual void EditPresetNumber() = 0;
    virtual void EditSceneName() = 0;
    virtual void EditSceneNumber() = 0;
    virtual void CancelEditing() = 0;
    virtual bool IsPresetNameBeingEdited() = 0;
    /** The completion that saves a preset read of `kind` to its file (3 snapshot,
        0 export, 4 template); none for another kind. */
    virtual OpCompletion PresetFileWriter (int kind) = 0;
};
