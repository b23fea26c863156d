/*
 * Turns a font file name into a loaded font object. The extension picks the kind: ".ttf" files are
 * loaded directly by their own name, other names are tried as vector fonts in a fixed series of
 * places, with the callback as the last resort. Ownership stays with a unique_ptr until a load
 * succeeds, so a failure or an exception frees the half-loaded font before null is returned.
 */
#include "KERN/fonts/TQ_FontFactory.h"

#include "KERN/Base/TQ_Path.h"
#include "KERN/fonts/TQ_TTFont.h"
#include "KERN/fonts/TQ_TrueTypeName.h"
#include "KERN/fonts/TQ_VecFont.h"

#include <cstring>
#include <memory>

namespace {

TQ_C_IFont* CreateTrueTypeFont(const TQ_C_String& fileName, unsigned char italic,
                               unsigned char bold, unsigned char underline, unsigned char charset,
                               unsigned char pitchAndFamily) {
    TQ_C_String face;
    TQ_GetTrueTypeFaceName(fileName, face);
    auto font = std::make_unique<TQ_C_TTFont>();
    // Load takes bold before italic, the reverse of this function's own parameters.
    if (!font->Load(fileName, face, bold, italic, underline, charset, pitchAndFamily))
        return nullptr;
    return font.release();
}

TQ_C_IFont* CreateVectorFont(const TQ_C_String& fileName, const TQ_C_String& folder1,
                             const TQ_C_String& folder2, TQ_FontFileCallback callback,
                             void* context, unsigned char flag) {
    auto font = std::make_unique<TQ_C_VecFont>();
    const TQ_C_String none;
    // Plain concatenation adds no separator, so a folder must end with one: "a/" and "x.shx" give
    // "a/x.shx" and "a/fonts/x.shx".
    const TQ_C_String candidates[] = {
        TQ_StringConcat(folder1, fileName), TQ_StringConcat(folder2, fileName),
        TQ_StringConcat(TQ_StringConcatC(folder2, "fonts/"), fileName)};
    // The first path that loads wins, so a file in folder1 hides one of the same name in folder2.
    for (const TQ_C_String& path : candidates)
        if (font->Load(path, none, 0, 0, 0, 0, 0))
            return font.release();
    if (callback) {
        // Zeroed so that a callback that writes nothing still leaves a terminated string.
        char buffer[TQ_FONT_PATH_BUFFER] = {};
        callback(fileName.c_str(), flag ? 3 : 1, buffer, context);
        buffer[TQ_FONT_PATH_BUFFER - 1] = '\0'; // a callback that filled the buffer whole
        if (font->Load(TQ_C_String(buffer), none, 0, 0, 0, 0, 0))
            return font.release();
    }
    return nullptr;
}

} // namespace

TQ_C_IFont* TQ_CreateFont(const TQ_C_String& fileName, unsigned char italic, unsigned char bold,
                          unsigned char underline, unsigned char charset,
                          unsigned char pitchAndFamily, const TQ_C_String& folder1,
                          const TQ_C_String& folder2, TQ_FontFileCallback callback, void* context,
                          unsigned char flag) {
    // A damaged or missing font file leaves the text style without a font, never the
    // drawing without a picture.
    try {
        TQ_C_String drive, dir, name, ext;
        TQ_SplitPath(fileName, drive, dir, name, ext);
        // The extension from TQ_SplitPath includes its dot.
        if (ext.CompareNoCase(".ttf"))
            return CreateTrueTypeFont(fileName, italic, bold, underline, charset, pitchAndFamily);
        return CreateVectorFont(fileName, folder1, folder2, callback, context, flag);
    } catch (...) {
        return nullptr;
    }
}
