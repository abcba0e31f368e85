#include "widgets/Era3DeviceEnumeratorThread.h"

#include "core/GeneralHelpers.h"
#include "core/Utf8Text.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

Era3DeviceEnumeratorThread::Era3DeviceEnumeratorThread (MidiProcessing* transport)
    : DeviceEnumeratorThread (transport)
{
}

Era3DeviceEnumeratorThread::~Era3DeviceEnumeratorThread()
{
    // Before the codec goes: the thread may be inside QueryDeviceName.
    StopProbe();
}

void Era3DeviceEnumeratorThread::QueryDeviceName (uint8_t model, juce::String& name)
{
    name = {};
    m_codec.SetModel (model);
    juce::MidiMessage request;
    if (! m_codec.BuildGetParamValue (request, kNameEffectId, kNameParamId))
        return;
    SysExTransaction transaction (request, kNameTimeoutMs);
    if (SendAndWait (transaction) != TRANSACTION_COMPLETE)
        return;
    juce::MidiMessage reply;
    int effectId = 0, paramId = 0;
    float value = 0.0f;
    char text[32] = {};
    if (! transaction.GetResponse (0, reply) || m_codec.ReadParamValueReply (&reply, effectId, paramId, value, text) != 0)
        return;
    // The device pads its name field; the row shows the name itself.
    name = Latin1OfField (text, sizeof (text)).trimEnd();
}
