/*
 * Loads skin pictures from SHELL_RES resources. A PNG goes through a copied memory block wrapped
 * in a stream; a WebP is decoded to BGRA pixels wrapped in a GDI+ bitmap. Each SkinImage keeps
 * that backing memory alive as long as its image, and Adopt records the size only for a decode
 * that GDI+ accepted.
 */
#include "thinclient/skin/SkinImage.h"

#include <webp/decode.h>

#include <cstring>

const wchar_t kSkinResourceType[] = L"SHELL_RES";

SkinImage::~SkinImage() {
    image.reset();  // before the memory it reads from
    if (pixels) WebPFree(pixels);
}

void SkinImage::Adopt(Gdiplus::Image* decoded) {
    image.reset(decoded);
    if (!image || image->GetLastStatus() != Gdiplus::Ok) {
        image.reset();
        return;
    }
    width = image->GetWidth();
    height = image->GetHeight();
}

void SkinImage::DrawInto(Gdiplus::Graphics& graphics, const Gdiplus::RectF& target) const {
    // A zero size marks a failed decode, where the image is null.
    if (width == 0 || height == 0) return;
    graphics.DrawImage(image.get(), target);
}

std::unique_ptr<SkinImage> LoadPngResource(HMODULE module, const wchar_t* name) {
    if (!module) return nullptr;
    auto picture = std::make_unique<SkinImage>();
    HRSRC resource = ::FindResourceW(module, name, kSkinResourceType);
    DWORD size = resource ? ::SizeofResource(module, resource) : 0;
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data || size == 0) return picture;

    // CreateStreamOnHGlobal takes an HGLOBAL, so the locked resource bytes are copied into a fixed
    // block that the picture owns.
    picture->block.Reset(::GlobalAlloc(GMEM_FIXED, size));
    if (!picture->block) return picture;
    std::memcpy(reinterpret_cast<void*>(picture->block.Get()), data, size);
    ui::ComPtr<IStream> stream;
    // The stream must not free the block: the image may read from it for as long as it lives.
    if (FAILED(::CreateStreamOnHGlobal(picture->block.Get(), FALSE, stream.Receive()))) return picture;
    picture->Adopt(Gdiplus::Image::FromStream(stream.Get()));
    return picture;
}

std::unique_ptr<SkinImage> LoadWebpResource(HMODULE module, HRSRC resource) {
    DWORD size = resource ? ::SizeofResource(module, resource) : 0;
    if (size == 0) return nullptr;
    HGLOBAL loaded = ::LoadResource(module, resource);
    const auto* data = static_cast<const uint8_t*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!data) return nullptr;

    int width = 0, height = 0;
    // The buffer holds 4 bytes per pixel in B, G, R, A order, which matches the in-memory layout
    // of GDI+'s 32bppARGB, so the stride is 4 x width; a 100-pixel-wide picture has a 400-byte
    // stride.
    uint8_t* pixels = WebPDecodeBGRA(data, size, &width, &height);
    if (!pixels) return nullptr;
    auto picture = std::make_unique<SkinImage>();
    picture->pixels = pixels;
    // The bitmap reads the decoded pixels in place; they go with the picture.
    picture->Adopt(new Gdiplus::Bitmap(width, height, 4 * width, PixelFormat32bppARGB, pixels));
    // On a failed bitmap, the discarded picture's destructor frees the decoded pixels.
    if (!picture->Get()) return nullptr;
    return picture;
}

std::unique_ptr<SkinImage> LoadWebpResource(HMODULE module, const wchar_t* name) {
    return LoadWebpResource(module, ::FindResourceW(module, name, kSkinResourceType));
}
