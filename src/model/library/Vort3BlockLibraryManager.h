#pragma once

#include "model/library/Era3BlockLibraryManager.h"

/** The application's block library: the family rules plus the effect types whose
    stored values changed meaning between firmware versions of the connected model,
    translated into model 16's parameter space. Created by the singleton container. */
class Vort3BlockLibraryManager : public Era3BlockLibraryManager
{
public:
    Vort3BlockLibraryManager() = default;

    int CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t effectType, bool& translate) override;
    int TranslateBlockData (const DEVICE_INFO& header, juce::MemoryBlock& data) override;

    /** Whether a block of this type saved at firmware B.b needs converting for L.l. */
    static bool NeedsTranslation (int32_t effectType, int libraryMajor, int libraryMinor, int blockMajor, int blockMinor);

    /** The model rows the application adds at start-up, in this order: the connected
        model's own row first (its first row decides), then the family's. */
    static const LIBRARY_MODEL_ROW kConnectedModelRows[];
    static const LIBRARY_MODEL_ROW kFamilyModelRows[];

protected:
    bool TranslatesBlockData() const override { return true; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BlockLibraryManager)
};
