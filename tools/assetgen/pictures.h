// The puzzle pictures: photographs and artwork from Debian's wallpaper packages, and pictures
// drawn here, cropped to 4:3 and scaled to the four sizes the packs hold (thumbnail 256x192,
// play size 768x576, and 1280x960 and 1600x1200 for the larger packs), in five categories.
// A wide picture is cropped to 16:9 instead, at the same widths.
// Also the catalogue pzls.xml and the credits that name each picture's source and licence.
// Depends on libjpeg, libwebp and cairo.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct PictureSource {
    std::string entry;    // file name inside the picture packs, e.g. "nature_aqua.jpg"
    std::string path;     // wallpaper file; empty for a drawn picture
    std::string package;  // Debian package of the wallpaper
    std::string licence;
    int drawn = -1;       // index of the drawn picture when path is empty
    bool wide = false;    // 16:9 rather than 4:3
};

struct PictureCategory {
    std::vector<PictureSource> pictures;
};

// The five categories; wallpapers that are not installed are left out, and every category is
// topped up with drawn pictures to at least `minimum`.
std::vector<PictureCategory> PictureCatalogue(int minimum);

struct PictureSize {
    const char* pack;  // pack key: a pack global or "packs/hi_pack", "packs/mid_pack"
    int w, h;
    int quality;
};
const std::vector<PictureSize>& PictureSizes();

// The picture at every size of PictureSizes(), as JPEG files in that order; false with a
// reason when the source cannot be read.
bool MakePicture(const PictureSource& src, std::vector<std::vector<uint8_t>>* out, std::string* error);

// The canvas as a JPEG file.
class Canvas;
std::vector<uint8_t> JpegOf(Canvas& c, int quality);

// pzls.xml and the credits text.
std::string CatalogueXml(const std::vector<PictureCategory>& cats);
std::string CreditsText(const std::vector<PictureCategory>& cats);

} // namespace assetgen
