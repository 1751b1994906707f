// Pictures by number: every picture of the shipped languages at its size, the module's own
// pictures before the executable's, and null for what is missing or does not decode.
#include "tests/resources/LanguageFolder.h"

#include "platform/gdi/Gdi.h"
#include "platform/image/Image.h"

namespace resourcestesting {
namespace {

// Number and type together identify a compressed picture; asking for number 175 under another type
// finds nothing.
constexpr const WCHAR* CompressedType = u"PNG_BITMAP";

struct Size {
    LONG width;
    LONG height;
    bool operator==(const Size&) const = default;
};

// Lets GoogleTest print a readable size when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << " x " << size.height;
}

// The bitmap's size; the bitmap is the caller's, so deleting it must succeed.
std::optional<Size> TakeSize(HBITMAP bitmap) {
    // A missing picture becomes an empty optional, which is unequal to each expected size, so a
    // test reports it as an ordinary mismatch.
    if (bitmap == nullptr) {
        return std::nullopt;
    }
    // The size is copied out before the bitmap is deleted. Zeroed first, it reads 0 x 0 if
    // GetObjectW fails, since the checks here do not stop the function.
    BITMAP info{};
    EXPECT_NE(GetObjectW(bitmap, sizeof(info), &info), 0);
    EXPECT_TRUE(DeleteObject(bitmap));
    return Size{info.bmWidth, info.bmHeight};
}

std::optional<Size> CompressedSize(UINT id) {
    return TakeSize(ResourceManager::LoadCompressedBitmap(id, CompressedType));
}

// Zero for width and height asks for the bitmap at its own size. The cast holds because
// IMAGE_BITMAP is the kind requested.
std::optional<Size> PlainSize(UINT id) {
    return TakeSize(static_cast<HBITMAP>(
        ResourceManager::LoadImage(MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
}

struct PictureCase {
    UINT id;
    Size size;
};

constexpr PictureCase compressedPictures[] = {
    {174, {152, 90}}, {175, {176, 20}}, {179, {250, 40}}, {181, {250, 40}},  {182, {176, 52}},
    {183, {130, 21}}, {184, {130, 21}}, {185, {170, 21}}, {186, {176, 180}},
};
constexpr PictureCase plainBitmaps[] = {{140, {56, 55}}, {152, {1, 20}}, {153, {2, 20}}};

class ShippedLanguages : public LanguageFolder {
protected:
    // Replaces the base set-up without calling it, so the modules come from the build's folder and
    // not the temporary one. The fresh registry file still applies, as it is set by a member, and
    // the inherited TearDown restores the path.
    void SetUp() override {
        platform::module::OverrideExecutablePath(Utf16(PACELOT_BUILD_APP_DIR "/pacelot"));
    }
};

TEST_F(ShippedLanguages, EveryPictureIsPresentAtItsSizeInEveryLanguage) {
    for (const WCHAR* language : {u"0409", u"040C", u"0407"}) {
        StoreLanguage(language);
        ResourceManager::Reload();
        // Stops the test, because a fallback to the executable could deliver the same sizes and
        // hide that the language was not loaded.
        ASSERT_EQ(ChosenId(), language);
        for (const PictureCase& picture : compressedPictures) {
            EXPECT_EQ(CompressedSize(picture.id), picture.size)
                << "picture " << picture.id << " in " << Utf8(language);
        }
        for (const PictureCase& bitmap : plainBitmaps) {
            EXPECT_EQ(PlainSize(bitmap.id), bitmap.size)
                << "bitmap " << bitmap.id << " in " << Utf8(language);
        }
    }
}

TEST_F(LanguageFolder, PicturesComeFromTheModuleThenTheExecutable) {
    Install({file::French});
    StoreLanguage(u"040C");
    ResourceManager::Reload();

    // The size tells the source: 175 is 130 x 21 in this module but 176 x 20 in the shipped table.
    // Number 183 shows that a picture which is found but does not decode gives null, with no
    // second try in the executable.
    EXPECT_EQ(CompressedSize(175), (Size{130, 21})) << "the module's own picture";
    EXPECT_EQ(CompressedSize(179), (Size{250, 40})) << "missing in the module";
    EXPECT_EQ(CompressedSize(183), std::nullopt) << "the module's picture does not decode";
    EXPECT_EQ(CompressedSize(4242), std::nullopt) << "missing everywhere";
    EXPECT_EQ(TakeSize(ResourceManager::LoadCompressedBitmap(175, u"OTHER_TYPE")), std::nullopt);

    EXPECT_EQ(PlainSize(152), (Size{2, 20})) << "the module's own bitmap";
    EXPECT_EQ(PlainSize(140), (Size{56, 55})) << "missing in the module";
    EXPECT_EQ(PlainSize(4242), std::nullopt);
}

TEST_F(LanguageFolder, ImageListsAndIconsFallBackToTheExecutable) {
    Install({file::French});
    StoreLanguage(u"040C");
    ResourceManager::Reload();

    // Bitmap 153 is 2 x 20, so cutting it into images 1 wide gives the two images counted below.
    HIMAGELIST list =
        ResourceManager::LoadImageList(MAKEINTRESOURCEW(153), 1, 0, CLR_NONE, IMAGE_BITMAP, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    ImageList_Destroy(list);
    EXPECT_EQ(
        ResourceManager::LoadImageList(MAKEINTRESOURCEW(4242), 1, 0, CLR_NONE, IMAGE_BITMAP, 0),
        nullptr);
    EXPECT_EQ(ResourceManager::LoadIcon(MAKEINTRESOURCEW(4242)), nullptr);
}

TEST(DecoderLibrary, FirstEntryIsTheImageDecoder) {
    HMODULE library = LoadLibraryW(u"imgdecmp.dll");
    ASSERT_NE(library, nullptr);
    // MAKEINTRESOURCEW(1) asks for the export by ordinal 1 instead of by name.
    EXPECT_EQ(GetProcAddressW(library, MAKEINTRESOURCEW(1)),
              reinterpret_cast<FARPROC>(&DecompressImageIndirect));
}

} // namespace
} // namespace resourcestesting
