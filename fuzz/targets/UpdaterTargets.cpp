// The firmware updater's reading of a file to send: what kind it is and the renumbered
// banks made from it. Registered in Targets.inc as
//   RW_FUZZ_TARGET (updater_files, FuzzUpdaterFiles)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "updater/device/VortaneIIIDevice.h"

namespace
{
/** The device from one choice byte: firmware 16, 21, 32 or 33 and either hardware revision. */
void Connect (VortaneIIIDevice& device, uint8_t choice)
{
    const uint32_t majors[] = { 16, 21, 32, 33 };
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = majors[choice & 3] | ((choice & 8) != 0 ? kFirmwareBetaBit : 0u);
    DEVICE_CAPS caps;
    caps.words[4] = (choice & 4) != 0 ? 1024 : 512;
    device.UpdateDeviceInfo (0x10, info, caps);
}
} // namespace

void FuzzUpdaterFiles (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    VortaneIIIDevice device;
    Connect (device, in.Take());
    const int first = in.Take();
    const auto image = in.RestBlock();

    juce::String message;
    const auto type = device.ClassifyFile (image, message);
    FUZZ_CHECK (type == device.GetFileType());
    FUZZ_CHECK ((type >= 0 && type <= 14) || type == 18 || type == 19);
    // Refusals and wrong models say why; nothing else does.
    FUZZ_CHECK (message.isNotEmpty() == (type == firmletDevice::FT_REFUSED || type == firmletDevice::FT_WRONG_MODEL));

    juce::MemoryBlock out;
    if (device.RenumberPresetBank (image, first * 8, out))
        FUZZ_CHECK (out.getSize() == image.getSize());
    else
        FUZZ_CHECK (out.getSize() == 0);
    if (! device.RenumberNamBank (image, first, out))
        FUZZ_CHECK (out.getSize() == 0);
    juce::String failure;
    FUZZ_CHECK (device.ConvertCabBank (image, 2, out, failure) == failure.isEmpty());
}
