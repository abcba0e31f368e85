#pragma once

#include "device/manager/DeviceEvents.h"

/** Moves a listener from the events it hears (`current`, null for none) to `next` (null:
    none) and remembers them in `current`; nothing happens when they are the same. For a
    panel that listens only while it is open. Message thread. */
inline void ListenToDeviceEvents (DeviceEvents::Listener& listener, DeviceEvents*& current, DeviceEvents* next)
{
    if (next == current)
        return;
    if (current != nullptr)
        current->RemoveListener (&listener);
    current = next;
    if (current != nullptr)
        current->AddListener (&listener);
}
