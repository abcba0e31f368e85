/*
 * Copies two raw pointers from the services and owns neither.
 */
#include "editor/Era3MenuBarModel.h"

Era3MenuBarModel::Era3MenuBarModel (const EditorServices& services)
    : m_deviceManager (services.deviceManager), m_commands (services.commands)
{
}
