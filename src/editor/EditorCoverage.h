#pragma once

/** Whether another window of the main window covers the block editor: the quick-build
    panel, the foot-controller switch editor, the scene manager, or an open dialog other
    than the shared picker while it shows the editor's own cab list. A covered editor
    sends no polling passes, so the covering window has the device's queue. The main
    window implements it; message thread. */
class EditorCoverage
{
public:
    virtual ~EditorCoverage() = default;
    /** `ownPickerOpen`: the shared picker, if it is the open dialog, is the editor's own. */
    virtual bool IsEditorCovered (bool ownPickerOpen) = 0;
};
