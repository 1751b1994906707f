/*
 * Loads the digit pictures from the resource module and hands out memory DCs to copy them from.
 * Get returns the set already held for the current module, or builds one and lets Load decode the
 * plain digits and the background. Dc decodes a highlighted picture and creates each DC on first
 * use.
 */
#include "shell/controls/DigitPictures.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"

namespace {

constexpr const WCHAR* kPictureType = u"PNG_BITMAP";

// The pictures held by some display; a picture set nobody holds is gone.
std::weak_ptr<DigitPictures>& Shared() {
    static std::weak_ptr<DigitPictures> shared;
    return shared;
}

} // namespace

std::shared_ptr<DigitPictures> DigitPictures::Get() {
    HINSTANCE module = ResourceManager::ResourceModule();
    std::shared_ptr<DigitPictures> pictures = Shared().lock();
    // A set made for another module is not reused; displays that hold it keep it alive until they
    // let go.
    if (pictures && pictures->module_ == module) {
        return pictures;
    }
    pictures.reset(new DigitPictures(module));
    if (!pictures->Load()) {
        return nullptr;
    }
    Shared() = pictures;
    return pictures;
}

bool DigitPictures::Load() {
    return Decode(SmallDigits) != nullptr && Decode(LargeDigits) != nullptr &&
           Decode(Background) != nullptr;
}

HBITMAP DigitPictures::Decode(Picture picture) {
    // In the order of the Picture enum, which indexes it.
    constexpr UINT ids[kCount] = {IDP_DIGITS_SMALL, IDP_DIGITS_LARGE, IDP_DIGITS_LARGE_CURSOR,
                                  IDP_DIGITS_SMALL_CURSOR, IDP_DIGITS_BACK};
    bitmaps_[picture] = ResourceManager::LoadCompressedBitmap(module_, ids[picture], kPictureType);
    return bitmaps_[picture];
}

DigitPictures::~DigitPictures() {
    for (int i = 0; i < kCount; ++i) {
        if (dcs_[i] != nullptr) {
            // A bitmap still selected into a DC cannot be deleted, so the DC gets its first one
            // back.
            SelectObject(dcs_[i], previous_[i]);
            DeleteDC(dcs_[i]);
        }
        if (bitmaps_[i] != nullptr) {
            DeleteObject(bitmaps_[i]);
        }
    }
}

HDC DigitPictures::Dc(Picture picture, HDC paintDC) {
    // Only a highlighted picture can be missing here: it is decoded now, once.
    if (bitmaps_[picture] == nullptr && (undecodable_[picture] || Decode(picture) == nullptr)) {
        // Remembered so that later paints do not try to decode it again.
        undecodable_[picture] = true;
        picture = picture == LargeHighlighted ? LargeDigits : SmallDigits;
    }
    if (dcs_[picture] == nullptr) {
        dcs_[picture] = CreateCompatibleDC(paintDC);
        if (dcs_[picture] != nullptr) {
            previous_[picture] = SelectObject(dcs_[picture], bitmaps_[picture]);
        }
    }
    return dcs_[picture];
}
