/*
 * Parses arbitrary bytes as a layout document, checks the ranges of what was accepted, then
 * renders it and parses the result again to compare. A refused document ends the run, since
 * refusal is a valid outcome.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "footctl/PedlLayoutFile.h"

// What the layout reader accepts holds only what the device takes, and its writer writes
// it so that it reads back the same.
void FuzzPedlLayout (const uint8_t* data, size_t size)
{
    juce::Array<PEDL_LAYOUT> layouts;
    DEVICE_INFO device;
    if (ParsePedlLayoutDocument (data, size, layouts, device).failed())
        return;
    for (const auto& l : layouts)
    {
        FUZZ_CHECK (l.name.length() <= 32);
        for (const auto& sw : l.switches)
        {
            FUZZ_CHECK (sw.override >= -1 && sw.override <= 23);
            for (const auto* f : { &sw.tap, &sw.hold })
            {
                FUZZ_CHECK (f->category >= 0 && f->category <= 13);
                FUZZ_CHECK (f->label.length() <= 11);
            }
            FUZZ_CHECK (sw.tap.ringColor >= 0 && sw.tap.ringColor <= 12);
        }
    }
    // A std::string holds the UTF-8 bytes, so its size is the byte count the parser takes, not a
    // count of characters.
    const auto text = RenderPedlLayoutXml (device, layouts).toStdString();
    juce::Array<PEDL_LAYOUT> again;
    DEVICE_INFO againDevice;
    FUZZ_CHECK (ParsePedlLayoutDocument (text.data(), text.size(), again, againDevice).wasOk());
    FUZZ_CHECK (again.size() == layouts.size());
    // Bounded by the shorter array, so both indexes stay valid.
    for (int i = 0; i < juce::jmin (again.size(), layouts.size()); ++i)
        FUZZ_CHECK (SamePedlLayoutContent (again[i], layouts[i]));
}
