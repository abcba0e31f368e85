# Warning flags for our own targets (JUCE's sources keep their own).
add_library(rigwright_warnings INTERFACE)
target_compile_options(rigwright_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
