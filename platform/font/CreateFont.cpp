/*
 * Both ways of making a font end in CreateFontIndirectW: CreateFontW only packs its arguments into
 * a LOGFONTW and passes it on. The font is built first and registered as a GDI object only when
 * that worked, so a failure gives a null handle with the last error set.
 */
#include "platform/font/Font.h"
#include "platform/font/Text.h"
#include "platform/kernel/LastError.h"

HFONT CreateFontIndirectW(const LOGFONTW* description) {
    if (description == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::unique_ptr<platform::font::Font> font = platform::font::Font::Create(*description);
    if (!font) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // Ownership of the font moves to the object table here.
    return reinterpret_cast<HFONT>(platform::gdi::RegisterObject(std::move(font)));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName) {
    // The fields are filled by position, so the order must follow LOGFONTW. The final {} zeroes
    // the face name.
    LOGFONTW description{height,
                         width,
                         escapement,
                         orientation,
                         weight,
                         static_cast<BYTE>(italic),
                         static_cast<BYTE>(underline),
                         static_cast<BYTE>(strikeOut),
                         static_cast<BYTE>(charSet),
                         static_cast<BYTE>(outPrecision),
                         static_cast<BYTE>(clipPrecision),
                         static_cast<BYTE>(quality),
                         static_cast<BYTE>(pitchAndFamily),
                         {}};
    if (faceName != nullptr) {
        // Stops one short of LF_FACESIZE, so a longer name is cut and still ends in a zero.
        for (int i = 0; i < LF_FACESIZE - 1 && faceName[i] != u'\0'; ++i) {
            description.lfFaceName[i] = faceName[i];
        }
    }
    return CreateFontIndirectW(&description);
}
