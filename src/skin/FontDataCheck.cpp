#include "skin/FontDataCheck.h"

// The few FreeType calls needed, declared here: the framework links FreeType but does
// not hand its headers on to our code. These signatures are FreeType's stable C ABI.
extern "C"
{
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
int FT_Init_FreeType (FT_Library* library);
int FT_Done_FreeType (FT_Library library);
int FT_New_Memory_Face (FT_Library library, const unsigned char* base, long size, long faceIndex, FT_Face* face);
int FT_Done_Face (FT_Face face);
}

namespace
{
/** The leading fields of FreeType's FT_FaceRec, which the framework reads unchecked. */
struct FaceRecordHead
{
    long numFaces, faceIndex, faceFlags, styleFlags, numGlyphs;
    const char* familyName;
    const char* styleName;
    int numFixedSizes;
    const void* availableSizes;
    int numCharmaps;
    const void* const* charmaps;
};
} // namespace

bool IsReadableFontData (const void* data, size_t size)
{
    if (data == nullptr || size == 0 || size > 0x7fffffff)
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType (&library) != 0)
        return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Memory_Face (library, static_cast<const unsigned char*> (data), (long) size, 0, &face) == 0
              && face != nullptr;
    if (ok)
    {
        const auto* head = reinterpret_cast<const FaceRecordHead*> (face);
        // Without a Unicode map the framework takes the face's first map, which a
        // face without maps does not have (issue 47: a crash on such a font).
        ok = head->familyName != nullptr && head->styleName != nullptr && head->numCharmaps > 0
             && head->charmaps != nullptr;
    }
    if (face != nullptr)
        FT_Done_Face (face);
    FT_Done_FreeType (library);
    return ok;
}
