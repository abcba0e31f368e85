#pragma once

#include <cstddef>

/** Whether the font engine can open this font file data. The framework builds a
    typeface from data it cannot open and then dereferences the missing face, so the
    skin store asks first. Any thread. */
bool IsReadableFontData (const void* data, size_t size);
