#include "editor/EditorServices.h"

namespace
{
EditorServices& Slot()
{
    static EditorServices current;
    return current;
}
} // namespace

const EditorServices& EditorServices::Current() { return Slot(); }

void EditorServices::SetCurrent (const EditorServices& services) { Slot() = services; }

void EditorServices::ClearCurrent() { Slot() = EditorServices {}; }
