// The resource manager: which language module supplies the user interface's resources, and
// strings and pictures by number from it, with the executable's own (English) resources as
// the fallback for whatever the module lacks.
//
// There is one current manager in the process. The shell builds it with Reload before the
// main frame and again after a change of language, and drops it with ReleaseCurrent when
// the program ends; every other operation works on the current manager (or, before the
// first Reload, on the process resource module).
#pragma once

#include "platform/WinTypes.h"
#include "resources/ProcessResourceModule.h"
#include "runtime/Object.h"

class ResourceManager : public Object {
    PACELOT_OBJECT(ResourceManager)
public:
    // Releases the current manager first (unloading its language module and restoring the
    // process resource module), then builds a new one from "LangID", the device's interface
    // language or the executable, and makes it current.
    static InterfacePtr<ResourceManager> Reload();
    // Drops the current manager, as at the end of the process.
    static void ReleaseCurrent();

    // Where GetString looks: the resource module first, or the application module alone.
    enum class Modules { ResourceFirst, ApplicationOnly };

    // String `id` of the resource module, else of the application module, else
    // "String not found!". Modules::ApplicationOnly skips the resource module.
    static String GetString(UINT id, Modules modules = Modules::ResourceFirst);
    static HIMAGELIST LoadImageList(LPCWSTR name, int cx, int grow, COLORREF mask, UINT type,
                                    UINT flags);
    static HICON LoadIcon(LPCWSTR name);
    static HANDLE LoadImage(LPCWSTR name, UINT type, int cx, int cy, UINT flags);
    // Decodes the PNG or JPEG picture `id` of resource type `type` ("PNG_BITMAP") of the
    // resource module (`module`, when given), else of the application module, into a bitmap
    // the caller deletes; null when it is missing or does not decode.
    static HBITMAP LoadCompressedBitmap(UINT id, LPCWSTR type);
    static HBITMAP LoadCompressedBitmap(HINSTANCE module, UINT id, LPCWSTR type);

    static HINSTANCE ResourceModule();
    static HINSTANCE ApplicationModule();
    // The executable's folder with '\' separators and no trailing backslash.
    static String ApplicationDirectory();

    // The module whose string 6 is `languageId` (any case): the application module when its
    // own string 6 matches, else the first "Pacelot*.dll" beside the executable whose
    // string 1 is "Pacelot", left loaded for the caller; null when none matches.
    static HINSTANCE FindLanguageModule(HINSTANCE applicationModule, const String& languageId);

    ~ResourceManager() override;

private:
    ResourceManager();

    HINSTANCE applicationModule_;
    HINSTANCE resourceModule_;
};
