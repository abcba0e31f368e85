#include "support/BareXServerAtoms.h"

namespace
{
// Runs before main, so before JUCE connects to the display.
const bool preparedBareXServer = (PrepareBareXServer(), true);
} // namespace
