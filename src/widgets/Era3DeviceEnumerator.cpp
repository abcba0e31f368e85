/*
 * Overrides only the thread factory of the base dialog, handing on the transport as it was given,
 * null included.
 */
#include "widgets/Era3DeviceEnumerator.h"

#include "widgets/Era3DeviceEnumeratorThread.h"

Era3DeviceEnumerator::Era3DeviceEnumerator (const SkinManager* skin, MidiProcessing* transport)
    : DeviceEnumerator (skin, transport)
{
}

std::unique_ptr<DeviceEnumeratorThread> Era3DeviceEnumerator::CreateThread()
{
    return std::make_unique<Era3DeviceEnumeratorThread> (GetGivenTransport());
}
