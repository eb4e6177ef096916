#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "ui/Handles.h"

// A decoded skin picture together with the memory its GDI+ image reads from: GDI+ keeps
// using that memory, so it is given back only after the image.
class SkinImage {
public:
    SkinImage() = default;
    SkinImage(const SkinImage&) = delete;
    SkinImage& operator=(const SkinImage&) = delete;
    ~SkinImage();

    Gdiplus::Image* Get() const { return image.get(); }
    // 0 for a picture that could not be decoded; drawing such a picture draws nothing.
    UINT Width() const { return width; }
    UINT Height() const { return height; }
    void DrawInto(Gdiplus::Graphics& graphics, const Gdiplus::RectF& target) const;

private:
    friend std::unique_ptr<SkinImage> LoadPngResource(HMODULE, const wchar_t*);
    friend std::unique_ptr<SkinImage> LoadWebpResource(HMODULE, HRSRC);

    ui::GlobalMemory block;     // the PNG bytes the image's stream reads
    unsigned char* pixels = nullptr;  // the decoded WebP pixels the bitmap points into
    std::unique_ptr<Gdiplus::Image> image;
    UINT width = 0;
    UINT height = 0;

    // Keeps the image when GDI+ could decode it, and its size.
    void Adopt(Gdiplus::Image* decoded);
};

// The resource type of every skin picture.
extern const wchar_t kSkinResourceType[];

// A PNG picture of type SHELL_RES; nullptr only without a module. A missing or undecodable
// resource gives an empty picture (0 x 0).
std::unique_ptr<SkinImage> LoadPngResource(HMODULE module, const wchar_t* name);
// A WebP picture with alpha; nullptr when the resource is empty or cannot be decoded.
std::unique_ptr<SkinImage> LoadWebpResource(HMODULE module, HRSRC resource);
// Finds a SHELL_RES resource by name and decodes it as WebP.
std::unique_ptr<SkinImage> LoadWebpResource(HMODULE module, const wchar_t* name);
